#pragma once
// The status image's offsets and bits for the main screen's drawings, and the one test of a bit
// by its number.

#include <cstdint>

#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"

namespace kelvor::main_screen::status {

using namespace link::status;

// Fan/heater #1 in the six-entry arrays.
inline constexpr size_t kFanHeaterFlags1 = PerFanHeater(kFanHeaterFlags, 1);

inline constexpr bool Bit(uint8_t value, int bit) {
  return (value >> bit) & 1;
}

}  // namespace kelvor::main_screen::status
