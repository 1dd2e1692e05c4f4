/*
 * Writes a flash image as Intel HEX text, chunk by chunk through HexRecord, and makes repeatable
 * sample images.
 */
#include "tools/package-builder/intel_hex_writer.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace kelvor::packaging {

std::string HexRecord(uint8_t type, uint16_t address, const std::vector<uint8_t>& data,
                      const std::string& eol) {
  char digits[3];
  std::string line = ":";
  uint8_t sum = 0;
  auto put = [&](uint8_t b) {
    std::snprintf(digits, sizeof digits, "%02X", b);
    line += digits;
    sum = static_cast<uint8_t>(sum + b);
  };
  put(static_cast<uint8_t>(data.size()));
  put(static_cast<uint8_t>(address >> 8));
  put(static_cast<uint8_t>(address));
  put(type);
  for (uint8_t b : data) put(b);
  // The negated sum makes all bytes of the record add up to 0 modulo 256: 02 00 00 04 00 01 sum to
  // 07, so the checksum is F9.
  put(static_cast<uint8_t>(-sum));
  return line + eol;
}

std::string ToIntelHex(const std::vector<uint8_t>& image, const HexWriteOptions& o) {
  std::string text;
  long segment = -1;
  // recordSize must be 1 to 255: 0 would never advance, and the count field is one byte.
  for (size_t at = 0; at < image.size();) {
    // A record never crosses a 64 KB boundary.
    const size_t n = std::min({o.recordSize, image.size() - at, 0x10000 - (at & 0xFFFF)});
    const auto first = image.begin() + static_cast<ptrdiff_t>(at);
    const std::vector<uint8_t> data(first, first + static_cast<ptrdiff_t>(n));
    const bool erased = std::all_of(data.begin(), data.end(), [](uint8_t b) { return b == 0xFF; });
    if (!(o.gaps && erased && n == o.recordSize)) {
      // Waits for a data record that is really written, so a segment left out as erased gets no
      // address record.
      if (o.extendedLinear && static_cast<long>(at >> 16) != segment) {
        segment = static_cast<long>(at >> 16);
        // Image offset 0x12345 is in segment 1: this record holds 2 and the data record has
        // address 0x2345.
        const auto value = static_cast<uint16_t>(segment + 1);
        text +=
            HexRecord(4, 0, {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)}, o.eol);
      }
      text += HexRecord(0, static_cast<uint16_t>(at & 0xFFFF), data, o.eol);
    }
    at += n;
  }
  return text + ":00000001FF" + o.eol;
}

std::vector<uint8_t> SampleFirmwareImage(const std::string& fileName, size_t size) {
  uint32_t state = 2166136261u;
  // The hashed name seeds the xorshift steps below, so equal names give equal bytes.
  for (char c : fileName) state = (state ^ static_cast<uint8_t>(c)) * 16777619u;
  std::vector<uint8_t> image(size);
  for (uint8_t& b : image) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    b = static_cast<uint8_t>(state);
  }
  return image;
}

}  // namespace kelvor::packaging
