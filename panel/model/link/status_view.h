/*
 * Turns the status image into named answers: each public method pairs an offset from
 * status_offsets.h, and for flags a mask from status_bits.h, with one of a few readers. Single
 * bytes and flags go through the private Byte() and Has(), whole-degree temperatures through
 * Signed(), and the remaining 16-bit values and timers straight to the image's own readers. The
 * byte order is chosen value by value, so a new method must take it from the frame's rules and not
 * from its neighbour. The view keeps no state besides its reference to the image, so calls need no
 * order, and values from two calls can belong to different moments.
 */
#pragma once
// The status image read in the dryer's words. Every call reads the live image again, so a view
// may be kept; it never writes. Temperatures are whole deg F as the board sends them; the
// screens convert them for SI units.

#include <cstddef>
#include <cstdint>

#include "panel/model/link/shared_bytes.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"

namespace kelvor::link {

class StatusView {
 public:
  // Binds a reference and copies nothing, so the image must outlive the view; a temporary would
  // leave every later call reading a dead object.
  explicit StatusView(const SharedBytes& image) : image_(image) {}

  // ---- The dryer's build ----
  uint8_t FanHeaterCountIndex() const { return Byte(status::kFanHeaterCountIndex); }
  // An index, not a count: 0 stands for one module and 2 for three. Adding one works here but not
  // for the fan/heater index above, where 4 stands for six.
  uint8_t ModuleCountIndex() const { return Byte(status::kModuleCountIndex); }
  uint8_t FuelIndex() const { return Byte(status::kFuelIndex); }
  uint8_t LoadSystemIndex() const { return Byte(status::kLoadSystemIndex); }
  uint8_t DryerLengthIndex() const { return Byte(status::kDryerLengthIndex); }
  uint8_t DryerFamily() const { return Byte(status::kDryerFamily); }
  bool FamilyDescribedByModel() const {
    // The same bit sets the scale of UnloadRate(): a raw 125 means 1.25 when it is set and 12.5
    // when it is clear.
    return Has(status::kDryerFamily, status::kFamilyDescribedByModel);
  }
  uint8_t MeterRollByte() const { return Byte(status::kMeterRollByte); }
  bool FourInchRolls() const { return Has(status::kMeterRollByte, status::kFourInchRolls); }
  bool DataLoggerFitted() const { return Has(status::kMeterRollByte, status::kDataLoggerFitted); }
  // Shares its byte with AutoStartActive(), so that byte has to be tested bit by bit and not
  // compared as a whole.
  bool GrainInverter() const { return Has(status::kAutoStartState, status::kGrainInverter); }
  bool CycledSampler() const { return Has(status::kSamplerOptions, status::kCycledSampler); }

  // ---- Drying mode and criteria ----
  uint8_t DryingMode() const { return Byte(status::kDryingMode); }
  // Compares the whole byte, so exactly 1 means staged batch; 0 is continuous flow, and a value
  // outside the two also reads as not staged.
  bool StagedBatch() const { return DryingMode() == 1; }
  // The raw byte behind the next three flags, for callers that need it whole.
  uint8_t DualModeByte() const { return Byte(status::kDualMode); }
  bool DualPlenumMode() const { return Has(status::kDualMode, status::kDualPlenumMode); }
  bool BatchOnHold() const { return Has(status::kDualMode, status::kBatchOnHold); }
  bool BatchMoistureCriterion() const { return Has(status::kDualMode, status::kMoistureCriterion); }
  uint8_t MoistureControl() const { return Byte(status::kMoistureControl); }
  // Masks off the automatic flag in bit 7, so 0x83 gives scheme 3 here while AutomaticControl() is
  // true.
  int ControlScheme() const { return MoistureControl() & status::kControlSchemeBits; }
  bool AutomaticControl() const { return Has(status::kMoistureControl, status::kAutomaticControl); }
  uint8_t DryingCriteria() const { return Byte(status::kDryingCriteria); }
  uint8_t PanelOptions() const { return Byte(status::kPanelOptions); }
  bool GraphView() const { return Has(status::kPanelOptions, status::kGraphView); }
  uint8_t PlenumTemperatureManager() const { return Byte(status::kPlenumTemperatureManager); }

