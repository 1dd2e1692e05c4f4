#pragma once
// Intel HEX text of a flash image, as the boards' firmware files hold it: data records of 32
// bytes, an extended linear address record (1 + offset / 64 KB, so that image offset 0 is linear
// address 0x10000, where the boards' code starts) before each 64 KB segment, the end record.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvor::packaging {

std::string ToIntelHex(const std::vector<uint8_t>& image);

// A small image that stands for a board's firmware in the simulator: its bytes follow from the
// file name, so that an upload can be checked byte for byte.
std::vector<uint8_t> SampleFirmwareImage(const std::string& fileName, size_t size);

}  // namespace kelvor::packaging
