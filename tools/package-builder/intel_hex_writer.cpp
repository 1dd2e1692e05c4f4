/*
 * Turns a memory image into Intel HEX text and makes repeatable filler images. ToIntelHex walks
 * the image once and leaves the layout and checksum of each record to Record; SampleFirmwareImage
 * is independent of both.
 */
#include "tools/package-builder/intel_hex_writer.h"

#include <algorithm>
#include <cstdio>

namespace kelvor::packaging {
namespace {

// `size` must fit the one-byte count field, so at most 255.
std::string Record(uint8_t type, uint16_t address, const uint8_t* data, size_t size) {
  char digits[3];
  std::string line = ":";
  uint8_t sum = 0;
  auto put = [&](uint8_t b) {
    std::snprintf(digits, sizeof digits, "%02X", b);
    line += digits;
    sum = static_cast<uint8_t>(sum + b);
  };
  put(static_cast<uint8_t>(size));
  put(static_cast<uint8_t>(address >> 8));
  put(static_cast<uint8_t>(address));
  put(type);
  for (size_t i = 0; i < size; ++i) put(data[i]);
  // The checksum brings the sum of all bytes to 0 modulo 256: the end record's bytes add up to 01,
  // so it closes with FF.
  put(static_cast<uint8_t>(-sum));
  return line + "\r\n";
}

}  // namespace

std::string ToIntelHex(const std::vector<uint8_t>& image) {
  // 32 divides 64 KB evenly, so the boundary limit below only comes into play if this changes.
  constexpr size_t kRecordBytes = 32;
  std::string text;
  // -1 matches no block, so a type 4 record also precedes the first data.
  long segment = -1;
  for (size_t at = 0; at < image.size();) {
    if (static_cast<long>(at >> 16) != segment) {
      segment = static_cast<long>(at >> 16);
      const auto value = static_cast<uint16_t>(segment + 1);
      const uint8_t bytes[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
      text += Record(4, 0, bytes, 2);
    }
    // A record never crosses a 64 KB boundary.
    const size_t n = std::min({kRecordBytes, image.size() - at, 0x10000 - (at & 0xFFFF)});
    text += Record(0, static_cast<uint16_t>(at & 0xFFFF), image.data() + at, n);
    at += n;
  }
  return text + ":00000001FF\r\n";
}

// An FNV-1a hash of the name seeds a xorshift generator, so a name always gives the same bytes and
// `size` only decides how many.
std::vector<uint8_t> SampleFirmwareImage(const std::string& fileName, size_t size) {
  uint32_t state = 2166136261u;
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
