#pragma once
// CRC-16/MODBUS: polynomial 0x8005 reflected (0xA001), initial value 0xFFFF, no final XOR.
// Both directions of the panel link and every node programmer frame carry it, low byte first.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kelvor {

uint16_t Crc16Modbus(std::span<const uint8_t> bytes);

// Writes the CRC of frame[0, covered) into frame[covered] (low) and frame[covered + 1] (high).
// The caller's buffer must hold covered + 2 bytes.
void AppendFrameCrc(uint8_t* frame, size_t covered);

// True when frame[covered], frame[covered + 1] hold the CRC of frame[0, covered), low byte first.
bool CheckFrameCrc(const uint8_t* frame, size_t covered);

}  // namespace kelvor
