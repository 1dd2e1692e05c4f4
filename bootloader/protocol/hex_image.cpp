#include "bootloader/protocol/hex_image.h"

#include <algorithm>
#include <array>

#include "bootloader/protocol/protocol_constants.h"

namespace kelvor::boot {
namespace {

enum RecordType : uint8_t {
  kData = 0,
  kEndOfFile = 1,
  kExtendedSegmentAddress = 2,
  kStartSegmentAddress = 3,
  kExtendedLinearAddress = 4,
  kStartLinearAddress = 5,
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

HexResult Fault(int line, std::string problem) {
  return {false, line, std::move(problem)};
}

}  // namespace

HexResult ConvertIntelHex(std::string_view text, HexImage* image) {
  image->bytes.assign(kImageSize, kErasedByte);
  image->length = 0;
  if (text.size() > kImageSize) return Fault(0, "the file is larger than 524288 bytes");

  int64_t extended = 0;
  int line = 1;
  size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '\n') ++line;
    if (c != ':') {
      ++pos;
      continue;
    }
    // The record runs to the end of its line.
    size_t end = pos + 1;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    const std::string_view digits = text.substr(pos + 1, end - pos - 1);
    pos = end;

    if (digits.size() % 2 != 0) return Fault(line, "record has an odd number of hex digits");
    std::array<uint8_t, 5 + 255> record{};
    if (digits.size() < 10) return Fault(line, "record is too short");
    if (digits.size() / 2 > record.size()) return Fault(line, "record is too long");
    for (size_t i = 0; i < digits.size(); i += 2) {
      const int hi = HexDigit(digits[i]), lo = HexDigit(digits[i + 1]);
      if (hi < 0 || lo < 0) return Fault(line, "record holds a character that is not a hex digit");
      record[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    const size_t count = record[0];
    if (digits.size() / 2 != count + 5) return Fault(line, "record length does not match its line");
    uint8_t sum = 0;
    for (size_t i = 0; i < count + 5; ++i) sum = static_cast<uint8_t>(sum + record[i]);
    if (sum != 0) return Fault(line, "record checksum is wrong");

    const uint32_t address = static_cast<uint32_t>(record[1]) << 8 | record[2];
    const uint8_t type = record[3];
    const uint8_t* data = record.data() + 4;
    switch (type) {
      case kData: {
        const int64_t offset = extended + address;
        if (count == 0) break;
        if (offset < 0 || offset + static_cast<int64_t>(count) > static_cast<int64_t>(kImageSize)) {
          return Fault(line, "record data lies outside the 524288-byte image");
        }
        std::copy_n(data, count, image->bytes.begin() + offset);
        image->length = std::max(image->length, static_cast<size_t>(offset) + count);
        break;
      }
      case kEndOfFile:
        return {true, 0, {}};
      case kExtendedLinearAddress: {
        if (count != 2) return Fault(line, "extended linear address record must hold 2 bytes");
        const int value = (data[0] << 8 | data[1]) & 0xF;
        extended = (static_cast<int64_t>(value) - 1) * 0x10000;
        break;
      }
      case kExtendedSegmentAddress:
        // Segment addressing is not used by the boards; a non-zero segment would move the data
        // elsewhere than this converter puts it.
        if (count != 2) return Fault(line, "extended segment address record must hold 2 bytes");
        if (data[0] != 0 || data[1] != 0) {
          return Fault(line, "extended segment address other than 0 is not supported");
        }
        break;
      case kStartSegmentAddress:
      case kStartLinearAddress:
        break;
      default:
        return Fault(line, "record type " + std::to_string(type) + " is not 00 to 05");
    }
  }
  image->length = 0;
  return Fault(0, "the file has no end record");
}

std::string DescribeHexFault(std::string_view fileName, const HexResult& result) {
  std::string text(fileName);
  text += " is damaged";
  if (result.line > 0) text += " at line " + std::to_string(result.line);
  text += ": " + result.problem + ".";
  return text;
}

}  // namespace kelvor::boot