  // ---- Batch timers: `value`, a minutes byte then a seconds byte ----
  struct Timer {
    uint8_t minutes;
    uint8_t seconds;
  };
  // Pass the offset of a minutes byte, either a timer's value or its setpoint. For the heat timer,
  // 9 reads bytes 9 and 10, and 11 reads bytes 11 and 12; offset 13 is the state byte and belongs
  // to TimerRunning().
  Timer TimerAt(size_t value) const { return {Byte(value), Byte(value + 1)}; }
  uint32_t TimerSeconds(size_t value) const { return image_.MinutesSeconds(value); }
  // `state`: the timer's state byte.
  bool TimerRunning(size_t state) const { return Has(state, status::kTimerRunning); }
  bool HeatTimerRunning() const { return Has(status::kHeatTimerState, status::kTimerRunning); }
  bool LowHeatTimerRunning() const {
    return Has(status::kLowHeatTimerState, status::kTimerRunning);
  }

  // ---- What the dryer is doing ----
  uint8_t MotionByteA() const { return Byte(status::kMotionByteA); }
  uint8_t MotionByteB() const { return Byte(status::kMotionByteB); }
  uint8_t TowerIndicator() const { return Byte(status::kTowerIndicator); }
  uint8_t TowerArrow() const { return Byte(status::kTowerArrow); }
  uint8_t SamplerOptions() const { return Byte(status::kSamplerOptions); }
  uint8_t SamplerState() const { return Byte(status::kSamplerState); }
  // Set means stopped, the opposite sense to the running flags around it.
  bool TopConveyorStopped() const { return Has(status::kMotionByteA, status::kTopConveyorStopped); }
  bool UnloadingRunning() const { return Has(status::kMotionByteB, status::kUnloadingRunning); }
  uint8_t DryerState() const { return Byte(status::kDryerState); }
  bool DryerRunning() const { return Has(status::kDryerState, status::kDryerRunning); }
  bool GrainShutdown() const { return Has(status::kDryerState, status::kGrainShutdown); }
  bool ShutdownCountingDown() const {
    return Has(status::kDryerState, status::kShutdownCountingDown);
  }
  bool AlarmActive() const { return Has(status::kAlarmFlags, status::kAlarmActive); }
  // Tests against a group of bits: one of them set is enough.
  bool ShutDown() const { return (Byte(status::kStopState) & status::kShutDownBits) != 0; }
  bool AutoCentering() const { return Has(status::kDryingCriteria, status::kAutoCentering); }
  // One 16-bit number, low byte first, unlike the batch timers with their separate minutes and
  // seconds bytes, so TimerAt() does not fit it.
  uint16_t AutoCenteringTimer() const { return image_.U16LowFirst(status::kAutoCenteringTimer); }
  bool GrainBelowSetpointWatched() const {
    return Has(status::kDryingCriteria, status::kGrainBelowSetpointWatched);
  }
  uint8_t LearningPeriodMinutes() const { return Byte(status::kLearningPeriodMinutes); }
  uint8_t ControlState() const { return Byte(status::kControlState); }
  // Answers from the unload switch's one-speed bit, in the same control byte as the two-speed bit
  // that LearningPeriodActive() tests.
  bool MediumSpeedForced() const {
    return Has(status::kControlState, status::kUnloadSwitchOneSpeed);
  }
  bool LoadSwitchOn() const { return Has(status::kControlState, status::kLoadSwitchOn); }
  // Needs both a period above zero minutes and the two-speed bit of the unload switch. A period of
  // 0 therefore reads as inactive whatever the switch says.
  bool LearningPeriodActive() const {
    return Byte(status::kLearningPeriodMinutes) > 0 &&
           Has(status::kControlState, status::kUnloadSwitchTwoSpeed);
  }
  uint8_t WarningId() const { return Byte(status::kWarningId); }
  uint8_t WarningNodeId() const { return Byte(status::kWarningNodeId); }
  // Either byte is enough, so a node with warning number 0 still counts as a warning.
  bool WarningPresent() const { return WarningNodeId() != 0 || WarningId() != 0; }
  uint8_t MeteringRollOptions() const { return Byte(status::kMeteringRollOptions); }
  bool MeterRollReversed() const {
    return Has(status::kMeteringRollOptions, status::kMeterRollReversed);
  }
  bool SensorShutdownSuspended() const {
    return Has(status::kMeteringRollOptions, status::kSensorShutdownSuspended);
  }
  bool DataLoggerOn() const { return Has(status::kDataLoggerSwitch, status::kDataLoggerOn); }

