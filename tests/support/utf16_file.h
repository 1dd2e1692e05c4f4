#pragma once
// Builds the bytes of a panel text file: UTF-16 little-endian, a byte-order mark, and lines
// with the line ends the test asks for.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvor::testing {

inline void AppendUtf16(std::vector<uint8_t>& out, const std::u16string& text) {
  for (char16_t c : text) {
    out.push_back(static_cast<uint8_t>(c & 0xFF));
    out.push_back(static_cast<uint8_t>(c >> 8));
  }
}

// Each line followed by `lineEnd` (default CR LF).
inline std::vector<uint8_t> Utf16File(const std::vector<std::u16string>& lines,
                                      const std::u16string& lineEnd = u"\r\n",
                                      bool byteOrderMark = true) {
  std::vector<uint8_t> out;
  if (byteOrderMark) out = {0xFF, 0xFE};
  for (const auto& line : lines) {
    AppendUtf16(out, line);
    AppendUtf16(out, lineEnd);
  }
  return out;
}

}  // namespace kelvor::testing
