#pragma once
// Where each value lies in the status frame, and so in the status image and in the outgoing
// values. Six-entry arrays hold fan/heater #6 at the lowest offset and #1 at the highest; use
// PerFanHeater() to find the entry of fan/heater #n. The encodings are the frame's own: whole-
// degree temperatures, setpoints and auto-start times 16-bit low byte first; moistures, tenths
// temperatures, capacity, unload rate, batch counter and calibration offsets high byte first;
// timers a minutes byte then a seconds byte.

#include <cstddef>

namespace kelvor::link::status {

inline constexpr size_t kFanHeaterCountIndex = 3;  ///< 0..4: one, two, three, four, six
inline constexpr size_t kModuleCountIndex = 4;     ///< 0..2: one to three modules
inline constexpr size_t kFuelIndex = 5;
inline constexpr size_t kLoadSystemIndex = 6;
inline constexpr size_t kDryerLengthIndex = 7;
inline constexpr size_t kDryingMode = 8;  ///< 0 continuous flow, 1 staged batch

// Batch timers: current value, setpoint (minutes, seconds) and a state byte.
inline constexpr size_t kHeatTimerValue = 9;
inline constexpr size_t kHeatTimerSetpoint = 11;
inline constexpr size_t kHeatTimerState = 13;
inline constexpr size_t kCoolTimerValue = 14;
inline constexpr size_t kCoolTimerSetpoint = 16;
inline constexpr size_t kCoolTimerState = 18;
inline constexpr size_t kUnloadTimerValue = 19;
inline constexpr size_t kUnloadTimerSetpoint = 21;
inline constexpr size_t kUnloadTimerState = 23;
inline constexpr size_t kOutOfGrainTimerValue = 24;
inline constexpr size_t kOutOfGrainTimerSetpoint = 26;
inline constexpr size_t kOutOfGrainTimerState = 28;
inline constexpr size_t kLoadStartupDelayValue = 29;
inline constexpr size_t kLoadStartupDelaySetpoint = 31;
inline constexpr size_t kUnloadCleanoutDelayValue = 39;
inline constexpr size_t kUnloadCleanoutDelaySetpoint = 41;
inline constexpr size_t kUnloadCleanoutDelayState = 43;
inline constexpr size_t kFanDelayValue = 44;
inline constexpr size_t kFanDelaySetpoint = 46;

inline constexpr size_t kMeteringRollOptions = 49;
inline constexpr size_t kPlenumTemperatureManager = 50;
inline constexpr size_t kLearningPeriodMinutes = 52;
inline constexpr size_t kPanelClock = 53;  ///< outgoing only: minute, hour, day, month, year
inline constexpr size_t kMeteringRollMotion = 58;

inline constexpr size_t kPlenumSetpoints = 59;     ///< six, 16-bit low first, whole °F
inline constexpr size_t kPlenumTemperatures = 71;  ///< six, 16-bit low first, whole °F
inline constexpr size_t kDryerGrainTemperature3 = 89;
inline constexpr size_t kDryerGrainTemperature2 = 91;
inline constexpr size_t kDryerGrainTemperature1 = 93;
inline constexpr size_t kBurnerDifferentials = 95;  ///< six bytes
inline constexpr size_t kBurnerModes = 101;         ///< six bytes
inline constexpr size_t kAlarmFlags = 118;
inline constexpr size_t kBurnerStates = 125;     ///< six bytes
inline constexpr size_t kFanHeaterStates = 131;  ///< six bytes
inline constexpr size_t kFanHeaterFlags = 143;   ///< six bytes

inline constexpr size_t kGrainTemperatureSetpoint = 149;
inline constexpr size_t kGrainHighSetpoint = 151;
inline constexpr size_t kGrainLowSetpoint = 153;
inline constexpr size_t kMeteringRollSpeedSelection = 155;  ///< 0 low, 1 medium, 2 high
inline constexpr size_t kMeteringRollHighSpeed = 156;
inline constexpr size_t kMeteringRollMediumSpeed = 157;
inline constexpr size_t kMeteringRollLowSpeed = 158;
inline constexpr size_t kSelectedSpeed = 159;  ///< bits 0-5 selected speed, bit 7 knob event
inline constexpr size_t kKnobHighSpeed = 160;  ///< 160-162: knob speeds, not kept in the image
inline constexpr size_t kKnobMediumSpeed = 161;
inline constexpr size_t kKnobLowSpeed = 162;
inline constexpr size_t kBphMultiplier = 163;
inline constexpr size_t kTotalBushels = 164;  ///< 32-bit low first, bushel-seconds
inline constexpr size_t kTowerIndicator = 168;
inline constexpr size_t kTowerArrow = 169;
inline constexpr size_t kMotionByteA = 171;
inline constexpr size_t kMotionByteB = 172;
inline constexpr size_t kCapacity = 173;  ///< 16-bit high first, bushels per hour
inline constexpr size_t kLightOutputsShorted = 177;
inline constexpr size_t kControlState = 179;
inline constexpr size_t kSwitchInputs = 180;  ///< three bytes
inline constexpr size_t kMeterRollByte = 183;
inline constexpr size_t kGrainTemperatureSensorSelection = 184;
inline constexpr size_t kWarningId = 185;
inline constexpr size_t kWarningNodeId = 186;
inline constexpr size_t kMoistureControl = 187;  ///< bits 0-2 scheme, bit 7 automatic
inline constexpr size_t kDryerState = 188;
inline constexpr size_t kDischargedMoisture = 189;          ///< tenths %, high first
inline constexpr size_t kIncomingMoisture = 191;            ///< tenths %, high first
inline constexpr size_t kDischargedGrainTemperature = 193;  ///< tenths °F, high first
inline constexpr size_t kIncomingGrainTemperature = 195;    ///< tenths °F, high first
inline constexpr size_t kUnloadRate = 197;
inline constexpr size_t kMoistureSetpoint = 199;  ///< tenths %, high first
inline constexpr size_t kDischargeMode = 201;
inline constexpr size_t kLongTermStatus = 202;
inline constexpr size_t kMaximumUnloadRate = 206;
inline constexpr size_t kMinimumUnloadRate = 208;
inline constexpr size_t kDischargeSubState = 220;
inline constexpr size_t kBatchCounter = 221;
inline constexpr size_t kMeteringRollSpeedTenths = 223;
inline constexpr size_t kDryingCriteria = 224;
inline constexpr size_t kDryerFamily = 225;
inline constexpr size_t kMoistureBrackets = 226;  ///< four bytes
inline constexpr size_t kAlternativeMediumSpeed = 230;
inline constexpr size_t kDryMoistureOffset = 232;
inline constexpr size_t kWetMoistureOffset = 234;
inline constexpr size_t kMeterRollMaximumOutput = 236;
inline constexpr size_t kMeterRollMinimumOutput = 237;
inline constexpr size_t kCalibrationCommand = 238;
inline constexpr size_t kLightOutputsActivated = 239;
inline constexpr size_t kDryTemperatureOffset = 241;
inline constexpr size_t kWetTemperatureOffset = 243;
inline constexpr size_t kMeteringRollSpeed = 245;
inline constexpr size_t kWatchdogSetting = 246;
inline constexpr size_t kFirstBatchPercentage = 247;
inline constexpr size_t kSecondBatchPercentage = 249;
inline constexpr size_t kLowHeatTimerValue = 252;
inline constexpr size_t kLowHeatTimerSetpoint = 254;
inline constexpr size_t kLowHeatTimerState = 256;
inline constexpr size_t kDualMode = 257;
inline constexpr size_t kPlenum2LowSetpoint = 258;
inline constexpr size_t kPlenumLowSetpoint = 260;
inline constexpr size_t kPanelOptions =
    266;  ///< bit 7 SI units, bit 6 graph view, bits 0-1 commands
inline constexpr size_t kCountdownTime = 267;
inline constexpr size_t kCoolDownTimerSetpoint = 269;
inline constexpr size_t kStopState = 271;
inline constexpr size_t kMaximumBatchTime = 274;  ///< hours, minutes
inline constexpr size_t kMaximumGrainTemperature = 277;
inline constexpr size_t kAutoStartState = 279;    ///< bit 0 auto-start active
inline constexpr size_t kAutoStartOptions = 280;  ///< bit 7 auto-start finished
inline constexpr size_t kAutoStartMoisture = 281;
inline constexpr size_t kAutoStartGrain = 285;
inline constexpr size_t kMoistureSensorSelection = 287;
inline constexpr size_t kDataLoggerSwitch = 289;
inline constexpr size_t kAutoCenteringTimer = 290;
inline constexpr size_t kSamplerState = 292;
inline constexpr size_t kSamplerOptions = 293;
inline constexpr size_t kAutoStartStartOffsets = 294;  ///< six, 16-bit low first
inline constexpr size_t kAutoStartEndOffsets = 306;    ///< six, 16-bit low first
inline constexpr size_t kAutoStartTotalTime = 318;
inline constexpr size_t kAutoStartRemainingTime = 320;
inline constexpr size_t kAutoStartUnloadingStart = 322;

// The entry of fan/heater #n (1..6) in a six-entry array of `width`-byte values.
constexpr size_t PerFanHeater(size_t first, int n, size_t width = 1) {
  return first + static_cast<size_t>(6 - n) * width;
}

}  // namespace kelvor::link::status