  // ---- Auto-start ----
  uint8_t AutoStartState() const { return Byte(status::kAutoStartState); }
  bool AutoStartActive() const { return Has(status::kAutoStartState, status::kAutoStartActive); }
  uint8_t AutoStartOptions() const { return Byte(status::kAutoStartOptions); }
  bool AutoStartAvailable() const {
    return Has(status::kAutoStartOptions, status::kAutoStartAvailable);
  }
  // Finished and active are bits of two different bytes, so neither can be derived by negating the
  // other.
  bool AutoStartFinished() const {
    return Has(status::kAutoStartOptions, status::kAutoStartFinished);
  }
  bool AutoStartLineShown() const {
    return Has(status::kAutoStartOptions, status::kAutoStartLineShown);
  }
  bool AutoStartStatusText() const {
    return Has(status::kAutoStartOptions, status::kAutoStartStatusText);
  }
  uint16_t AutoStartRemainingTime() const {
    return image_.U16LowFirst(status::kAutoStartRemainingTime);
  }
  uint16_t AutoStartMoisture() const { return image_.U16LowFirst(status::kAutoStartMoisture); }
  uint16_t AutoStartTotalTime() const { return image_.U16LowFirst(status::kAutoStartTotalTime); }
  // Fan/heater #n, 1..6.
  uint16_t AutoStartStartOffset(int n) const {
    // The width of 2 is essential: entries are two bytes apart, with #6 at 294 and #1 at 304. With
    // the default width of 1, #1 would come out at 299, in the middle of another entry.
    return image_.U16LowFirst(status::PerFanHeater(status::kAutoStartStartOffsets, n, 2));
  }
  uint16_t AutoStartEndOffset(int n) const {
    return image_.U16LowFirst(status::PerFanHeater(status::kAutoStartEndOffsets, n, 2));
  }
  uint16_t AutoStartUnloadingStart() const {
    return image_.U16LowFirst(status::kAutoStartUnloadingStart);
  }
  uint8_t AutoStartGrain() const { return Byte(status::kAutoStartGrain); }

  // ---- Temperatures and setpoints, whole deg F ----
  // Fan/heater #n, 1..6.
  int16_t PlenumSetpoint(int n) const {
    // #6 lies at 59 and #1 at 59 + 5 x 2 = 69. The number is not checked, so one outside 1..6
    // reads an unrelated part of the frame.
    return Signed(status::PerFanHeater(status::kPlenumSetpoints, n, 2));
  }
  int16_t PlenumTemperature(int n) const {
    return Signed(status::PerFanHeater(status::kPlenumTemperatures, n, 2));
  }
  int16_t PlenumLowSetpoint() const { return Signed(status::kPlenumLowSetpoint); }
  int16_t Plenum2LowSetpoint() const { return Signed(status::kPlenum2LowSetpoint); }
  int16_t GrainTemperatureSetpoint() const { return Signed(status::kGrainTemperatureSetpoint); }
  int16_t GrainHighSetpoint() const { return Signed(status::kGrainHighSetpoint); }
  int16_t GrainLowSetpoint() const { return Signed(status::kGrainLowSetpoint); }
  // Sensor #n, 1..3.
  int16_t DryerGrainTemperature(int n) const {
    // Sensors run downward in the frame like the fan/heaters: #1 at 93, #2 at 91, #3 at 89. The
    // number is not checked; 0 would wrap round to offset 95, the first burner differential.
    return Signed(status::kDryerGrainTemperature1 - 2 * static_cast<size_t>(n - 1));
  }
  bool GrainHighSetpointApplies() const {
    // A setting of the whole dryer that is kept in the flags of fan/heater #1, at offset 143 + 5 =
    // 148; the flags of the others are not consulted.
    return (FanHeaterFlags(1) & status::kGrainHighSetpointApplies) != 0;
  }
  uint8_t GrainTemperatureSensorSelection() const {
    return Byte(status::kGrainTemperatureSensorSelection);
  }

  // ---- Per fan/heater bytes, #n 1..6 ----
  uint8_t BurnerDifferential(int n) const { return PerFanHeater(status::kBurnerDifferentials, n); }
  uint8_t BurnerModeByte(int n) const { return PerFanHeater(status::kBurnerModes, n); }
  uint8_t BurnerState(int n) const { return PerFanHeater(status::kBurnerStates, n); }
  uint8_t FanHeaterState(int n) const { return PerFanHeater(status::kFanHeaterStates, n); }
  uint8_t FanHeaterFlags(int n) const { return PerFanHeater(status::kFanHeaterFlags, n); }
  bool AirSwitchTestingLocked() const {
    // Also a dryer-wide flag read from fan/heater #1 alone.
    return (FanHeaterFlags(1) & status::kAirSwitchTestingLocked) != 0;
  }

