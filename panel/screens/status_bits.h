#pragma once
// The bits of the status image that the main screen's drawings test. Offsets are named in
// panel/link/status_offsets.h.

#include <cstdint>

#include "panel/link/status_offsets.h"

namespace kelvor::screens::status {

using namespace link::status;

// Motion byte A.
inline constexpr uint8_t kTopConveyorStopped = 0x80;  // clear while loading
inline constexpr uint8_t kUnloading = 0x40;
inline constexpr uint8_t kLoadBit5 = 0x20;            // clear while loading as well
inline constexpr uint8_t kMotionBit3 = 0x08;

// Dryer state byte.
inline constexpr uint8_t kDryerRunning = 0x40;
inline constexpr uint8_t kRemoteConnection = 0x80;

// Dual-mode byte: the dual plenum temperature mode (heat and low heat timers, two plenum rows).
inline constexpr uint8_t kDualPlenumMode = 0x02;

// Fan/heater #1 in the six-entry arrays.
inline constexpr size_t kFanHeaterFlags1 = PerFanHeater(kFanHeaterFlags, 1);

inline constexpr bool Bit(uint8_t value, int bit) { return (value >> bit) & 1; }

}  // namespace kelvor::screens::status
