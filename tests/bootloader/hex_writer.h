#pragma once
// Writes Intel HEX text for tests: records of up to 32 bytes, an extended linear address record
// (value 1 + offset / 64 KB, so that offset 0 is linear 0x10000) before each 64 KB segment,
// runs of 0xFF left out as gaps when asked.

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace kelvor::testing {

inline std::string HexRecord(uint8_t type, uint16_t address, const std::vector<uint8_t>& data,
                             const std::string& eol = "\n") {
  char buf[8];
  std::string line = ":";
  uint8_t sum = 0;
  auto put = [&](uint8_t b) {
    std::snprintf(buf, sizeof buf, "%02X", b);
    line += buf;
    sum = static_cast<uint8_t>(sum + b);
  };
  put(static_cast<uint8_t>(data.size()));
  put(static_cast<uint8_t>(address >> 8));
  put(static_cast<uint8_t>(address));
  put(type);
  for (uint8_t b : data) put(b);
  put(static_cast<uint8_t>(-sum));
  return line + eol;
}

struct HexWriteOptions {
  std::string eol = "\n";
  bool gaps = false;           // leave 0xFF runs of 16 bytes or more out
  bool extendedLinear = true;  // 04 records; without them offsets stay below 64 KB
  size_t recordSize = 32;
};

inline std::string ToIntelHex(const std::vector<uint8_t>& image, const HexWriteOptions& o = {}) {
  std::string text;
  long segment = -1;
  for (size_t at = 0; at < image.size();) {
    const size_t n = std::min(o.recordSize, image.size() - at);
    std::vector<uint8_t> data(image.begin() + static_cast<ptrdiff_t>(at),
                              image.begin() + static_cast<ptrdiff_t>(at + n));
    bool allFF = true;
    for (uint8_t b : data) allFF = allFF && b == 0xFF;
    if (!(o.gaps && allFF && n == o.recordSize)) {
      // A record never crosses a 64 KB boundary.
      const size_t room = 0x10000 - (at & 0xFFFF);
      if (data.size() > room) data.resize(room);
      if (o.extendedLinear && static_cast<long>(at >> 16) != segment) {
        segment = static_cast<long>(at >> 16);
        const uint16_t value = static_cast<uint16_t>(segment + 1);
        text += HexRecord(4, 0, {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)}, o.eol);
      }
      text += HexRecord(0, static_cast<uint16_t>(at & 0xFFFF), data, o.eol);
      at += data.size();
      continue;
    }
    at += n;
  }
  text += ":00000001FF" + o.eol;
  return text;
}

// Firmware-like bytes: code with runs of erased flash between its sections.
inline std::vector<uint8_t> FirmwareImage(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> image(size);
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<uint8_t>(random());
  for (size_t at = 4096; at + 700 < size; at += 9000) std::fill_n(image.begin() + at, 700, 0xFF);
  if (size > 0) image[size - 1] = 0x5A;  // the image ends with a written byte
  return image;
}

}  // namespace kelvor::testing
