// The SELECT steps of the dryer hardware setup, pressed in turn from the dryer's values.
#include "panel/model/rules/dryer_hardware_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvor::rules {
namespace {

// The high nibble sets the family; 0x24 differs from 0x20 only in low bits, which must not change
// the steps.
constexpr uint8_t kByLength = 0x80, kByModel = 0x20, kByModelOtherBits = 0x24;

TEST(DryerHardwareRules, FanHeaterSelectStepsThroughTheCountsTheDryerAllows) {
  struct Case {
    const char* what;
    uint8_t family, modules, start;
    // Indexes 0 to 4 mean One, Two, Three, Four and Six, so the presses {1, 2, 0, 1} from 0 read
    // Two, Three, One, Two.
    std::vector<uint8_t> presses;  // the index after each press
  } cases[] = {
      {"one module: One, Two, Three", kByLength, 0, 0, {1, 2, 0, 1}},
      {"one module from Four: back to One", kByLength, 0, 3, {0, 1}},
      {"two modules: Three and Four", kByLength, 1, 0, {2, 3, 2}},
      {"three modules: Four and Six", kByLength, 2, 4, {3, 4, 3}},
      {"family by model: One and Three", kByModel, 0, 0, {2, 0, 2}},
      {"family by model from Two", kByModelOtherBits, 0, 1, {0, 2}},
      {"family by model ignores the modules", kByModel, 2, 3, {0, 2}},
      {"a count outside the table, one module", kByLength, 0, 9, {0, 1}},
      {"a count outside the table, two modules", kByLength, 1, 9, {2, 3}},
      {"modules outside the table: every count", kByLength, 7, 3, {4, 0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    uint8_t index = c.start;
    for (size_t i = 0; i < c.presses.size(); ++i) {
      // Each result is the input of the next press, so a wrong step also shifts those after it. An
      // index outside the allowed set goes to the first allowed count: 9 with module index 1 gives
      // 2, and the next press 3.
      index = NextFanHeaterIndex(c.family, c.modules, index);
      EXPECT_EQ(index, c.presses[i]) << c.what << ", press " << i + 1;
    }
  }
}

TEST(DryerHardwareRules, ModuleSelectPullsTheFanHeatersIntoTheNewRange) {
  struct Case {
    const char* what;
    uint8_t modules, fanHeaters;
    ModuleStep after;
  } cases[] = {
      {"One to Two: One becomes Three", 0, 0, {1, 2}},
      {"One to Two: Three stays", 0, 2, {1, 2}},
      {"Two to Three: One becomes Four", 1, 0, {2, 3}},
      {"Two to Three: Four stays", 1, 3, {2, 3}},
      {"Three to One: Six becomes Three", 2, 4, {0, 2}},
      {"Three to One: Four becomes Three", 2, 3, {0, 2}},
      {"Three to One: Two stays", 2, 1, {0, 1}},
      {"Two to Three: a count outside the table becomes Four", 1, 9, {2, 3}},
      {"modules outside the table start at One", 5, 4, {0, 2}},
  };
  for (const Case& c : cases) {
    // The module index steps first, and the fan/heater index stays if the new module count allows
    // it. From (2, 4) the modules wrap to 0, where 4 is not allowed, so it drops to 2, the highest
    // of that range. Stepping up to two or three modules instead gives the lowest allowed index, 2
    // or 3.
    const ModuleStep step = NextModuleIndex(c.modules, c.fanHeaters);
    EXPECT_EQ(step.moduleIndex, c.after.moduleIndex) << c.what;
    EXPECT_EQ(step.fanHeaterIndex, c.after.fanHeaterIndex) << c.what;
    // Holds the table itself to the rule: an expected pair that is not allowed would fail here.
    EXPECT_TRUE(FanHeaterChoiceAllowed(step.moduleIndex, step.fanHeaterIndex)) << c.what;
  }
}

TEST(DryerHardwareRules, PlainSelectsWrapAndStartAgainOutsideTheirTable) {
  struct Case {
    uint8_t index, choices, next;
  } cases[] = {{0, kFuelChoices, 1},       {3, kFuelChoices, 0},     {9, kFuelChoices, 0},
               {2, kLoadSystemChoices, 0}, {13, kLengthChoices, 14}, {14, kLengthChoices, 0},
               {17, kLengthChoices, 0},    {255, kLengthChoices, 0}};
  for (const Case& c : cases) {
    // Index 13 steps to 14 and 14 wraps to 0, so there are 15 length choices, and 17 and 255
    // restart at 0. The int() casts print the bytes as numbers, not characters.
    EXPECT_EQ(NextInCycle(c.index, c.choices), c.next) << int(c.index) << " of " << int(c.choices);
  }
}

TEST(DryerHardwareRules, EnabledFanHeaterRadiosFollowTheModules) {
  // Module index 3 is past the table and enables all five choices, the same set NextFanHeaterIndex
  // steps through for module index 7.
  const struct {
    uint8_t modules;
    std::vector<bool> enabled;  // One, Two, Three, Four, Six
  } cases[] = {{0, {true, true, true, false, false}},
               {1, {false, false, true, true, false}},
               {2, {false, false, false, true, true}},
               {3, {true, true, true, true, true}}};
  for (const auto& c : cases) {
    for (uint8_t i = 0; i < kFanHeaterChoices; ++i) {
      EXPECT_EQ(FanHeaterChoiceAllowed(c.modules, i), c.enabled[i])
          << "modules " << int(c.modules) << ", fan/heaters " << int(i);
    }
  }
}

TEST(DryerHardwareRules, FamilyIsTheHighNibble) {
  EXPECT_EQ(FamilyOf(0x80), DryerFamily::kByLength);
  EXPECT_EQ(FamilyOf(0x84), DryerFamily::kByLength);
  EXPECT_EQ(FamilyOf(0x20), DryerFamily::kByModel);
  EXPECT_EQ(FamilyOf(0x24), DryerFamily::kByModel);
  EXPECT_EQ(FamilyOf(0xA0), DryerFamily::kOther);
  EXPECT_EQ(FamilyOf(0x00), DryerFamily::kOther);
  EXPECT_EQ(FamilyOf(0x40), DryerFamily::kOther);
}

}  // namespace
}  // namespace kelvor::rules
