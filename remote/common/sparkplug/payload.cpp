/*
 * Translates Sparkplug B payloads between plain values and the protobuf wire classes, in both
 * directions. Both turn on SlotOf, which says which wire field carries a data type: EncodeValue
 * fills that field, DecodeValue refuses a metric that uses another. DecodePayload gives up the
 * whole payload at the first metric that contradicts itself, but merely drops those of types it
 * does not read. No state is kept between calls, so matching an alias to its name, or an inferred
 * type to the declared one, is left to the caller.
 */
#include "remote/common/sparkplug/payload.h"

#include <chrono>
#include <limits>

#include "sparkplug_b.pb.h"

namespace kelvor::sparkplug {
namespace {

using WireMetric = wire::Payload::Metric;

constexpr char kUnitProperty[] = "engUnit";
constexpr uint64_t kLastSequence = 255;

// The value fields of a wire metric that are read and written here; kNone stands for a type that
// has none of them.
enum class Slot { kInt, kLong, kFloat, kDouble, kBoolean, kString, kNone };

// Which field of the value carries a metric of this type on the wire.
Slot SlotOf(DataType type) {
  switch (type) {
    case DataType::kInt8:
    case DataType::kInt16:
    case DataType::kInt32:
    case DataType::kUInt8:
    case DataType::kUInt16:
    case DataType::kUInt32:
      return Slot::kInt;
    case DataType::kInt64:
    case DataType::kUInt64:
    case DataType::kDateTime:
      return Slot::kLong;
    case DataType::kFloat:
      return Slot::kFloat;
    case DataType::kDouble:
      return Slot::kDouble;
    case DataType::kBoolean:
      return Slot::kBoolean;
    case DataType::kString:
    case DataType::kText:
      return Slot::kString;
    case DataType::kUnknown:
      break;
  }
  // Reached for kUnknown and for numbers outside the enum, which DecodePayload casts in unchecked
  // from the wire.
  return Slot::kNone;
}

bool IsSigned(DataType type) {
  return type == DataType::kInt8 || type == DataType::kInt16 || type == DataType::kInt32 ||
         type == DataType::kInt64;
}

// The 32-bit slot holds signed types as their two's complement; widen them back.
int64_t FromIntSlot(uint32_t raw, DataType type) {
  // The narrowing cast drops the upper bits and the return type extends the sign: an Int8 of -5
  // arrives as 4294967291 (0xFFFFFFFB), is cut to 0xFB and comes back as -5. Unsigned types take
  // the default and stay as they are.
  switch (type) {
    case DataType::kInt8:
      return static_cast<int8_t>(raw);
    case DataType::kInt16:
      return static_cast<int16_t>(raw);
    case DataType::kInt32:
      return static_cast<int32_t>(raw);
    default:
      return raw;
  }
}

void EncodeValue(const Metric& metric, WireMetric& out) {
  // Must come before the switch: further down a missing number becomes 0, and a metric without a
  // value would go out as a real zero.
  if (std::holds_alternative<std::monostate>(metric.value)) {
    out.set_is_null(true);
    return;
  }
  const std::optional<double> number = NumericValue(metric.value);
  switch (SlotOf(metric.type)) {
    case Slot::kInt:
      // Goes through int64_t because casting a negative double straight to an unsigned type is
      // undefined. -5 becomes 4294967291, which FromIntSlot turns back into -5.
      out.set_int_value(static_cast<uint32_t>(static_cast<int64_t>(number.value_or(0))));
      break;
    case Slot::kLong:
      // A whole number is taken from the variant itself, since a double holds only 53 bits:
      // 9007199254740993 would go out as 9007199254740992 by way of NumericValue.
      if (const auto* whole = std::get_if<int64_t>(&metric.value))
        out.set_long_value(static_cast<uint64_t>(*whole));
      else
        out.set_long_value(static_cast<uint64_t>(static_cast<int64_t>(number.value_or(0))));
      break;
    case Slot::kFloat:
      out.set_float_value(static_cast<float>(number.value_or(0)));
      break;
    case Slot::kDouble:
      out.set_double_value(number.value_or(0));
      break;
    case Slot::kBoolean:
      out.set_boolean_value(number.value_or(0) != 0);
      break;
    case Slot::kString:
      // A value that is not text leaves the field unset, which DecodeValue reads as a metric
      // without a value.
      if (const auto* text = std::get_if<std::string>(&metric.value)) out.set_string_value(*text);
      break;
    case Slot::kNone:
      out.set_is_null(true);
      break;
  }
}

// nullopt: the value's field contradicts the declared type.
std::optional<MetricValue> DecodeValue(const WireMetric& in, DataType type) {
  // Null is accepted for a metric of any readable type, so this check precedes the comparison of
  // fields.
  if (in.is_null() || in.value_case() == WireMetric::VALUE_NOT_SET) return MetricValue{};
  switch (SlotOf(type)) {
    case Slot::kInt:
      if (in.value_case() != WireMetric::kIntValue) return std::nullopt;
      return MetricValue{FromIntSlot(in.int_value(), type)};
    case Slot::kLong:
      if (in.value_case() != WireMetric::kLongValue) return std::nullopt;
      // MetricValue has no unsigned alternative. A UInt64 or DateTime above the int64_t maximum is
      // given as a double, losing its low digits, because the cast below would make
      // 18446744073709551615 into -1.
      if (!IsSigned(type) && in.long_value() > uint64_t(std::numeric_limits<int64_t>::max()))
        return MetricValue{static_cast<double>(in.long_value())};
      return MetricValue{static_cast<int64_t>(in.long_value())};
    case Slot::kFloat:
      if (in.value_case() != WireMetric::kFloatValue) return std::nullopt;
      return MetricValue{static_cast<double>(in.float_value())};
    case Slot::kDouble:
      if (in.value_case() != WireMetric::kDoubleValue) return std::nullopt;
      return MetricValue{in.double_value()};
    case Slot::kBoolean:
      if (in.value_case() != WireMetric::kBooleanValue) return std::nullopt;
      return MetricValue{in.boolean_value()};
    case Slot::kString:
      if (in.value_case() != WireMetric::kStringValue) return std::nullopt;
      return MetricValue{in.string_value()};
    case Slot::kNone:
      break;
  }
  return std::nullopt;
}

// Used when a metric carries no data type. The field alone does not tell signed from unsigned, so
// a 32-bit value is read as unsigned and a 64-bit one as signed; a field not listed here gives
// kUnknown.
DataType InferredType(const WireMetric& in) {
  switch (in.value_case()) {
    case WireMetric::kIntValue:
      return DataType::kUInt32;
    case WireMetric::kLongValue:
      return DataType::kInt64;
    case WireMetric::kFloatValue:
      return DataType::kFloat;
    case WireMetric::kDoubleValue:
      return DataType::kDouble;
    case WireMetric::kBooleanValue:
      return DataType::kBoolean;
    case WireMetric::kStringValue:
      return DataType::kString;
    default:
      return DataType::kUnknown;
  }
}

std::string UnitOf(const WireMetric& in) {
  if (!in.has_properties()) return {};
  const auto& properties = in.properties();
  // Keys and values are two parallel lists matched by index; stopping at the shorter one keeps a
  // payload with uneven lists from being read past its end.
  for (int i = 0; i < properties.keys_size() && i < properties.values_size(); ++i) {
    if (properties.keys(i) == kUnitProperty && properties.values(i).has_string_value())
      return properties.values(i).string_value();
  }
  return {};
}

}  // namespace

// EncodeValue relies on the nullopt for text and empty values, and puts 0 in its place for numeric
// slots.
std::optional<double> NumericValue(const MetricValue& value) {
  if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1.0 : 0.0;
  return std::nullopt;
}

uint64_t TimestampNow() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
}

