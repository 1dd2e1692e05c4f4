#pragma once
// Writing at the line rate: 38400 baud, 11 bits a character, 3491 characters a second. The
// simulator paces what it sends so that a frame takes on the pseudo-terminal the time it takes
// on the real line.

#include <cstdint>
#include <span>

namespace kelvor::sim {

uint64_t NowMicros();
void SleepUntilMicros(uint64_t when);

// Writes all bytes to fd; with pace, no faster than the line would carry them.
bool WriteAtLineRate(int fd, std::span<const uint8_t> bytes, bool pace);

}  // namespace kelvor::sim
