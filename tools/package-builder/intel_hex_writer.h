#pragma once
// Intel HEX text of a flash image, as the boards' firmware files hold it: data records of 32
// bytes, an extended linear address record (1 + offset / 64 KB, so that image offset 0 is linear
// address 0x10000, where the boards' code starts) before each 64 KB segment, the end record.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvor::packaging {

// The boards' files are written with the defaults; the other forms are those other tools write,
// which the node programmer reads as well.
struct HexWriteOptions {
  std::string eol = "\r\n";
  bool gaps = false;           // leave out records that hold only erased flash (0xFF)
  bool extendedLinear = true;  // 04 records; without them offsets stay below 64 KB
  size_t recordSize = 32;
};

// One record: count, address, type, data and checksum.
std::string HexRecord(uint8_t type, uint16_t address, const std::vector<uint8_t>& data,
                      const std::string& eol = "\r\n");

std::string ToIntelHex(const std::vector<uint8_t>& image, const HexWriteOptions& options = {});

// A small image that stands for a board's firmware in the simulator: its bytes follow from the
// file name, so that an upload can be checked byte for byte.
std::vector<uint8_t> SampleFirmwareImage(const std::string& fileName, size_t size);

}  // namespace kelvor::packaging
