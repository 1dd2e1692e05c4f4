// The change requests in the order the frame builder takes them: code, item size, where the
// data comes from and how the dryer's echo confirms it.
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_offsets.h"

namespace kelvor::link {
namespace {

using namespace status;
using C = Confirmation;
constexpr DataSource kOut = DataSource::kOutgoing;
constexpr DataSource kHeld = DataSource::kHeld;

constexpr ChangeRequestEntry Out(uint16_t code, uint8_t bytes, C confirmation,
                                 uint32_t repaintWhilePending = 0) {
  return {code, bytes, kOut, code, confirmation, false, repaintWhilePending};
}

constexpr std::array<ChangeRequestEntry, kChangeRequestCount> kTable = {{
    Out(kFanHeaterCountIndex, 1, C::kSameFrame),
    Out(kModuleCountIndex, 1, C::kSameFrame),
    Out(kFuelIndex, 1, C::kSameFrame),
    Out(kLoadSystemIndex, 1, C::kSameFrame),
    Out(kDryerLengthIndex, 1, C::kSameFrame),
    Out(kDryingMode, 1, C::kSameFrame),
    Out(kHeatTimerSetpoint, 2, C::kSameFrame),
    Out(kHeatTimerValue, 2, C::kRestart),  // heat timer restart
    Out(kLowHeatTimerSetpoint, 2, C::kSameFrame),
    Out(kLowHeatTimerValue, 2, C::kRestart),  // low heat timer restart
    Out(kCoolTimerSetpoint, 2, C::kSameFrame),
    Out(kCoolTimerValue, 2, C::kRestart),  // cool timer restart
    Out(kUnloadTimerSetpoint, 2, C::kSameFrame),
    Out(kUnloadTimerValue, 2, C::kRestart),  // unload timer restart
    Out(kOutOfGrainTimerSetpoint, 2, C::kSameFrame),
    Out(kLoadStartupDelaySetpoint, 2, C::kSameFrame),
    Out(kUnloadCleanoutDelaySetpoint, 2, C::kSameFrame),
    Out(kFanDelaySetpoint, 2, C::kSameFrame),
    Out(kMeteringRollOptions, 1, C::kSameFrame),
    Out(kPlenumTemperatureManager, 1, C::kSameFrame),
    {kPanelClock, 5, kOut, kPanelClock, C::kOneShot, true, 0},  // panel clock
    // The board echoes plenum setpoints one frame late.
    Out(PerFanHeater(kPlenumSetpoints, 6, 2), 2, C::kNextFrame),  // plenum setpoint #6
    Out(PerFanHeater(kPlenumSetpoints, 5, 2), 2, C::kNextFrame),
    Out(PerFanHeater(kPlenumSetpoints, 4, 2), 2, C::kNextFrame),
    Out(PerFanHeater(kPlenumSetpoints, 3, 2), 2, C::kNextFrame),
    Out(PerFanHeater(kPlenumSetpoints, 2, 2), 2, C::kNextFrame),
    Out(PerFanHeater(kPlenumSetpoints, 1, 2), 2, C::kNextFrame),   // plenum setpoint #1
    Out(PerFanHeater(kBurnerDifferentials, 6), 1, C::kSameFrame),  // burner differential #6
    Out(PerFanHeater(kBurnerDifferentials, 5), 1, C::kSameFrame),
    Out(PerFanHeater(kBurnerDifferentials, 4), 1, C::kSameFrame),
    Out(PerFanHeater(kBurnerDifferentials, 3), 1, C::kSameFrame),
    Out(PerFanHeater(kBurnerDifferentials, 2), 1, C::kSameFrame),
    Out(PerFanHeater(kBurnerDifferentials, 1), 1, C::kSameFrame),  // burner differential #1
    Out(PerFanHeater(kBurnerModes, 6), 1, C::kSameFrame),          // burner mode #6
    Out(PerFanHeater(kBurnerModes, 5), 1, C::kSameFrame),
    Out(PerFanHeater(kBurnerModes, 4), 1, C::kSameFrame),
    Out(PerFanHeater(kBurnerModes, 3), 1, C::kSameFrame),
    Out(PerFanHeater(kBurnerModes, 2), 1, C::kSameFrame),
    Out(PerFanHeater(kBurnerModes, 1), 1, C::kSameFrame),  // burner mode #1
    Out(kGrainTemperatureSetpoint, 2, C::kNextFrame, kRepaintGrainMoisture),
    // The grain keypads' other two setpoints are echoed as late as the grain setpoint.
    Out(kGrainHighSetpoint, 2, C::kNextFrame),
    Out(kGrainLowSetpoint, 2, C::kNextFrame),
    Out(kSelectedSpeed, 1, C::kSelectedSpeed),
    Out(kMeteringRollHighSpeed, 1, C::kOnChange),
    Out(kMeteringRollMediumSpeed, 1, C::kOnChange),
    Out(kMeteringRollLowSpeed, 1, C::kOnChange),
    // The working selected speed with the dryer's three speeds, as the screen raised them.
    {kSelectedSpeed, 4, kHeld, kHeldStatusSpeedBlock, C::kHeldEcho, false,
     0},  // status speed block
    {kKnobMediumSpeed, 1, kHeld, kHeldAlternativeMedium, C::kHeldEcho, false,
     0},  // alternative medium

    Out(kBphMultiplier, 1, C::kSameFrame),
    Out(kMoistureControl, 1, C::kSameFrame),
    // The speeds the meter roll speed dialog opened with, until the knob speeds are back at them.
    {kKnobHighSpeed, 3, kHeld, kHeldOpeningSpeeds, C::kOpeningSpeeds, false, 0},  // opening speeds
    Out(kSelectedSpeed, 4, C::kSpeedBlock),                                       // speed block
    Out(kMoistureSetpoint, 2, C::kSameFrame),
    Out(kMaximumUnloadRate, 2, C::kSameFrame),
    Out(kMinimumUnloadRate, 2, C::kSameFrame),
    Out(kBatchCounter, 2, C::kSameFrame),
    Out(kDryingCriteria, 1, C::kSameFrame),
    Out(kMoistureBrackets, 1, C::kSameFrame),
    Out(kMoistureBrackets + 1, 1, C::kSameFrame),
    Out(kMoistureBrackets + 2, 1, C::kSameFrame),
    Out(kMoistureBrackets + 3, 1, C::kSameFrame),
    Out(kDryMoistureOffset, 2, C::kSameFrame),
    Out(kWetMoistureOffset, 2, C::kSameFrame),
    Out(kMeterRollMaximumOutput, 1, C::kSameFrame),
    Out(kMeterRollMinimumOutput, 1, C::kSameFrame),
    Out(kCalibrationCommand, 1, C::kSameFrame),
    Out(kDryTemperatureOffset, 2, C::kSameFrame),
    Out(kWetTemperatureOffset, 2, C::kSameFrame),
    Out(kDualMode, 1, C::kSameFrame),  // dual-mode byte
    Out(kPlenum2LowSetpoint, 2, C::kNextFrame),
    Out(kPlenumLowSetpoint, 2, C::kNextFrame),
    Out(kPanelOptions, 1, C::kOneShotOrEcho,
        RepaintBitOf(DialogId::kContinuousFlowSetup) | RepaintBitOf(DialogId::kStagedBatchSetup)),
    Out(kCoolDownTimerSetpoint, 2, C::kSameFrame),
    Out(kMaximumBatchTime, 2, C::kSameFrame, RepaintBitOf(DialogId::kStagedBatchSetup)),
    Out(kMaximumGrainTemperature, 2, C::kSameFrame),
    Out(kAutoStartState, 1, C::kMasked),
    Out(kAutoStartMoisture, 2, C::kSameFrame),
    {kAutoStartGrain, 1, kOut, kAutoStartGrain, C::kSameFrame, true, 0},  // auto-start grain
    Out(kDataLoggerSwitch, 1, C::kNextFrame),
    Out(kSamplerOptions, 1, C::kSameFrame),
}};

constexpr bool ConfirmedAtItsValue(Confirmation c) {
  switch (c) {
    case C::kSameFrame:
    case C::kNextFrame:
    case C::kOnChange:
    case C::kRestart:
    case C::kMasked:
    case C::kOneShotOrEcho:
      return true;
    default:
      return false;
  }
}

constexpr std::array<uint8_t, kStatusFrameLength> kConfirmedAt = [] {
  std::array<uint8_t, kStatusFrameLength> at{};
  for (auto& id : at) id = kNoRequest;
  for (size_t id = 0; id < kTable.size(); ++id) {
    if (ConfirmedAtItsValue(kTable[id].confirmation))
      at[kTable[id].code] = static_cast<uint8_t>(id);
  }
  return at;
}();

}  // namespace

uint8_t RequestConfirmedAt(size_t offset) {
  return offset < kConfirmedAt.size() ? kConfirmedAt[offset] : kNoRequest;
}

const std::array<ChangeRequestEntry, kChangeRequestCount>& ChangeRequestTable() {
  return kTable;
}

}  // namespace kelvor::link
