/*
 * Turns raw status bytes into decisions for the speed dialog, touching no shared state, so each
 * result depends only on its arguments. One part moves the selection, one fills a paint plan, and
 * two small calculations derive the outer speeds from the medium one. Plan fields that no branch
 * sets keep their defaults, which leave those controls as they are.
 */
#include "panel/setpoints/meter_roll_speed_rules.h"

#include <algorithm>

#include "panel/model/link/status_bits.h"

namespace kelvor::setpoints {
namespace {

constexpr unsigned kTextSingleSpeedMode = 347;
constexpr unsigned kTextTwoSpeedMode = 354;
constexpr unsigned kTextTrackingMode = 348;
constexpr uint8_t kStagedBatchBit = 0x01;

}  // namespace

int NextSelectedSpeed(uint8_t moistureControl, uint8_t controlState, int selected) {
  // Judged on the low 6 bits: bits 6 and 7 are not part of the scheme.
  if ((moistureControl & link::status::kSchemeAndOptionBits) != 1) return selected;
  if (controlState & link::status::kUnloadSwitchOneSpeed) return main_screen::kMediumSpeed;
  // Single speed leaves only high to pick; with two speeds the selection swaps, low to high and
  // high to low.
  if ((moistureControl & link::status::kSingleSpeed) || selected == main_screen::kLowSpeed) {
    return main_screen::kHighSpeed;
  }
  if (selected == main_screen::kHighSpeed) return main_screen::kLowSpeed;
  return selected;
}

SpeedPaintPlan PlanSpeedPaint(uint8_t moistureControl, uint8_t dryingMode,
                              uint8_t learningPeriodMinutes) {
  using main_screen::MeterRollView;
  const uint8_t scheme = moistureControl & link::status::kControlSchemeBits;
  const bool choices = moistureControl & link::status::kAutomaticControl;
  SpeedPaintPlan plan;
  if (scheme == 3 && choices) {
    plan.view = MeterRollView::kAutomatic;
    plan.flag = learningPeriodMinutes == 0;
  } else if ((scheme == 3 || scheme == 1) && !choices) {
    plan.view = MeterRollView::kMediumBar;
    plan.choices = ChoicesShown::kHidden;
  } else if (scheme == 1) {
    plan.choices = ChoicesShown::kShown;
    const bool single = moistureControl & link::status::kSingleSpeed;
    plan.view = single ? MeterRollView::kHighBar : MeterRollView::kLowAndHigh;
    plan.modeText = single ? kTextSingleSpeedMode : kTextTwoSpeedMode;
    plan.firstChoicePressed = single;
  } else if (scheme == 2) {
    plan.tracking = moistureControl & link::status::kSpeedTracking;
    plan.firstChoicePressed = plan.tracking;
    plan.view = MeterRollView::kThreeBars;
    plan.flag = plan.tracking;
    // The button switches the tracking here; the single speed it names in scheme 1 is no choice.
    plan.modeText = kTextTrackingMode;
  } else if (scheme == 4 || scheme == 5 || (dryingMode & kStagedBatchBit)) {
    // Schemes 1 to 3 are handled above, so the staged batch bit matters only outside schemes 1 to
    // 5.
    plan.view = MeterRollView::kMediumBar;
    plan.choices = ChoicesShown::kHidden;
  }
  return plan;
}

int TrackingHigh(int medium) {
  // Integer division drops the fraction: medium 50 gives 5750 / 100 = 57, while 88 gives 101 and
  // is cut to 100.
  return std::min(medium * 115 / 100, 100);
}
int TrackingLow(int medium) {
  return std::min(medium * 85 / 100, 100);
}

}  // namespace kelvor::setpoints
