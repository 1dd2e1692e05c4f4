// The rules of the drying setup dialogs as plain functions: how far each INC and DEC press moves
// a bracket, the defaults, and the bytes the staged batch criteria and the control scheme
// choices change.
#include "panel/model/rules/drying_setup_rules.h"

#include <gtest/gtest.h>

namespace kelvor::rules::drying {
namespace {

constexpr auto kOuter = BracketPair::kOuter;
constexpr auto kInner = BracketPair::kInner;
constexpr auto kMoisture = BracketColumn::kMoisture;
constexpr auto kSpeed = BracketColumn::kSpeed;
constexpr auto kStepped = StepResult::kStepped;
constexpr auto kAtLimit = StepResult::kAtLimit;
constexpr auto kRefused = StepResult::kRefused;

TEST(BracketStepTest, EveryPressMovesWithinItsRangeAndKeepsInnerInsideOuter) {
  struct Case {
    const char* what;
    int scheme;
    Brackets before;
    BracketColumn column;
    BracketPair pair;
    int direction;
    StepResult result;
    Brackets after;
  };
  const Case cases[] = {
      // Moisture brackets in tenths of a percent (scheme 4).
      {"outer at 30 stays", 4, {30, 3, 6, 3}, kMoisture, kOuter, +1, kAtLimit, {30, 3, 6, 3}},
      {"outer up", 4, {29, 3, 6, 3}, kMoisture, kOuter, +1, kStepped, {30, 3, 6, 3}},
      {"outer at 3 stays", 4, {3, 1, 6, 3}, kMoisture, kOuter, -1, kAtLimit, {3, 1, 6, 3}},
      {"outer down to the inner", 4, {5, 4, 6, 3}, kMoisture, kOuter, -1, kStepped, {4, 4, 6, 3}},
      {"outer below its inner", 4, {4, 4, 6, 3}, kMoisture, kOuter, -1, kRefused, {4, 4, 6, 3}},
      {"inner reaches the outer", 4, {5, 4, 6, 3}, kMoisture, kInner, +1, kStepped, {5, 5, 6, 3}},
      {"inner past the outer", 4, {5, 5, 6, 3}, kMoisture, kInner, +1, kRefused, {5, 5, 6, 3}},
      {"inner at 6 stays", 4, {30, 6, 6, 3}, kMoisture, kInner, +1, kAtLimit, {30, 6, 6, 3}},
      {"inner at 1 stays", 4, {30, 1, 6, 3}, kMoisture, kInner, -1, kAtLimit, {30, 1, 6, 3}},
      // Moisture brackets in deg F (the other schemes).
      {"outer at 5 stays", 5, {5, 1, 6, 3}, kMoisture, kOuter, +1, kAtLimit, {5, 1, 6, 3}},
      {"outer at 2 stays", 5, {2, 1, 6, 3}, kMoisture, kOuter, -1, kAtLimit, {2, 1, 6, 3}},
      {"outer at its inner", 5, {2, 2, 6, 3}, kMoisture, kOuter, -1, kAtLimit, {2, 2, 6, 3}},
      {"outer down", 5, {4, 2, 6, 3}, kMoisture, kOuter, -1, kStepped, {3, 2, 6, 3}},
      {"inner at 2 stays", 5, {5, 2, 6, 3}, kMoisture, kInner, +1, kAtLimit, {5, 2, 6, 3}},
      {"inner up", 5, {3, 1, 6, 3}, kMoisture, kInner, +1, kStepped, {3, 2, 6, 3}},
      // Speed brackets: the outer one stays a step above the inner one.
      {"speed outer at 30 stays", 4, {6, 3, 30, 3}, kSpeed, kOuter, +1, kAtLimit, {6, 3, 30, 3}},
      {"speed outer down", 4, {6, 3, 6, 3}, kSpeed, kOuter, -1, kStepped, {6, 3, 5, 3}},
      {"speed outer onto its inner", 4, {6, 3, 4, 3}, kSpeed, kOuter, -1, kRefused, {6, 3, 4, 3}},
      {"speed outer at 3 stays", 4, {6, 1, 3, 1}, kSpeed, kOuter, -1, kAtLimit, {6, 1, 3, 1}},
      {"speed inner up", 4, {6, 3, 6, 4}, kSpeed, kInner, +1, kStepped, {6, 3, 6, 5}},
      {"speed inner past outer", 4, {6, 3, 6, 6}, kSpeed, kInner, +1, kRefused, {6, 3, 6, 6}},
      {"speed inner at 10 stays", 4, {6, 3, 30, 10}, kSpeed, kInner, +1, kAtLimit, {6, 3, 30, 10}},
      {"speed inner at 1 stays", 4, {6, 3, 6, 1}, kSpeed, kInner, -1, kAtLimit, {6, 3, 6, 1}},
      // A dryer that holds an inner bracket above its outer one: only presses that mend it.
      {"wrong: inner up", 4, {3, 5, 4, 6}, kMoisture, kInner, +1, kRefused, {3, 5, 4, 6}},
      {"wrong: outer down", 4, {4, 5, 4, 6}, kMoisture, kOuter, -1, kRefused, {4, 5, 4, 6}},
      {"wrong: inner down", 4, {3, 5, 4, 6}, kMoisture, kInner, -1, kStepped, {3, 4, 4, 6}},
      {"wrong: outer up", 4, {3, 5, 4, 6}, kMoisture, kOuter, +1, kStepped, {4, 5, 4, 6}},
      {"wrong: speed inner up", 4, {3, 1, 4, 6}, kSpeed, kInner, +1, kRefused, {3, 1, 4, 6}},
      {"wrong: speed outer down", 4, {3, 1, 4, 6}, kSpeed, kOuter, -1, kRefused, {3, 1, 4, 6}},
      {"wrong: speed inner down", 4, {3, 1, 4, 6}, kSpeed, kInner, -1, kStepped, {3, 1, 4, 5}},
      // Values outside the ranges from the dryer step back toward them, never further out.
      {"outer above range", 4, {40, 3, 6, 3}, kMoisture, kOuter, +1, kAtLimit, {40, 3, 6, 3}},
      {"outer above range down", 4, {40, 3, 6, 3}, kMoisture, kOuter, -1, kStepped, {39, 3, 6, 3}},
      {"inner at 0", 5, {3, 0, 6, 3}, kMoisture, kInner, -1, kAtLimit, {3, 0, 6, 3}},
  };
  for (const Case& c : cases) {
    Brackets b = c.before;
    EXPECT_EQ(StepBracket(b, c.column, c.pair, c.direction, c.scheme), c.result) << c.what;
    EXPECT_EQ(b, c.after) << c.what;
  }
}

TEST(BracketStepTest, InnerOneBelowOuterMeetsItThenIsRefused) {
  Brackets b{5, 4, 6, 3};
  EXPECT_EQ(StepBracket(b, kMoisture, kInner, +1, kMoistureFiveSpeed), kStepped);
  EXPECT_EQ(b.innerMoisture, 5);
  EXPECT_EQ(StepBracket(b, kMoisture, kInner, +1, kMoistureFiveSpeed), kRefused);
  EXPECT_EQ(b.innerMoisture, 5);
}

// No press sequence from the defaults takes an inner bracket above its outer one.
TEST(BracketStepTest, NoSequenceLeavesAnInnerBracketAboveItsOuter) {
  for (int scheme : {kMoistureFiveSpeed, kTemperatureFiveSpeed}) {
    for (unsigned seed = 1; seed <= 50; ++seed) {
      Brackets b = DefaultBrackets(scheme);
      unsigned x = seed;
      for (int press = 0; press < 200; ++press) {
        x = x * 1103515245u + 12345u;
        const auto column = (x >> 8) & 1 ? kMoisture : kSpeed;
        const auto pair = (x >> 9) & 1 ? kOuter : kInner;
        StepBracket(b, column, pair, (x >> 10) & 1 ? +1 : -1, scheme);
        ASSERT_LE(b.innerMoisture, b.outerMoisture) << scheme << " seed " << seed;
        ASSERT_LE(b.innerSpeed, b.outerSpeed) << scheme << " seed " << seed;
      }
    }
  }
}

TEST(BracketDefaultsTest, DependOnTheScheme) {
  EXPECT_EQ(DefaultBrackets(kMoistureFiveSpeed), (Brackets{6, 3, 6, 3}));
  EXPECT_EQ(DefaultBrackets(kTemperatureFiveSpeed), (Brackets{3, 1, 6, 3}));
}

TEST(ContinuousFlowSchemeTest, SchemesNotOfferedShowAsTemperatureTwoSpeed) {
  struct Case {
    uint8_t moistureControl;
    ControlBy by;
    SpeedChoice speeds;
  };
  const Case cases[] = {
      {0x01, ControlBy::kTemperature, SpeedChoice::kTwoSpeed},
      {0x85, ControlBy::kTemperature, SpeedChoice::kFiveSpeed},
      {0x83, ControlBy::kMoisture, SpeedChoice::kVariable},
      {0x04, ControlBy::kMoisture, SpeedChoice::kFiveSpeed},
      {0x02, ControlBy::kTemperature, SpeedChoice::kTwoSpeed},
      {0x06, ControlBy::kTemperature, SpeedChoice::kTwoSpeed},
      {0x00, ControlBy::kTemperature, SpeedChoice::kTwoSpeed},
      {0x87, ControlBy::kTemperature, SpeedChoice::kTwoSpeed},
  };
  for (const Case& c : cases) {
    const SchemeView v = ShownScheme(c.moistureControl);
    EXPECT_EQ(v.by, c.by) << int(c.moistureControl);
    EXPECT_EQ(v.speeds, c.speeds) << int(c.moistureControl);
  }
  EXPECT_EQ(WithScheme(0x82, kTemperatureFiveSpeed), 0x85);
  EXPECT_EQ(WithScheme(0x06, kMoistureVariable), 0x03);
}

TEST(StagedBatchBytesTest, CriteriaChangeTheirBits) {
  // TIME on a moisture batch: the moisture criterion goes, temperature off clears bit 7.
  EXPECT_EQ(ToggleTimeOrTemperature(0x42, link::status::kTimeCriterion), 0x12);
  EXPECT_EQ(ToggleTimeOrTemperature(0x30, link::status::kTemperatureCriterion), 0x10);
  const BitChange withTemperature = MoistureControlForTimeOrTemperature(0x20);
  EXPECT_EQ(withTemperature.set, 0x80);
  EXPECT_EQ(withTemperature.clear, 0x06);
  const BitChange timeOnly = MoistureControlForTimeOrTemperature(0x10);
  EXPECT_EQ(timeOnly.set, 0x00);
  EXPECT_EQ(timeOnly.clear, 0x86);
  // MOISTURE: single plenum, moisture alone; other bits of the byte stay.
  EXPECT_EQ(SelectMoistureOnly(0x3A), 0x48);
  EXPECT_EQ(WithHeatFraction(0xE1, link::status::kFullHeat), 0x91);
  EXPECT_EQ(WithHeatFraction(0x11, link::status::kHalfHeat), 0x41);
}

TEST(StagedBatchBytesTest, SafetyLimitsFollowTheCriteria) {
  struct Case {
    uint8_t options, dualMode, expected;
  };
  const Case cases[] = {
      {0x20, 0x20, 0x28},  // temperature: maximum time
      {0x20, 0x10, 0x30},  // time: maximum grain temperature
      {0x20, 0x40, 0x30},  // moisture: maximum grain temperature
      {0x20, 0x30, 0x38},  // time and temperature: both
      {0x98, 0x30, 0x80},  // safety parameters off: neither, other bits kept
      {0x38, 0x00, 0x20},  // no criterion: neither
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SafetyLimitsForCriteria(c.options, c.dualMode), c.expected)
        << int(c.options) << " " << int(c.dualMode);
  }
}

TEST(StagedBatchBytesTest, ExplanationNamesTheCriteria) {
  EXPECT_EQ(CriteriaExplanationText(0x30), 227u);
  EXPECT_EQ(CriteriaExplanationText(0x20), 228u);
  EXPECT_EQ(CriteriaExplanationText(0x10), 229u);
  EXPECT_EQ(CriteriaExplanationText(0x40), 230u);
  EXPECT_EQ(CriteriaExplanationText(0x02), 231u);
}

}  // namespace
}  // namespace kelvor::rules::drying
