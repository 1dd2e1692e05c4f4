/*
 * Computes the bytes and bracket values that the drying dialogs show and change. Most functions
 * take a setting byte and return a new one or a pair of bit masks, leaving it to the caller to
 * apply the result; StepBracket instead changes the caller's Brackets in place. For a time or
 * temperature press the order matters: the dual-mode byte is toggled first, and the result decides
 * the change to the moisture control byte.
 */
#include "panel/model/rules/drying_setup_rules.h"

#include "panel/model/link/status_bits.h"

namespace kelvor::rules::drying {
namespace {

constexpr unsigned kTextTimeAndTemperature = 227;
constexpr unsigned kTextTemperatureOnly = 228;
constexpr unsigned kTextTimeOnly = 229;
constexpr unsigned kTextMoisture = 230;
constexpr unsigned kTextNoCriterion = 231;

// Both ends are allowed values.
struct Range {
  int minimum, maximum;
};

// The range of each bracket; moisture brackets in tenths of a percent in scheme 4, else deg F.
Range RangeOf(BracketColumn column, BracketPair pair, int scheme) {
  // Speed brackets have the same ranges in every scheme; the scheme matters for moisture brackets
  // alone.
  if (column == BracketColumn::kSpeed)
    return pair == BracketPair::kOuter ? Range{3, 30} : Range{1, 10};
  const bool tenths = scheme == kMoistureFiveSpeed;
  if (pair == BracketPair::kOuter) return tenths ? Range{3, 30} : Range{2, 5};
  return tenths ? Range{1, 6} : Range{1, 2};
}

// Whether the press keeps the inner bracket from passing the outer one. The outer speed bracket
// keeps one step above the inner one; the inner brackets may reach their outer ones.
bool KeepsOrder(const Brackets& b, BracketColumn column, BracketPair pair, int direction) {
  const int outer = column == BracketColumn::kMoisture ? b.outerMoisture : b.outerSpeed;
  const int inner = column == BracketColumn::kMoisture ? b.innerMoisture : b.innerSpeed;
  if (pair == BracketPair::kOuter) {
    if (direction > 0) return true;
    // Tested before the step is taken. With speeds 6 and 5 a DEC of the outer bracket is refused,
    // because 6 is not above 5 + 1; with 7 and 5 it goes through and leaves 6.
    return column == BracketColumn::kMoisture ? outer > inner : outer > inner + 1;
  }
  if (direction < 0) return true;
  return inner < outer;
}

}  // namespace

SchemeView ShownScheme(uint8_t moistureControl) {
  switch (moistureControl & link::status::kControlSchemeBits) {
    case kTemperatureFiveSpeed:
      return {ControlBy::kTemperature, SpeedChoice::kFiveSpeed};
    case kMoistureVariable:
      return {ControlBy::kMoisture, SpeedChoice::kVariable};
    case kMoistureFiveSpeed:
      return {ControlBy::kMoisture, SpeedChoice::kFiveSpeed};
    // Temperature two-speed, scheme 1, has no case of its own and arrives here together with the
    // schemes that are not offered.
    default:
      return {ControlBy::kTemperature, SpeedChoice::kTwoSpeed};
  }
}

uint8_t WithScheme(uint8_t moistureControl, int scheme) {
  // The scheme is masked too, so a value above 7 cannot spill into the other bits. Example: 0x0B
  // with scheme 5 keeps 0x08 and becomes 0x0D.
  return static_cast<uint8_t>((moistureControl & ~link::status::kControlSchemeBits) |
                              (scheme & link::status::kControlSchemeBits));
}

uint8_t ToggleTimeOrTemperature(uint8_t dualMode, uint8_t criterionBit) {
  // The XOR means that a second press takes the criterion away again, so both time and temperature
  // can end up off. The other criterion and the plenum bit are untouched.
  return static_cast<uint8_t>((dualMode ^ criterionBit) & ~link::status::kMoistureCriterion);
}

BitChange MoistureControlForTimeOrTemperature(uint8_t dualModeAfter) {
  const bool temperature = (dualModeAfter & link::status::kTemperatureCriterion) != 0;
  constexpr uint8_t kSchemeBits12 = 0x06;
  // Bit 0 is in neither mask and keeps its value. Coming from batch moisture, scheme 6, clearing
  // 0x06 leaves scheme 0; scheme 3 would become 1.
  return temperature
             ? BitChange{link::status::kAutomaticControl, kSchemeBits12}
             : BitChange{0, static_cast<uint8_t>(link::status::kAutomaticControl | kSchemeBits12)};
}

// Unlike the time and temperature toggle this is a plain selection: pressing it again gives the
// same byte.
uint8_t SelectMoistureOnly(uint8_t dualMode) {
  return static_cast<uint8_t>(
      (dualMode & ~(link::status::kDualPlenumMode | link::status::kTimeCriterion |
                    link::status::kTemperatureCriterion)) |
      link::status::kMoistureCriterion);
}

uint8_t WithHeatFraction(uint8_t dryingCriteria, uint8_t fractionBit) {
  // A fractionBit without any heat fraction bit clears them all.
  return static_cast<uint8_t>((dryingCriteria & ~link::status::kHeatFractionBits) |
                              (fractionBit & link::status::kHeatFractionBits));
}

uint8_t SafetyLimitsForCriteria(uint8_t panelOptions, uint8_t dualMode) {
  const bool safety = (panelOptions & link::status::kSafetyParameters) != 0;
  const bool time = (dualMode & link::status::kTimeCriterion) != 0;
  const bool temperature = (dualMode & link::status::kTemperatureCriterion) != 0;
  const bool moisture = (dualMode & link::status::kMoistureCriterion) != 0;
  // Both limits are dropped first, so one left from earlier criteria does not survive a change.
  // With the safety parameters enabled, time and temperature together bring back both, and no
  // criterion at all brings back neither.
  uint8_t options = panelOptions & ~(link::status::kMaximumTimeLimit |
                                     link::status::kMaximumGrainTemperatureLimit);
  if (safety && temperature) options |= link::status::kMaximumTimeLimit;
  if (safety && (time || moisture)) options |= link::status::kMaximumGrainTemperatureLimit;
  return options;
}

unsigned CriteriaExplanationText(uint8_t dualMode) {
  const bool time = (dualMode & link::status::kTimeCriterion) != 0;
  const bool temperature = (dualMode & link::status::kTemperatureCriterion) != 0;
  // The combination is tested before the single criteria, which would otherwise hide it. Moisture
  // counts just when neither time nor temperature is set.
  if (time && temperature) return kTextTimeAndTemperature;
  if (temperature) return kTextTemperatureOnly;
  if (time) return kTextTimeOnly;
  if (dualMode & link::status::kMoistureCriterion) return kTextMoisture;
  return kTextNoCriterion;
}

StepResult StepBracket(Brackets& b, BracketColumn column, BracketPair pair, int direction,
                       int scheme) {
  // A reference into the caller's brackets, so the step at the end changes them directly.
  int& value = column == BracketColumn::kMoisture
                   ? (pair == BracketPair::kOuter ? b.outerMoisture : b.innerMoisture)
                   : (pair == BracketPair::kOuter ? b.outerSpeed : b.innerSpeed);
  const Range range = RangeOf(column, pair, scheme);
  // The range is checked before the order, which decides the answer when both forbid the step. In
  // scheme 4, INC on an inner moisture bracket of 6 reports kAtLimit even if the outer one is also
  // 6; at 5 and 5 it reports kRefused. A value already beyond one end can still be stepped back
  // towards the range.
  if (direction > 0 ? value >= range.maximum : value <= range.minimum) return StepResult::kAtLimit;
  if (!KeepsOrder(b, column, pair, direction)) return StepResult::kRefused;
  value += direction > 0 ? 1 : -1;
  return StepResult::kStepped;
}

Brackets DefaultBrackets(int scheme) {
  if (scheme == kMoistureFiveSpeed) return {6, 3, 6, 3};
  return {3, 1, 6, 3};
}

}  // namespace kelvor::rules::drying
