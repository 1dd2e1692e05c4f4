#pragma once
// The bits of the status bytes, each named once, next to the byte they belong to. Offsets are
// in status_offsets.h; StatusView reads them in the dryer's words.

#include <cstdint>

namespace kelvor::link::status {

// Batch timer state bytes (13, 18, 23, 28, 43, 256).
inline constexpr uint8_t kTimerRunning = 0x01;

// Metering roll options (49).
inline constexpr uint8_t kMeterRollReversed = 0x10;
inline constexpr uint8_t kSensorShutdownSuspended = 0x20;

// Plenum temperature manager (50): the step size in bits 0-2.
inline constexpr uint8_t kPlenumManagerStepBits = 0x07;
inline constexpr uint8_t kPlenumManagerOn = 0x80;

// Metering roll motion byte (58).
inline constexpr uint8_t kMeteringRollsForward = 0x04;
inline constexpr uint8_t kMeteringRollsTurning = 0x08;
inline constexpr uint8_t kLoadCycle = 0x80;

// Burner mode bytes (101-106).
inline constexpr uint8_t kBurnerModeBits = 0x03;
inline constexpr uint8_t kAirSwitchTestingDisabled = 0x04;

// Alarm flags (118).
inline constexpr uint8_t kAlarmActive = 0x20;

// Burner state bytes (125-130).
inline constexpr uint8_t kFanTurning = 0x01;
inline constexpr uint8_t kBurnerOn = 0x02;
inline constexpr uint8_t kBurnerHot = 0x04;

// Fan/heater state bytes (131-136).
inline constexpr uint8_t kFanOn = 0x01;
inline constexpr uint8_t kHeaterOn = 0x02;
inline constexpr uint8_t kPlenumSensorLow = 0x10;
inline constexpr uint8_t kPlenumSensorHigh = 0x20;

// Fan/heater flags bytes (143-148); bits 3 and 4 only in fan/heater #1's byte.
inline constexpr uint8_t kHighLimitGreen = 0x01;
inline constexpr uint8_t kHighLimitRed = 0x02;
inline constexpr uint8_t kAirSwitchTestingLocked = 0x08;
inline constexpr uint8_t kGrainHighSetpointApplies = 0x10;  // and the plenum setpoint, not its low

// Selected speed byte (159).
inline constexpr uint8_t kSelectedSpeedBits = 0x3F;
inline constexpr uint8_t kKnobEvent = 0x80;

// Tower indicator (168) and tower arrow (169).
inline constexpr uint8_t kTowerArrowActive = 0x04;
inline constexpr uint8_t kTowerIndicatorRed = 0x08;

// Motion byte A (171).
inline constexpr uint8_t kTopConveyorStopped = 0x80;  // clear while loading
inline constexpr uint8_t kUnloading = 0x40;
inline constexpr uint8_t kLoadBit5 = 0x20;  // clear while loading as well
inline constexpr uint8_t kMotionBit3 = 0x08;

// Motion byte B (172).
inline constexpr uint8_t kUnloadingRunning = 0x01;

// Control state byte (179): the switch inputs of connector J6. Screens read bit 1 as the medium
// speed forced and the moisture control button disabled, bit 2 as the learning period running.
inline constexpr uint8_t kUnloadSwitchOneSpeed = 0x02;
inline constexpr uint8_t kUnloadSwitchTwoSpeed = 0x04;
inline constexpr uint8_t kLoadSwitchOn = 0x08;    // the previous-load timer is not available
inline constexpr uint8_t kLoadSwitchAuto = 0x10;  // the previous load is being timed

// Meter roll byte (183): switch inputs; screens read bit 1 as the four-inch rolls, which can
// also run in reverse, and bit 2 as the data logger fitted.
inline constexpr uint8_t kFourInchRolls = 0x02;
inline constexpr uint8_t kDataLoggerFitted = 0x04;

// Moisture control byte (187): the control scheme in bits 0-2.
inline constexpr uint8_t kControlSchemeBits = 0x07;
// Bits 0-5, compared whole: 1 is scheme 1 with none of its speed options.
inline constexpr uint8_t kSchemeAndOptionBits = 0x3F;
inline constexpr uint8_t kSpeedTracking = 0x20;  // +/-15 % around the medium speed
inline constexpr uint8_t kSingleSpeed = 0x40;    // scheme 1: one speed
// Continuous flow: automatic control and the speed choices shown; staged batch: the
// temperature criterion.
inline constexpr uint8_t kAutomaticControl = 0x80;

// Dryer state byte (188): bits 1 and 4 the warning window's states.
inline constexpr uint8_t kShutdownCountingDown = 0x02;
inline constexpr uint8_t kGrainShutdown = 0x10;
inline constexpr uint8_t kDefaultsDipswitchOn = 0x20;
inline constexpr uint8_t kDryerRunning = 0x40;
inline constexpr uint8_t kRemoteConnection = 0x80;

// Discharge sub-state (220).
inline constexpr uint8_t kDischargeSubStateBits = 0x07;

// Drying criteria byte (224).
inline constexpr uint8_t kUpperSensorDisabled = 0x01;
inline constexpr uint8_t kMeterRollSpeedsSet = 0x02;  // the screen has set the three speeds
inline constexpr uint8_t kGrainBelowSetpointWatched = 0x08;
inline constexpr uint8_t kFullHeat = 0x10;
inline constexpr uint8_t kTwoThirdsHeat = 0x20;
inline constexpr uint8_t kHalfHeat = 0x40;
inline constexpr uint8_t kHeatFractionBits = 0x70;
inline constexpr uint8_t kAutoCentering = 0x80;

// Dryer family byte (225).
inline constexpr uint8_t kFamilyBit1 = 0x02;
inline constexpr uint8_t kFamilyGrainTemperatureNotShown = 0x04;
inline constexpr uint8_t kFamilyDescribedByModel = 0x20;  // towers: no staged batch, no burner mode
inline constexpr uint8_t kFamilyDescribedByLength = 0x80;

// Calibration command byte (238): meter roll output tests in bits 0-1.
inline constexpr uint8_t kMeterRollTestBits = 0x03;
inline constexpr uint8_t kClearTotal = 0x08;

// Dual-mode byte (257).
inline constexpr uint8_t kBatchOnHold = 0x01;
inline constexpr uint8_t kDualPlenumMode = 0x02;
inline constexpr uint8_t kDualModeClearedByModeChoice = 0x08;
inline constexpr uint8_t kTimeCriterion = 0x10;
inline constexpr uint8_t kTemperatureCriterion = 0x20;
inline constexpr uint8_t kMoistureCriterion = 0x40;  // the batch moistures are averaged
inline constexpr uint8_t kBatchCriteriaBits = 0x70;

// Panel options byte (266): bits 0 and 1 are commands the dryer acts on once.
inline constexpr uint8_t kPanelRestoreCommand = 0x01;
inline constexpr uint8_t kPanelStoreCommand = 0x02;
inline constexpr uint8_t kPanelCommandBits = 0x03;
inline constexpr uint8_t kMaximumTimeLimit = 0x08;
inline constexpr uint8_t kMaximumGrainTemperatureLimit = 0x10;
inline constexpr uint8_t kSafetyParameters = 0x20;
inline constexpr uint8_t kSafetyLimitBits = 0x38;
inline constexpr uint8_t kGraphView = 0x40;
inline constexpr uint8_t kSiUnits = 0x80;

// Stop state byte (271): clear while stopped, not shut down.
inline constexpr uint8_t kShutDownBits = 0x03;

// Auto-start state byte (279).
inline constexpr uint8_t kAutoStartActive = 0x01;
inline constexpr uint8_t kAutoStartDryerBits = 0x70;  // the dryer's own: not echoed
inline constexpr uint8_t kGrainInverter = 0x80;

// Auto-start options byte (280).
inline constexpr uint8_t kAutoStartLineShown = 0x02;   // the "AS" line, text 503
inline constexpr uint8_t kAutoStartStatusText = 0x04;  // the status bar's text 504
inline constexpr uint8_t kAutoStartAvailable = 0x40;
inline constexpr uint8_t kAutoStartFinished = 0x80;

// Sampler state (292).
inline constexpr uint8_t kSampling = 0x01;
inline constexpr uint8_t kSampleTaken = 0x02;

// Data logger switch (289).
inline constexpr uint8_t kDataLoggerOn = 0x01;

// Sampler options (293).
inline constexpr uint8_t kCycledSampler = 0x80;

}  // namespace kelvor::link::status
