#pragma once
// The decisions of the meter roll speed setpoints dialog, as plain functions of the status bytes:
// which speed SELECT picks, and what the dialog shows for each control scheme.

#include <cstdint>
#include <optional>

#include "panel/model/link/status_bits.h"
#include "panel/setpoints/meter_roll_bars.h"

namespace kelvor::setpoints {

// The speed SELECT leaves selected (0 low, 1 medium, 2 high): it acts only in control scheme 1.
int NextSelectedSpeed(uint8_t moistureControl, uint8_t controlState, int selected);

enum class ChoicesShown { kKeep, kShown, kHidden };  // 1221, 1222, 1049 and group 1226

struct SpeedPaintPlan {
  main_screen::MeterRollView view = main_screen::MeterRollView::kNone;
  bool flag = false;
  ChoicesShown choices = ChoicesShown::kKeep;
  std::optional<bool> firstChoicePressed;  // 1221 pressed (1222 the other way); nullopt: as is
  std::optional<unsigned> modeText;        // text of the mode button 1049
  bool tracking = false;                   // high and low follow the medium speed +/-15 %
};

SpeedPaintPlan PlanSpeedPaint(uint8_t moistureControl, uint8_t dryingMode,
                              uint8_t learningPeriodMinutes);

// The high and low working speeds with tracking on: 115 % and 85 % of the medium, at most 100.
int TrackingHigh(int medium);
int TrackingLow(int medium);

}  // namespace kelvor::setpoints
