/*
 * Decodes named fields of a status image and converts them to the numbers and units an operator
 * sees. A caller takes a field from the table, by listing or by name, and hands it to ShowValue(),
 * which gets the number from RawValue() and then picks scale and unit by quantity. The field's
 * encoding governs the first step and its quantity the second, though the quantity also decides
 * whether 16 bits are signed. The table is constant and nothing is stored between calls, so they
 * may come in any order.
 */
#include "panel/model/link/status_vocabulary.h"

#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"

namespace kelvor::link {
namespace {

using namespace status;

// Keeps the table rows short; being constexpr, it lets the whole table be built at compile time.
constexpr StatusField F(std::string_view name, size_t offset, Encoding e, Quantity q) {
  return StatusField{name, offset, e, q};
}

// Rows follow ascending offsets, which is why the per-fan/heater rows count down:
// plenum_setpoint_6 is at 59 and plenum_setpoint_1 at 69. A new row belongs at its offset's place,
// and the array's length adjusts itself.
constexpr std::array kFields = {
    F("drying_mode", kDryingMode, Encoding::kByte, Quantity::kNumber),
    F("heat_timer", kHeatTimerValue, Encoding::kMinutesSeconds, Quantity::kSeconds),
    F("cool_timer", kCoolTimerValue, Encoding::kMinutesSeconds, Quantity::kSeconds),
    F("unload_timer", kUnloadTimerValue, Encoding::kMinutesSeconds, Quantity::kSeconds),
    F("out_of_grain_timer", kOutOfGrainTimerValue, Encoding::kMinutesSeconds, Quantity::kSeconds),
    F("plenum_setpoint_6", PerFanHeater(kPlenumSetpoints, 6, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("plenum_setpoint_5", PerFanHeater(kPlenumSetpoints, 5, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("plenum_setpoint_4", PerFanHeater(kPlenumSetpoints, 4, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("plenum_setpoint_3", PerFanHeater(kPlenumSetpoints, 3, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("plenum_setpoint_2", PerFanHeater(kPlenumSetpoints, 2, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("plenum_setpoint_1", PerFanHeater(kPlenumSetpoints, 1, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("plenum_temperature_6", PerFanHeater(kPlenumTemperatures, 6, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("plenum_temperature_5", PerFanHeater(kPlenumTemperatures, 5, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("plenum_temperature_4", PerFanHeater(kPlenumTemperatures, 4, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("plenum_temperature_3", PerFanHeater(kPlenumTemperatures, 3, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("plenum_temperature_2", PerFanHeater(kPlenumTemperatures, 2, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("plenum_temperature_1", PerFanHeater(kPlenumTemperatures, 1, 2), Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("grain_temperature_3", kDryerGrainTemperature3, Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("grain_temperature_2", kDryerGrainTemperature2, Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("grain_temperature_1", kDryerGrainTemperature1, Encoding::kU16LowFirst,
      Quantity::kTemperature),
    F("fan_heater_state_6", PerFanHeater(kFanHeaterStates, 6), Encoding::kByte, Quantity::kNumber),
    F("fan_heater_state_5", PerFanHeater(kFanHeaterStates, 5), Encoding::kByte, Quantity::kNumber),
    F("fan_heater_state_4", PerFanHeater(kFanHeaterStates, 4), Encoding::kByte, Quantity::kNumber),
    F("fan_heater_state_3", PerFanHeater(kFanHeaterStates, 3), Encoding::kByte, Quantity::kNumber),
    F("fan_heater_state_2", PerFanHeater(kFanHeaterStates, 2), Encoding::kByte, Quantity::kNumber),
    F("fan_heater_state_1", PerFanHeater(kFanHeaterStates, 1), Encoding::kByte, Quantity::kNumber),
    F("metering_roll_high_speed", kMeteringRollHighSpeed, Encoding::kByte, Quantity::kNumber),
    F("metering_roll_medium_speed", kMeteringRollMediumSpeed, Encoding::kByte, Quantity::kNumber),
    F("metering_roll_low_speed", kMeteringRollLowSpeed, Encoding::kByte, Quantity::kNumber),
    F("total_bushels", kTotalBushels, Encoding::kU32LowFirst, Quantity::kBushelSeconds),
    F("capacity", kCapacity, Encoding::kU16HighFirst, Quantity::kBushelsPerHour),
    F("warning_id", kWarningId, Encoding::kByte, Quantity::kNumber),
    F("warning_node_id", kWarningNodeId, Encoding::kByte, Quantity::kNumber),
    F("dryer_state", kDryerState, Encoding::kByte, Quantity::kNumber),
    F("discharged_moisture", kDischargedMoisture, Encoding::kU16HighFirst,
      Quantity::kMoistureTenths),
    F("incoming_moisture", kIncomingMoisture, Encoding::kU16HighFirst, Quantity::kMoistureTenths),
    F("discharged_grain_temperature", kDischargedGrainTemperature, Encoding::kU16HighFirst,
      Quantity::kTemperatureTenths),
    F("incoming_grain_temperature", kIncomingGrainTemperature, Encoding::kU16HighFirst,
      Quantity::kTemperatureTenths),
    F("unload_rate", kUnloadRate, Encoding::kU16HighFirst, Quantity::kUnloadRate),
    F("moisture_setpoint", kMoistureSetpoint, Encoding::kU16HighFirst, Quantity::kMoistureTenths),
    F("metering_roll_speed", kMeteringRollSpeed, Encoding::kByte, Quantity::kNumber),
    F("panel_options", kPanelOptions, Encoding::kByte, Quantity::kNumber),
    F("auto_start_state", kAutoStartState, Encoding::kByte, Quantity::kNumber),
    F("auto_start_remaining_time", kAutoStartRemainingTime, Encoding::kU16LowFirst,
      Quantity::kNumber),
};

// A byte past the end reads as 0, so a short or empty image yields zeros and no out-of-range
// access. The 32-bit result lets callers shift it without first widening it.
uint32_t Byte(std::span<const uint8_t> image, size_t at) {
  return at < image.size() ? image[at] : 0u;
}

}  // namespace

// The span points at the constant table, so it stays valid for the whole run.
std::span<const StatusField> StatusFields() {
  return kFields;
}

// A linear search for an exact, case-sensitive match. An unknown name gives nullptr, which the
// caller must check before using the field.
const StatusField* FindStatusField(std::string_view name) {
  for (const StatusField& f : kFields) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

int64_t RawValue(const StatusField& field, std::span<const uint8_t> image) {
  const size_t at = field.offset;
  switch (field.encoding) {
    case Encoding::kByte:
      return Byte(image, at);
    case Encoding::kU16LowFirst:
    case Encoding::kU16HighFirst: {
      const bool lowFirst = field.encoding == Encoding::kU16LowFirst;
      // Bytes 01 2C (hex) make 300 high first but 11265 low first, so a wrong encoding in the
      // table gives a plausible number and no error.
      const auto v = static_cast<uint16_t>(lowFirst ? Byte(image, at) | Byte(image, at + 1) << 8
                                                    : Byte(image, at) << 8 | Byte(image, at + 1));
      // Temperatures are signed; everything else in 16 bits is a count.
      const bool isSigned = field.quantity == Quantity::kTemperature ||
                            field.quantity == Quantity::kTemperatureTenths;
      // Both branches widen to int before the result is chosen, so a negative temperature stays
      // negative: 0xFFF6 is -10 as a temperature and 65526 as a count.
      return isSigned ? static_cast<int16_t>(v) : v;
    }
    case Encoding::kU32LowFirst:
      // The top byte is widened to 64 bits before its shift, and the total stays positive across
      // the full 32-bit range: bytes 00 00 00 80 (hex) give 2147483648.
      return Byte(image, at) | Byte(image, at + 1) << 8 | Byte(image, at + 2) << 16 |
             static_cast<int64_t>(Byte(image, at + 3)) << 24;
    case Encoding::kMinutesSeconds:
      // 2 and 30 give 150. A seconds byte of 60 or more is simply added, not rejected.
      return Byte(image, at) * 60 + Byte(image, at + 1);
  }
  // Reached only by an encoding outside the enumeration; the switch has no default, so compilers
  // can warn when a new one is left out.
  return 0;
}

// Drops the started bushel: 7199 bushel-seconds give 1.
uint32_t TotalBushels(uint32_t bushelSeconds) {
  return bushelSeconds / 3600;
}

uint32_t TotalTonnes(uint32_t bushelSeconds) {
  // The product is cut to whole tonne-seconds before the integer division, which does not change
  // the result. For 1000 bushels, 3600000 becomes 91440 and then 25 t. The factor is below 1, so
  // the product fits 32 bits.
  return static_cast<uint32_t>(bushelSeconds * kTonnesPerBushel) / 3600;
}

ShownValue ShowValue(const StatusField& field, std::span<const uint8_t> image, bool siUnits) {
  const int64_t raw = RawValue(field, image);
  switch (field.quantity) {
    case Quantity::kMoistureTenths:
      return {static_cast<double>(raw) / 10.0, "%"};
    case Quantity::kTemperature:
      if (siUnits) return {static_cast<double>(DisplayCelsius(static_cast<int16_t>(raw))), "°C"};
      return {static_cast<double>(raw), "°F"};
    case Quantity::kTemperatureTenths: {
      // The screens show these as whole degrees, the tenth dropped before converting.
      const auto whole = static_cast<int16_t>(raw / 10);
      // 1239 tenths become 123 deg F and then 91 x 5 / 9 = 50 deg C.
      if (siUnits) return {static_cast<double>(DisplayCelsius(whole)), "°C"};
      return {static_cast<double>(whole), "°F"};
    }
    case Quantity::kBushelsPerHour:
      // The inner cast drops the fraction, so 1000 bu/h shows as 25 t/h and not 25.4.
      if (siUnits)
        return {static_cast<double>(static_cast<int64_t>(raw * kTonnesPerBushel)), "t/h"};
      return {static_cast<double>(raw), "bu/h"};
    case Quantity::kBushelSeconds:
      if (siUnits) return {static_cast<double>(TotalTonnes(static_cast<uint32_t>(raw))), "t"};
      return {static_cast<double>(TotalBushels(static_cast<uint32_t>(raw))), "bu"};
    case Quantity::kUnloadRate: {
      // The scale comes from another byte of the same image, so the caller must pass the whole
      // image and not just the field's bytes. If the family byte is past the end it reads as 0 and
      // tenths are used.
      const bool hundredths = (Byte(image, kDryerFamily) & kFamilyDescribedByModel) != 0;
      return {static_cast<double>(raw) / (hundredths ? 100.0 : 10.0), ""};
    }
    case Quantity::kSeconds:
      return {static_cast<double>(raw), "s"};
    case Quantity::kNumber:
      return {static_cast<double>(raw), ""};
  }
  // For a quantity outside the enumeration: value 0 with an empty unit.
  return {};
}

}  // namespace kelvor::link
