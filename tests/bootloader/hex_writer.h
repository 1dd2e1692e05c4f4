#pragma once
// The firmware files of the node programmer's tests: the package builder's HEX writer, in the
// forms other tools write too, over firmware-like images.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tools/package-builder/intel_hex_writer.h"

namespace kelvor::testing {

// LF line ends unless a case asks otherwise: the recorded upload logs count the files' bytes.
struct HexWriteOptions : packaging::HexWriteOptions {
  HexWriteOptions() { eol = "\n"; }
  HexWriteOptions(std::string lineEnd, bool withGaps, bool withExtendedLinear, size_t bytes) {
    eol = std::move(lineEnd);
    gaps = withGaps;
    extendedLinear = withExtendedLinear;
    recordSize = bytes;
  }
};

inline std::string HexRecord(uint8_t type, uint16_t address, const std::vector<uint8_t>& data,
                             const std::string& eol = "\n") {
  return packaging::HexRecord(type, address, data, eol);
}
inline std::string ToIntelHex(const std::vector<uint8_t>& image,
                              const HexWriteOptions& options = {}) {
  return packaging::ToIntelHex(image, options);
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
