#include "common/crc16.h"

#include <array>

namespace kelvor {
namespace {

// The classic two-table form: for every index the high and the low byte of the CRC
// register after shifting that index through the reflected polynomial eight times.
struct CrcTables {
  std::array<uint8_t, 256> high{};
  std::array<uint8_t, 256> low{};
};

constexpr CrcTables MakeTables() {
  CrcTables t;
  for (unsigned i = 0; i < 256; ++i) {
    uint16_t crc = static_cast<uint16_t>(i);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) ? (crc >> 1) ^ 0xA001u : crc >> 1;
    t.high[i] = static_cast<uint8_t>(crc >> 8);
    t.low[i] = static_cast<uint8_t>(crc & 0xFF);
  }
  return t;
}

constexpr CrcTables kTables = MakeTables();

}  // namespace

uint16_t Crc16Modbus(std::span<const uint8_t> bytes) {
  uint8_t crcLow = 0xFF;
  uint8_t crcHigh = 0xFF;
  for (uint8_t b : bytes) {
    const uint8_t index = crcLow ^ b;
    crcLow = crcHigh ^ kTables.low[index];
    crcHigh = kTables.high[index];
  }
  return static_cast<uint16_t>(crcHigh << 8 | crcLow);
}

void AppendFrameCrc(uint8_t* frame, size_t covered) {
  const uint16_t crc = Crc16Modbus({frame, covered});
  frame[covered] = static_cast<uint8_t>(crc & 0xFF);
  frame[covered + 1] = static_cast<uint8_t>(crc >> 8);
}

bool CheckFrameCrc(const uint8_t* frame, size_t covered) {
  const uint16_t crc = Crc16Modbus({frame, covered});
  return frame[covered] == static_cast<uint8_t>(crc & 0xFF) &&
         frame[covered + 1] == static_cast<uint8_t>(crc >> 8);
}

}  // namespace kelvor