  // ---- Grain flow ----
  uint8_t BphMultiplier() const { return Byte(status::kBphMultiplier); }
  // Joins two low-first halves, the upper one shifted by 16. Both are widened to unsigned 32 bits
  // first, because an upper half of 0x8000 or more would not fit a signed int once shifted. Bytes
  // 10 0E 00 00 (hex) give 3600, which is one bushel.
  uint32_t TotalBushelSeconds() const {
    return static_cast<uint32_t>(image_.U16LowFirst(status::kTotalBushels)) |
           static_cast<uint32_t>(image_.U16LowFirst(status::kTotalBushels + 2)) << 16;
  }
  uint16_t MaximumUnloadRate() const { return image_.U16HighFirst(status::kMaximumUnloadRate); }
  uint16_t MinimumUnloadRate() const { return image_.U16HighFirst(status::kMinimumUnloadRate); }
  uint8_t MeteringRollSpeedSelection() const { return Byte(status::kMeteringRollSpeedSelection); }
  uint8_t MeteringRollHighSpeed() const { return Byte(status::kMeteringRollHighSpeed); }
  uint8_t MeteringRollMediumSpeed() const { return Byte(status::kMeteringRollMediumSpeed); }
  uint8_t MeteringRollLowSpeed() const { return Byte(status::kMeteringRollLowSpeed); }
  // Moistures in tenths of a percent, grain temperatures in tenths of a deg F.
  uint16_t MoistureSetpoint() const { return image_.U16HighFirst(status::kMoistureSetpoint); }
  uint16_t IncomingMoisture() const { return image_.U16HighFirst(status::kIncomingMoisture); }
  uint16_t DischargedMoisture() const { return image_.U16HighFirst(status::kDischargedMoisture); }
  // High byte first, so Signed() cannot be used here; the cast does the sign instead. Bytes FF CE
  // (hex) give -50, that is -5.0 deg F.
  int16_t IncomingGrainTemperatureTenths() const {
    return static_cast<int16_t>(image_.U16HighFirst(status::kIncomingGrainTemperature));
  }
  int16_t DischargedGrainTemperatureTenths() const {
    return static_cast<int16_t>(image_.U16HighFirst(status::kDischargedGrainTemperature));
  }
  uint16_t Capacity() const { return image_.U16HighFirst(status::kCapacity); }
  // Tenths, or hundredths on dryers described by model.
  uint16_t UnloadRate() const { return image_.U16HighFirst(status::kUnloadRate); }
  uint16_t FirstBatchPercentage() const {
    return image_.U16HighFirst(status::kFirstBatchPercentage);
  }
  uint16_t SecondBatchPercentage() const {
    return image_.U16HighFirst(status::kSecondBatchPercentage);
  }
  uint16_t BatchCounter() const { return image_.U16HighFirst(status::kBatchCounter); }
  uint8_t MeteringRollSpeed() const { return Byte(status::kMeteringRollSpeed); }
  uint8_t MeteringRollSpeedTenths() const { return Byte(status::kMeteringRollSpeedTenths); }
  uint8_t MeteringRollMotion() const { return Byte(status::kMeteringRollMotion); }
  uint8_t DischargeMode() const { return Byte(status::kDischargeMode); }
  uint8_t DischargeSubState() const { return Byte(status::kDischargeSubState); }
  uint8_t LongTermStatus() const { return Byte(status::kLongTermStatus); }
  uint8_t MeterRollMinimumOutput() const { return Byte(status::kMeterRollMinimumOutput); }
  uint8_t MeterRollMaximumOutput() const { return Byte(status::kMeterRollMaximumOutput); }

 private:
  uint8_t Byte(size_t offset) const { return image_.Get(offset); }
  // With a mask of several bits this is true when at least one is set, so it cannot test that all
  // of them are.
  bool Has(size_t offset, uint8_t bit) const { return (Byte(offset) & bit) != 0; }
  // For low-first values only. The cast restores the sign: bytes F6 FF (hex) are 65526 unsigned
  // and -10 as a temperature.
  int16_t Signed(size_t offset) const { return static_cast<int16_t>(image_.U16LowFirst(offset)); }
  // Returns the byte itself, not its offset, and suits arrays of one-byte entries. It hides the
  // namespace function of the same name inside the class, which is why the 16-bit readers above
  // spell out status::PerFanHeater.
  uint8_t PerFanHeater(size_t first, int n) const { return Byte(status::PerFanHeater(first, n)); }

  // Const, so the view can reach the image's const methods only; being a reference, it also makes
  // a view copyable but not assignable.
  const SharedBytes& image_;
};

}  // namespace kelvor::link
