/*
 * Builds a status frame from known raw bytes, lets ReadMetrics turn it into values, and compares
 * them with a table of names, types, units and values. ReadMetrics returns bare values, so a value
 * is tied to its name by its position in DryerMetrics(). A second test checks the definitions
 * themselves.
 */
#include "remote/telemetry/dryer_metrics.h"

#include <gtest/gtest.h>

#include "panel/model/link/status_offsets.h"
#include "support/status_frames.h"

namespace kelvor::telemetry {
namespace {

namespace status = link::status;
using sparkplug::DataType;
using sparkplug::MetricValue;

// Takes the value at the name's position in DryerMetrics(), so `values` must be as long as that
// list. An unknown name fails the test without stopping it and yields a default value.
MetricValue ValueOf(const std::vector<MetricValue>& values, const std::string& name) {
  const auto metrics = DryerMetrics();
  for (size_t i = 0; i < metrics.size(); ++i)
    if (metrics[i].name == name) return values[i];
  ADD_FAILURE() << "no metric " << name;
  return {};
}

struct Expected {
  const char* name;
  DataType type;
  const char* unit;
  MetricValue value;
};

TEST(DryerMetrics, EachMetricReadsItsValueInTheDryersOwnUnits) {
  // Byte order differs by field. Moisture and capacity put the high byte first: 0, 231 is 231
  // tenths, 23.1 %. The setpoint and the total put the low byte first: 0xF6, 0xFF is 0xFFF6, -10
  // as a signed 16-bit number, and 0x10, 0x0E is 3600 bushel-seconds, 3600 / 3600 = 1 bushel.
  const auto frame = kelvor::testing::StatusFrame(
      {{status::kIncomingMoisture, 0},
       {status::kIncomingMoisture + 1, 231},
       {status::kDischargedMoisture, 0},
       {status::kDischargedMoisture + 1, 152},
       {status::PerFanHeater(status::kPlenumTemperatures, 1, 2), 0xB4},  // 180 °F
       {status::PerFanHeater(status::kPlenumSetpoints, 2, 2), 0xF6},     // -10 °F
       {status::PerFanHeater(status::kPlenumSetpoints, 2, 2) + 1, 0xFF},
       {status::kCapacity, 0x03},
       {status::kCapacity + 1, 0x52},  // 850 bu/h
       {status::kTotalBushels, 0x10},
       {status::kTotalBushels + 1, 0x0E},  // 3600 bu-s
       {status::kWarningId, 5},
       {status::kWarningNodeId, 14},
       {status::kAlarmFlags, 0x20}});
  const std::vector<Expected> table = {
      {"Moisture/Incoming", DataType::kDouble, "%", 23.1},
      {"Moisture/Discharged", DataType::kDouble, "%", 15.2},
      {"Plenum 1/Temperature", DataType::kDouble, "°F", 180.0},
      {"Plenum 2/Setpoint", DataType::kDouble, "°F", -10.0},
      {"Unload/Capacity", DataType::kDouble, "bu/h", 850.0},
      {"Unload/Total", DataType::kDouble, "bu", 1.0},
      {"Alarm/Warning", DataType::kInt32, "", int64_t{5}},
      {"Alarm/Warning Node", DataType::kInt32, "", int64_t{14}},
      {"Dryer/Status Bar Case", DataType::kInt32, "", int64_t{1}},  // the alarm
      {"Dryer/Status Bar Colour", DataType::kString, "", std::string("#ff0000")},
      {"Link/Connected", DataType::kBoolean, "", true},
      {"Properties/Program Version", DataType::kString, "", std::string("1.0-test")},
  };
  const auto values = ReadMetrics({std::span(frame.data(), 331), true, true, "1.0-test"});
  // A fatal check, because ValueOf indexes `values` by positions in the definitions.
  ASSERT_EQ(values.size(), DryerMetrics().size());
  for (const Expected& e : table) {
    const auto metrics = DryerMetrics();
    const auto it = std::find_if(metrics.begin(), metrics.end(),
                                 [&](const MetricDefinition& m) { return m.name == e.name; });
    ASSERT_NE(it, metrics.end()) << e.name;
    EXPECT_EQ(it->type, e.type) << e.name;
    EXPECT_EQ(it->unit, e.unit) << e.name;
    // Scaled readings get a tolerance, since 231 tenths need not give the same double as 23.1. The
    // others must match exactly, in the type held as well as the value.
    if (const auto* real = std::get_if<double>(&e.value)) {
      const auto got = sparkplug::NumericValue(ValueOf(values, e.name));
      ASSERT_TRUE(got) << e.name;
      EXPECT_NEAR(*got, *real, 1e-9) << e.name;
    } else {
      EXPECT_EQ(ValueOf(values, e.name), e.value) << e.name;
    }
  }
}

TEST(DryerMetrics, NamesAreUniqueAndAnalogueValuesHaveADeadband) {
  const auto metrics = DryerMetrics();
  for (size_t i = 0; i < metrics.size(); ++i) {
    for (size_t j = i + 1; j < metrics.size(); ++j) EXPECT_NE(metrics[i].name, metrics[j].name);
    // Unload/Total is exempt, so its deadband may be zero.
    if (metrics[i].type == DataType::kDouble && metrics[i].name != "Unload/Total") {
      EXPECT_GT(metrics[i].deadband, 0) << metrics[i].name;
    }
  }
}

}  // namespace
}  // namespace kelvor::telemetry