std::string EncodePayload(const Payload& payload) {
  wire::Payload out;
  out.set_timestamp(payload.timestamp);
  // An absent seq is left off the wire rather than sent as 0, which is itself a valid sequence
  // number.
  if (payload.seq) out.set_seq(*payload.seq);
  for (const Metric& metric : payload.metrics) {
    WireMetric* m = out.add_metrics();
    if (!metric.name.empty()) m->set_name(metric.name);
    if (metric.alias) m->set_alias(*metric.alias);
    m->set_timestamp(metric.timestamp);
    m->set_datatype(static_cast<uint32_t>(metric.type));
    if (metric.historical) m->set_is_historical(true);
    if (!metric.unit.empty()) {
      auto* properties = m->mutable_properties();
      properties->add_keys(kUnitProperty);
      auto* unit = properties->add_values();
      unit->set_type(static_cast<uint32_t>(DataType::kString));
      unit->set_string_value(metric.unit);
    }
    EncodeValue(metric, *m);
  }
  return out.SerializeAsString();
}

std::optional<Payload> DecodePayload(std::span<const uint8_t> bytes) {
  // ParseFromArray takes its length as an int, so a larger size would not survive the cast.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  wire::Payload in;
  if (!in.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
  if (in.has_seq() && in.seq() > kLastSequence) return std::nullopt;
  Payload payload;
  payload.timestamp = in.timestamp();
  if (in.has_seq()) payload.seq = in.seq();
  payload.metrics.reserve(static_cast<size_t>(in.metrics_size()));
  for (const WireMetric& m : in.metrics()) {
    // Without a name or an alias nobody could tell which metric is meant, so the payload is
    // refused as a whole.
    if (m.name().empty() && !m.has_alias()) return std::nullopt;
    // Data messages may leave the type to the birth certificate; the value's field then says it.
    const auto type = m.datatype() == 0 ? InferredType(m) : static_cast<DataType>(m.datatype());
    if (SlotOf(type) == Slot::kNone) {
      // A metric with neither type nor value is kept as kUnknown with an empty value, so the
      // caller still learns that it was reported null. A declared type outside the slots, or an
      // untyped value in a field not read here, is skipped without failing the payload.
      if (m.datatype() == 0 && (m.is_null() || m.value_case() == WireMetric::VALUE_NOT_SET)) {
        Metric unknown;
        unknown.name = m.name();
        if (m.has_alias()) unknown.alias = m.alias();
        unknown.timestamp = m.timestamp();
        unknown.historical = m.is_historical();
        payload.metrics.push_back(std::move(unknown));
      }
      continue;
    }
    std::optional<MetricValue> value = DecodeValue(m, type);
    // Only a contradiction gets here, such as a Float type with its value in the int field; a null
    // metric has already come back as an empty MetricValue.
    if (!value) return std::nullopt;
    Metric metric;
    metric.name = m.name();
    if (m.has_alias()) metric.alias = m.alias();
    metric.timestamp = m.timestamp();
    metric.type = type;
    metric.historical = m.is_historical();
    metric.unit = UnitOf(m);
    metric.value = std::move(*value);
    payload.metrics.push_back(std::move(metric));
  }
  return payload;
}

}  // namespace kelvor::sparkplug
