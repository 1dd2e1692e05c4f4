#pragma once
// The serial line that the panel and the node programmer share with the Display I/O board.

#include <cstdint>

namespace kelvor::line {

inline constexpr uint32_t kBaudRate = 38400;
inline constexpr int kDataBits = 8;
inline constexpr bool kEvenParity = true;
inline constexpr bool kParityCheck = true;
inline constexpr int kStopBits = 1;
inline constexpr bool kNullStripping = false;

// Start bit, 8 data bits, parity and stop bit: 11 bit times per character on the wire.
inline constexpr int kBitsPerCharacter = 11;

// Microseconds the line needs to carry n characters.
constexpr uint64_t WireTimeMicros(uint64_t characters) {
  return characters * kBitsPerCharacter * 1'000'000ull / kBaudRate;
}

}  // namespace kelvor::line
