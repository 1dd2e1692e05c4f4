#pragma once
// Intel HEX firmware files into the 524288-byte image that is written to a board's flash.
//
// A data record's bytes go to image offset = extended address + record address. The extended
// address is ((value & 0xF) - 1) * 0x10000 of the last extended linear address record, and 0
// before any: a file whose data starts at linear address 0x10000 lands at offset 0. The image is
// 0xFF wherever no record wrote; a later record overwrites an earlier one; its length is the
// highest end offset written.
//
// A file is refused, with the line of the first fault, when a record has a bad hex digit, a
// count that does not match its line, a wrong checksum, a type other than 00 to 05, an extended
// segment address other than 0, or data outside the image; and when it has no end record. Text,
// blank lines and CR between records are skipped by the search for ":".

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvor::boot {

struct HexImage {
  std::vector<uint8_t> bytes;  // kImageSize bytes, 0xFF where nothing was written
  size_t length = 0;           // highest end offset written
};

struct HexResult {
  bool ok = false;
  int line = 0;         // line of the first fault (1-based); 0 when the whole file is at fault
  std::string problem;  // "record checksum is wrong" ...
};

// Converts text into image (resized to kImageSize and filled with 0xFF first).
HexResult ConvertIntelHex(std::string_view text, HexImage* image);

// "DI.HEX is damaged at line 12: record checksum is wrong."
std::string DescribeHexFault(std::string_view fileName, const HexResult& result);

}  // namespace kelvor::boot
