#pragma once
// The text form of the panel's language files: UTF-16 little-endian, a byte-order mark, and
// CR LF after every line. The panel drops a last line without LF, so every line gets one.

#include <string>
#include <string_view>
#include <vector>

namespace kelvor::langgen {

std::string EncodePanelTextFile(const std::vector<std::u16string>& lines);

struct DecodedTextFile {
  std::vector<std::u16string> lines;  // without their CR LF
  std::vector<std::string> problems;  // empty when the file is in the panel's form
};

// Reads the whole file strictly: mark FF FE, even length, CR always followed by LF, LF always
// preceded by CR, nothing after the last CR LF, no unpaired surrogates.
DecodedTextFile DecodePanelTextFile(std::string_view bytes);

}  // namespace kelvor::langgen
