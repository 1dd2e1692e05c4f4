/*
 * Checks which metrics ChangeFilter reports when it is given one full set of values after another.
 * Results are indexes into kDefinitions. The steps share one filter and build on the values sent
 * before them, so their order matters.
 */
#include "remote/telemetry/change_filter.h"

#include <gtest/gtest.h>

namespace kelvor::telemetry {
namespace {

using sparkplug::DataType;
using sparkplug::MetricValue;

const std::vector<MetricDefinition> kDefinitions = {
    {"Moisture/Incoming", DataType::kDouble, "%", 0.1},
    {"Plenum 1/Temperature", DataType::kDouble, "°F", 1},
    {"Dryer/State", DataType::kInt32, "", 0},
};

struct Step {
  const char* what;
  std::vector<MetricValue> values;
  std::vector<size_t> sent;
};

TEST(ChangeFilter, AnalogueValuesGoOutOnceTheyMoveByTheirDeadbandStatesOnEveryChange) {
  ChangeFilter filter(kDefinitions);
  filter.Reset({15.0, 180.0, int64_t{1}});
  // Distances count from the value last sent: 180.9 is 0.9 from 180.0 and stays, 181.0 goes out.
  // As doubles, 15.1 and 15.0 lie slightly less than 0.1 apart, so the filter's comparison has to
  // allow for rounding.
  const std::vector<Step> steps = {
      {"nothing moved", {15.0, 180.0, int64_t{1}}, {}},
      {"moisture within its deadband", {15.05, 180.4, int64_t{1}}, {}},
      {"moisture by its deadband", {15.1, 180.4, int64_t{1}}, {0}},
      {"small steps add up from the value sent", {15.15, 180.9, int64_t{1}}, {}},
      {"plenum by a degree from the value sent", {15.15, 181.0, int64_t{1}}, {1}},
      {"a state by one", {15.15, 181.0, int64_t{2}}, {2}},
      {"downwards too", {14.9, 179.0, int64_t{2}}, {0, 1}},
  };
  for (const auto& step : steps) EXPECT_EQ(filter.Changes(step.values), step.sent) << step.what;
}

TEST(ChangeFilter, AValueThatAppearsOrVanishesIsAChange) {
  ChangeFilter filter(kDefinitions);
  filter.Reset({MetricValue{}, 180.0, int64_t{1}});
  EXPECT_EQ(filter.Changes({15.0, 180.0, int64_t{1}}), std::vector<size_t>{0});
  // Reported only because the call before made 15.0 the value to compare with.
  EXPECT_EQ(filter.Changes({MetricValue{}, 180.0, int64_t{1}}), std::vector<size_t>{0});
}

}  // namespace
}  // namespace kelvor::telemetry
