#pragma once
// Where the screens find the dryer's values in the status image: offsets of the status frame
// and the bits that the main screen's drawings read. Values kept once per fan/heater run from
// #6 at the lowest offset to #1 at the highest.

#include <cstddef>
#include <cstdint>

namespace kelvor::screens::status {

inline constexpr size_t kFanHeaterCountIndex = 3;  // 0..4 = one, two, three, four, six
inline constexpr size_t kModuleCountIndex = 4;     // 0 one module, 1 two, 2 three
inline constexpr size_t kDryingMode = 8;           // 0 continuous flow, 1 staged batch
inline constexpr size_t kOutOfGrainTimer = 24;     // minutes, seconds; counts down
inline constexpr size_t kOutOfGrainSetpoint = 26;  // minutes, seconds
inline constexpr size_t kOutOfGrainState = 28;     // bit 0: running
inline constexpr size_t kUnloadCleanoutDelay = 39;       // minutes, seconds
inline constexpr size_t kUnloadCleanoutDelayState = 43;  // bit 0: running
inline constexpr size_t kMeteringRollOptions = 49;  // bit 5: capacity unavailable
inline constexpr size_t kLearningPeriodMinutes = 52;
inline constexpr size_t kMeteringRollMotion = 58;  // bit 3 rolls turning, bit 2 direction
inline constexpr size_t kDryerGrainTemperature1 = 93;  // 16-bit low first, whole deg F
inline constexpr size_t kDryerGrainTemperature2 = 91;
inline constexpr size_t kDryerGrainTemperature3 = 89;
inline constexpr size_t kAlarmFlags = 118;          // bit 5: alarm
inline constexpr size_t kBurnerState1 = 130;        // #n at 130 - (n - 1)
inline constexpr size_t kFanHeaterState1 = 136;     // #n at 136 - (n - 1)
inline constexpr size_t kFanHeaterFlags1 = 148;     // bit 4: grain high setpoint applies
inline constexpr size_t kGrainTemperatureSetpoint = 149;  // 16-bit low first
inline constexpr size_t kGrainHighSetpoint = 151;
inline constexpr size_t kGrainLowSetpoint = 153;
inline constexpr size_t kMeteringRollSpeedSelection = 155;  // 0 low, 1 medium, 2 high
inline constexpr size_t kTotalBushels = 164;        // 32-bit low first, bushel-seconds
inline constexpr size_t kTowerIndicator = 168;      // bit 3
inline constexpr size_t kTowerArrow = 169;          // bit 2
inline constexpr size_t kMotionA = 171;
inline constexpr size_t kMotionB = 172;             // bit 0 unloading running
inline constexpr size_t kCapacity = 173;            // 16-bit high first, bushels per hour
inline constexpr size_t kControlState = 179;
inline constexpr size_t kMeterRollByte = 183;       // bit 1: 4 inch rolls (oval logo)
inline constexpr size_t kGrainSensorSelection = 184;  // 0, 1, 2
inline constexpr size_t kMoistureControl = 187;     // bits 0-2 scheme, bit 6, bit 7 automatic
inline constexpr size_t kDryerState = 188;          // bit 6 running, bit 7 remote connection
inline constexpr size_t kDischargedMoisture = 189;  // 16-bit high first, tenths %
inline constexpr size_t kIncomingMoisture = 191;
inline constexpr size_t kDischargedGrainTemperature = 193;  // tenths deg F
inline constexpr size_t kUnloadRate = 197;          // tenths, or hundredths on a tower
inline constexpr size_t kMoistureSetpoint = 199;    // tenths %
inline constexpr size_t kDischargeMode = 201;
inline constexpr size_t kDischargeSubState = 220;   // bits 0-2
inline constexpr size_t kBatchCounter = 221;        // 16-bit high first
inline constexpr size_t kMeteringRollSpeedTenths = 223;
inline constexpr size_t kDryingCriteria = 224;      // bit 3 grain below setpoint, bit 7 centering
inline constexpr size_t kDryerFamily = 225;         // bit 2, bit 5, bit 7
inline constexpr size_t kMeteringRollSpeed = 245;   // percent
inline constexpr size_t kFirstBatchPercentage = 247;   // 16-bit high first, tenths %
inline constexpr size_t kSecondBatchPercentage = 249;
inline constexpr size_t kDualMode = 257;
inline constexpr size_t kStopState = 271;           // bits 0-1
inline constexpr size_t kAutoStartState = 279;      // bit 0 active
inline constexpr size_t kAutoStartOptions = 280;    // bit 1 "AS" line, bit 2 hold
inline constexpr size_t kAutoCenteringTimer = 290;  // 16-bit low first, seconds up to 3600
inline constexpr size_t kSamplerState = 292;        // bit 0, bit 1
inline constexpr size_t kSamplerOptions = 293;      // bit 7 cycled sampler enabled
inline constexpr size_t kAutoStartRemaining = 320;  // 16-bit low first, seconds

// Motion byte A.
inline constexpr uint8_t kTopConveyorStopped = 0x80;  // clear while loading
inline constexpr uint8_t kUnloading = 0x40;
inline constexpr uint8_t kLoadBit5 = 0x20;            // clear while loading as well
inline constexpr uint8_t kMotionBit3 = 0x08;

// Dryer state byte.
inline constexpr uint8_t kDryerRunning = 0x40;
inline constexpr uint8_t kRemoteConnection = 0x80;

inline constexpr bool Bit(uint8_t value, int bit) { return (value >> bit) & 1; }

}  // namespace kelvor::screens::status
