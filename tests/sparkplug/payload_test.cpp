/*
 * Checks the Sparkplug payload encoder and decoder, first by sending metrics through both and
 * comparing, then by decoding bytes written by hand. The round trips show that the two sides agree
 * with each other; the handmade bytes cover input that the encoder is not asked to produce here,
 * such as damaged fields and unread types.
 */
#include "remote/common/sparkplug/payload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvor::sparkplug {
namespace {

// Views the string's characters as bytes without copying them. A string can carry zero bytes, as
// long as it was built with an explicit length.
std::optional<Payload> Decode(const std::string& bytes) {
  return DecodePayload(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// The name and timestamp are fixed, so a case differs only in type, value and unit.
Metric Make(DataType type, MetricValue value, std::string unit = {}) {
  Metric m;
  m.name = "Folder/Value";
  m.timestamp = 1'767'225'600'123;
  m.type = type;
  m.value = std::move(value);
  m.unit = std::move(unit);
  return m;
}

struct RoundTrip {
  const char* what;
  Metric metric;
};

TEST(SparkplugPayload, EveryTypeThisSystemSendsComesBackAsSent) {
  // The signed and unsigned limits pull in opposite directions: -5 must keep its sign, while the
  // UInt32 value 4294967295 must not come back as -1.
  const std::vector<RoundTrip> cases = {
      {"negative Int8", Make(DataType::kInt8, int64_t{-5})},
      {"negative Int16", Make(DataType::kInt16, int64_t{-300})},
      {"negative Int32", Make(DataType::kInt32, int64_t{-70000})},
      {"UInt8", Make(DataType::kUInt8, int64_t{250})},
      {"UInt32 top", Make(DataType::kUInt32, int64_t{4294967295})},
      {"Int64", Make(DataType::kInt64, int64_t{-1234567890123})},
      {"UInt64", Make(DataType::kUInt64, int64_t{1234567890123})},
      {"Double with unit", Make(DataType::kDouble, 15.3, "%")},
      {"Float", Make(DataType::kFloat, 0.5)},
      {"Boolean", Make(DataType::kBoolean, true)},
      {"String", Make(DataType::kString, std::string("HIGH PLENUM TEMPERATURE °F"))},
      {"null", Make(DataType::kString, MetricValue{})},
  };
  for (const auto& c : cases) {
    Payload sent{1'767'225'600'000, 7, {c.metric}};
    sent.metrics[0].historical = true;
    const auto back = Decode(EncodePayload(sent));
    ASSERT_TRUE(back) << c.what;
    // Whole payloads are compared, so losing the unit, the historical mark or the sequence number
    // would fail too.
    EXPECT_EQ(*back, sent) << c.what;
  }
}

// The length 14 is given because the text contains zero bytes, at which a plain literal would end.
// A change to the metric needs this number and the length byte inside the text adjusted.
TEST(SparkplugPayload, AMetricWithoutItsTypeTakesTheTypeOfItsValueField) {
  // A data message may leave the type to the birth certificate: metric "x", double 2.5.
  const std::string bytes("\x12\x0c\x0a\x01x\x69\x00\x00\x00\x00\x00\x00\x04\x40", 14);
  const auto back = Decode(bytes);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->metrics.size(), 1u);
  EXPECT_EQ(back->metrics[0].name, "x");
  EXPECT_EQ(back->metrics[0].value, MetricValue{2.5});
}

// Bytes made by hand in the protobuf wire format: field number << 3 | wire type.
TEST(SparkplugPayload, MalformedPayloadsAreRefused) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a field cut short", std::string("\x08", 1)},
      {"a length past the end", std::string("\x12\x05\x0a", 3)},
      {"sequence number above 255", std::string("\x18\x80\x02", 3)},
      {"a Double metric carrying text", std::string("\x12\x07\x0a\x01x\x20\x0a\x7a\x00", 9)},
      {"a metric with neither name nor alias", std::string("\x12\x04\x20\x0b\x70\x01", 6)},
      {"an Int32 metric carrying a boolean", std::string("\x12\x07\x0a\x01x\x20\x03\x70\x01", 9)},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(Decode(bytes)) << what;
}

// The literals are split before "d" and "b" because both are hex digits and would otherwise be
// read as part of the \x01 in front of them.
TEST(SparkplugPayload, MetricsOfTypesThisSystemDoesNotReadAreLeftOut) {
  // A DataSet metric (type 16) with an empty data set, next to a Boolean one.
  const std::string bytes(
      "\x12\x08\x0a\x01"
      "d\x20\x10\x8a\x01\x00"
      "\x12\x07\x0a\x01"
      "b\x20\x0b\x70\x01",
      19);
  const auto back = Decode(bytes);
  ASSERT_TRUE(back);
  // An unread type costs just that metric; the one behind it is still decoded.
  ASSERT_EQ(back->metrics.size(), 1u);
  EXPECT_EQ(back->metrics[0].name, "b");
  EXPECT_EQ(back->metrics[0].value, MetricValue{true});
}

TEST(SparkplugPayload, AnEmptyPayloadIsADeathWithoutSequence) {
  const auto back = Decode(std::string());
  ASSERT_TRUE(back);
  // The sequence number is absent, which is not the same as 0.
  EXPECT_FALSE(back->seq);
  EXPECT_TRUE(back->metrics.empty());
}

}  // namespace
}  // namespace kelvor::sparkplug
