#pragma once
// Status frames for tests: 331 bytes with values at chosen offsets and a valid CRC.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/crc16.h"

namespace kelvor::testing {

inline std::vector<uint8_t> StatusFrame(
    std::initializer_list<std::pair<size_t, uint8_t>> values = {}) {
  std::vector<uint8_t> frame(331, 0);
  for (auto [offset, value] : values) frame[offset] = value;
  AppendFrameCrc(frame.data(), 329);
  return frame;
}

inline const std::vector<uint8_t> kPollRequest = {0x07, 0x00, 0x00, 0x00, 0x00, 0x91, 0xC0};
inline const std::vector<uint8_t> kReconnectRequest = {0x06, 0x00, 0x02, 0x10};

}  // namespace kelvor::testing
