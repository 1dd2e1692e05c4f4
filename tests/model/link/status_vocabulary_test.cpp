// The status vocabulary: each value read from its place in the image and shown as the screens
// show it, in deg F and in SI units, under the same names as the simulator's scenarios.
#include "panel/model/link/status_vocabulary.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "tools/dryer-sim/scenario.h"
#include "tools/dryer-sim/status_model.h"

namespace kelvor::link {
namespace {

struct ShownCase {
  const char* scenarioLine;  // sets the value as the simulator would report it
  const char* field;
  bool siUnits;
  double value;
  const char* unit;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << c.scenarioLine << " si=" << c.siUnits;
}

class Shown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(Shown, AsTheScreensShowIt) {
  const ShownCase& c = GetParam();
  std::string error;
  const auto scenario = sim::ParseScenario(c.scenarioLine, &error);
  ASSERT_TRUE(scenario) << error;
  // The simulator lays the value into its image as a board does; its defaults stand elsewhere.
  const sim::StatusModel model(*scenario);
  const auto& image = model.state();
  const StatusField* field = FindStatusField(c.field);
  ASSERT_NE(field, nullptr);
  const ShownValue shown = ShowValue(*field, image, c.siUnits);
  EXPECT_DOUBLE_EQ(shown.value, c.value);
  EXPECT_EQ(shown.unit, c.unit);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Shown,
    ::testing::Values(
        ShownCase{"set incoming_moisture 231", "incoming_moisture", false, 23.1, "%"},
        ShownCase{"set incoming_moisture 231", "incoming_moisture", true, 23.1, "%"},
        ShownCase{"set moisture_setpoint 155", "moisture_setpoint", false, 15.5, "%"},
        ShownCase{"set plenum_setpoint_1 180", "plenum_setpoint_1", false, 180, "°F"},
        ShownCase{"set plenum_setpoint_1 180", "plenum_setpoint_1", true, 82, "°C"},
        ShownCase{"set plenum_temperature_2 65496", "plenum_temperature_2", true, -40, "°C"},
        ShownCase{"set discharged_grain_temperature 958", "discharged_grain_temperature", false, 95,
                  "°F"},
        ShownCase{"set discharged_grain_temperature 958", "discharged_grain_temperature", true, 35,
                  "°C"},
        ShownCase{"set capacity 850", "capacity", false, 850, "bu/h"},
        ShownCase{"set capacity 850", "capacity", true, 21, "t/h"},
        ShownCase{"set total_bushels 3600000", "total_bushels", false, 1000, "bu"},
        ShownCase{"set total_bushels 3600000", "total_bushels", true, 25, "t"},
        ShownCase{"set out_of_grain_timer 6:30", "out_of_grain_timer", false, 390, "s"},
        ShownCase{"set unload_rate 425", "unload_rate", false, 42.5, ""},
        ShownCase{"set unload_rate 425\nset 225 0x20", "unload_rate", false, 4.25, ""},
        ShownCase{"set warning_id 5", "warning_id", false, 5, ""}));

TEST(StatusVocabulary, NamesAreUniqueAndSitWhereTheSimulatorPutsThem) {
  std::set<std::string_view> names;
  for (const StatusField& f : StatusFields()) {
    EXPECT_TRUE(names.insert(f.name).second) << f.name;
    const auto scenario = sim::ParseScenario("set " + std::string(f.name) + " 1", nullptr);
    if (!scenario) continue;  // a value the simulator has no name for
    ASSERT_EQ(scenario->initial.size(), 1u);
    EXPECT_EQ(static_cast<size_t>(scenario->initial[0].offset), f.offset) << f.name;
  }
}

}  // namespace
}  // namespace kelvor::link
