/*
 * Builds the constant table that tells the status decoder what to do with each value of a frame.
 * Every row goes through one helper, which joins the row's own repaint bits and rule with what the
 * request table and the dialogs' rows say about that offset; a second helper adds a fan/heater
 * count range on top. The decoder builds its plan from this table once, on the first frame, and
 * then refers to values by their row index. Row order therefore carries meaning: a lower index has
 * to mean a lower offset, and rows must not overlap.
 */
#include "panel/model/link/status_layout.h"

#include <array>

#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_offsets.h"

namespace kelvor::link {
namespace {

// Short names for single repaint bits, so that a row can combine several with | and still fit on
// one line. The decoder adds a row's mask to the frame's repaint request when the bytes of that
// value have changed. The kSelectedSpeed row is different: its rule returns before the mask is
// looked at and sets its own repaint bits, so bits written in that row would have no effect.
constexpr uint32_t DP = kRepaintDryerPicture;
constexpr uint32_t RB = kRepaintRightStatusBar;
// In a plain row this bit repaints the plenum window on every change, whatever the fan/heater
// count. Rows made with Plenum() leave it out, because there the decoder adds the bit itself after
// checking the count.
constexpr uint32_t PW = kRepaintPlenum;
constexpr uint32_t GM = kRepaintGrainMoisture;
constexpr uint32_t US = kRepaintUnloadStatus;
constexpr uint32_t BD = kRepaintBatchDrying;
constexpr uint32_t SW = kRepaintSetupWindow;
constexpr uint32_t SC = kRepaintStatusChart;
constexpr uint32_t AC = kRepaintAutoStartConfig;
constexpr uint32_t TW = kRepaintTimerWindow;
constexpr uint32_t TP = kRepaintTempWindow;
// Carried by the rows of the control state and the dual mode, whose rules also work out again
// whether the moisture button is marked disabled.
constexpr uint32_t MISC = kRepaintMoistureButton;

using namespace status;
using R = StatusRule;

// The request table is consulted when this table is built, so each value names the request
// that its echo confirms without a second list to keep in step; the live dialogs' rows add the
// bits of the dialogs that show it.
StatusValue V(uint16_t offset, uint8_t width, uint32_t repaint = 0, R rule = R::kNone) {
  // Looked up by the value's first byte only, so a request is tied to a wider value through the
  // offset where its row starts. The result is also the index of the request's pending flag in the
  // decoder.
  const uint8_t request = RequestConfirmedAt(offset);
  // kNoRequest is a marker and not an index, so it has to be tested before the request table is
  // read.
  const Confirmation confirmation =
      request == kNoRequest ? Confirmation::kNone : ChangeRequestTable()[request].confirmation;
  // Dialog bits share the 32-bit mask with the window bits, so a row written with repaint 0 can
  // still cause a repaint when a dialog shows the value.
  repaint |= DialogsWatching(offset, width);
  // The order follows the fields of StatusValue. The two plenum counts are left at
  // kAnyFanHeaterCount, which makes the decoder skip the count check for this row.
  return {offset, width, repaint, rule, request, static_cast<uint8_t>(confirmation)};
}
// A plenum value that the plenum window shows only for some fan/heater counts.
StatusValue Plenum(uint16_t offset, uint32_t repaint, uint8_t fromCount, uint8_t toCount) {
  // The range limits only the plenum window; bits passed in repaint act on every change. For
  // example, the setpoint row with TP and range 3 to 3 always repaints the temperature window, but
  // the plenum window only at count index 3.
  StatusValue v = V(offset, 2, repaint);
  // Both ends are inclusive, and 0 is a real lower bound, which is why the "no range" marker is
  // 0xFF. With count index 2, a temperature row with range 2 to 4 repaints the plenum and one with
  // range 3 to 4 does not. The count comes from the image, where the walk in offset order has
  // already stored this frame's count byte.
  v.plenumFromCount = fromCount;
  v.plenumToCount = toCount;
  return v;
}

// Six single bytes, one per fan/heater (#6 at the lowest offset).
#define SIX(first, repaint)                                                 \
  V(first, 1, repaint), V(first + 1, 1, repaint), V(first + 2, 1, repaint), \
      V(first + 3, 1, repaint), V(first + 4, 1, repaint), V(first + 5, 1, repaint)
// Six 16-bit values, one per fan/heater.
#define SIX_WORDS(first, repaint)                                           \
  V(first, 2, repaint), V(first + 2, 2, repaint), V(first + 4, 2, repaint), \
      V(first + 6, 2, repaint), V(first + 8, 2, repaint), V(first + 10, 2, repaint)

// Values no screen reads keep their bare offsets.
const std::array kLayout = {
    V(kFanHeaterCountIndex, 1, PW),
    V(kModuleCountIndex, 1),
    V(kFuelIndex, 1),
    V(kLoadSystemIndex, 1),
    V(kDryerLengthIndex, 1),
    V(kDryingMode, 1, BD | SW, R::kDryingMode),
    V(kHeatTimerValue, 2, BD, R::kFrozenTimer),
    V(kHeatTimerSetpoint, 2, BD),
    V(kHeatTimerState, 1, BD),
    V(kCoolTimerValue, 2, BD, R::kFrozenTimer),
    V(kCoolTimerSetpoint, 2, BD),
    V(kCoolTimerState, 1, BD),
    V(kUnloadTimerValue, 2, BD, R::kFrozenTimer),
    V(kUnloadTimerSetpoint, 2, BD),
    V(kUnloadTimerState, 1, BD),
    V(kOutOfGrainTimerValue, 2, RB, R::kOutOfGrainValue),
    V(kOutOfGrainTimerSetpoint, 2, TW),
    V(kOutOfGrainTimerState, 1, RB),
    V(kLoadStartupDelayValue, 2),
    V(kLoadStartupDelaySetpoint, 2, TW),
    V(kUnloadCleanoutDelayValue, 2, RB),
    V(kUnloadCleanoutDelaySetpoint, 2, TW),
    V(kUnloadCleanoutDelayState, 1, RB),
    V(kFanDelayValue, 2),
    V(kFanDelaySetpoint, 2, TW),
    V(kMeteringRollOptions, 1, DP),
    V(kPlenumTemperatureManager, 1),
    V(51, 1),
    V(kLearningPeriodMinutes, 1, DP | RB),
    V(kMeteringRollMotion, 1, TW, R::kLoadCycle),
    V(PerFanHeater(kPlenumSetpoints, 6, 2), 2, TP),
    V(PerFanHeater(kPlenumSetpoints, 5, 2), 2, TP),
    Plenum(PerFanHeater(kPlenumSetpoints, 4, 2), TP, 3, 3),
    V(PerFanHeater(kPlenumSetpoints, 3, 2), 2, PW | TP),
    V(PerFanHeater(kPlenumSetpoints, 2, 2), 2, PW | TP),
    V(PerFanHeater(kPlenumSetpoints, 1, 2), 2, PW | TP),
    V(PerFanHeater(kPlenumTemperatures, 6, 2), 2, PW),
    V(PerFanHeater(kPlenumTemperatures, 5, 2), 2, PW),
    Plenum(PerFanHeater(kPlenumTemperatures, 4, 2), 0, 3, 4),
    Plenum(PerFanHeater(kPlenumTemperatures, 3, 2), 0, 2, 4),
    Plenum(PerFanHeater(kPlenumTemperatures, 2, 2), 0, 1, 4),
    Plenum(PerFanHeater(kPlenumTemperatures, 1, 2), 0, 0, 4),
    V(83, 2),
    V(85, 2),
    V(87, 2),
    V(kDryerGrainTemperature3, 2, GM | US),
    V(kDryerGrainTemperature2, 2, GM | US),
    V(kDryerGrainTemperature1, 2, GM | US),
    SIX(kBurnerDifferentials, 0),
    SIX(kBurnerModes, 0),
    V(113, 1, RB),
    V(114, 1, RB),
    V(115, 1, RB),
    V(116, 1, RB),
    V(117, 1, RB),
    V(kAlarmFlags, 1, RB),
    SIX(kBurnerStates, PW),
    SIX(kFanHeaterStates, PW),
    SIX(137, PW),
    SIX(kFanHeaterFlags, PW),
    V(kGrainTemperatureSetpoint, 2, GM | TP),
    V(kGrainHighSetpoint, 2, DP | TP),
    V(kGrainLowSetpoint, 2, DP | TP),
    V(kMeteringRollSpeedSelection, 1, US),
    V(kMeteringRollHighSpeed, 1, US),
    V(kMeteringRollMediumSpeed, 1, US),
    V(kMeteringRollLowSpeed, 1, US),
    V(kSelectedSpeed, 4, 0, R::kSelectedSpeed),  // selected speed byte and the knob speeds
    V(kBphMultiplier, 1),
    // Total bushels: each byte by itself.
    V(kTotalBushels, 1),
    V(kTotalBushels + 1, 1),
    V(kTotalBushels + 2, 1),
    V(kTotalBushels + 3, 1),
    V(kTowerIndicator, 1, DP),
    V(kTowerArrow, 1, DP),
    V(kMotionByteA, 1, BD | RB | SC),
    V(kMotionByteB, 1, RB | SC),  // the auto-start chart's unloading state
    V(kCapacity, 2),
    V(175, 2),
    V(kLightOutputsShorted, 2),
    V(kControlState, 1, GM | MISC | TW, R::kControlState),
    V(kSwitchInputs, 1),
    V(kSwitchInputs + 1, 1),
    V(kSwitchInputs + 2, 1),
    V(kMeterRollByte, 1),
    V(kGrainTemperatureSensorSelection, 1, GM | US),
    V(kWarningId, 2, 0, R::kWarningPair),                  // warning id, warning node id
    V(kMoistureControl, 1, GM | BD, R::kMoistureControl),  // BD: the averaging words
    V(kDryerState, 1, RB, R::kDryerState),
    V(kDischargedMoisture, 2, GM),
    V(kIncomingMoisture, 2, GM),
    V(kDischargedGrainTemperature, 2, GM),
    V(kIncomingGrainTemperature, 2, GM),
    V(kUnloadRate, 2, US),
    V(kMoistureSetpoint, 2, AC | GM),
    V(kDischargeMode, 1),
    V(kLongTermStatus, 1),
    V(203, 1),
    V(kMaximumUnloadRate, 2),
    V(kMinimumUnloadRate, 2),
    V(216, 2),
    V(218, 2),
    V(kDischargeSubState, 1, DP),
    V(kBatchCounter, 2, BD),
    V(kMeteringRollSpeedTenths, 1, DP),
    V(kDryingCriteria, 1),
    V(kDryerFamily, 1, PW),
    V(kMoistureBrackets, 1),
    V(kMoistureBrackets + 1, 1),
    V(kMoistureBrackets + 2, 1),
    V(kMoistureBrackets + 3, 1),
    V(kAlternativeMediumSpeed, 1),
    V(kDryMoistureOffset, 2),
    V(kWetMoistureOffset, 2),
    V(kMeterRollMaximumOutput, 1),
    V(kMeterRollMinimumOutput, 1),
    V(kCalibrationCommand, 1, 0, R::kClearTotal),
    V(kLightOutputsActivated, 2),
    V(kDryTemperatureOffset, 2),
    V(kWetTemperatureOffset, 2),
    V(kMeteringRollSpeed, 1, DP),
    V(kWatchdogSetting, 1, SW),
    V(kFirstBatchPercentage, 2, BD | DP),
    V(kSecondBatchPercentage, 2, DP),
    V(251, 1, DP),
    V(kLowHeatTimerValue, 2, BD, R::kFrozenTimer),
    V(kLowHeatTimerSetpoint, 2, BD),
    V(kLowHeatTimerState, 1, BD),
    V(kDualMode, 1, BD | MISC, R::kDualMode),
    V(kPlenum2LowSetpoint, 2, TP),
    V(kPlenumLowSetpoint, 2, TP),
    V(262, 2, BD | DP),
    V(264, 2, BD | DP),
    V(kPanelOptions, 1, 0, R::kPanelOptions),
    V(kCountdownTime, 2),
    V(kCoolDownTimerSetpoint, 2, TW),
    V(kStopState, 1, RB),
    V(272, 2),
    V(kMaximumBatchTime, 2),
    V(kMaximumGrainTemperature, 2),
    V(kAutoStartState, 1),
    V(kAutoStartOptions, 1, DP | GM, R::kAutoStartOptions),
    V(kAutoStartMoisture, 2, AC),
    V(283, 2, AC),
    V(kAutoStartGrain, 1),
    V(kMoistureSensorSelection, 1),
    V(288, 1),
    V(kDataLoggerSwitch, 1),
    V(kAutoCenteringTimer, 2, RB),
    V(kSamplerState, 1),
    V(kSamplerOptions, 1),
    // Auto-start chart: start offsets #6..#1, end offsets #6..#1, times.
    SIX_WORDS(kAutoStartStartOffsets, 0),
    SIX_WORDS(kAutoStartEndOffsets, 0),
    V(kAutoStartTotalTime, 2),
    V(kAutoStartRemainingTime, 2),
    V(kAutoStartUnloadingStart, 2),
    V(324, 1),
    V(325, 1),
    V(326, 1),
    V(327, 1),
    V(328, 1),
};

#undef SIX
#undef SIX_WORDS

}  // namespace

// The span points at the table itself, which lives as long as the program, so nothing is copied.
// The table is filled during static initialisation, so code that runs in another unit's static
// initialisers must not rely on it. The decoder keeps row indexes in a uint8_t and reserves 255
// for bytes without a value, so the table has to stay at 255 rows or fewer.
std::span<const StatusValue> StatusLayout() {
  return kLayout;
}

}  // namespace kelvor::link
