/*
 * Decodes the bytes into UTF-16 units and builds the rows in a single pass, with one append helper
 * that drops whatever follows a carriage return or passes the row limit.
 */
#include "panel/model/language/warning_detail_text.h"

#include <algorithm>

namespace kelvor::language {

std::vector<std::u16string> DetailTextLines(std::span<const uint8_t> bytes, bool wholeFile) {
  std::vector<std::u16string> lines;
  std::u16string line;
  bool lineEnded = false;  // a carriage return has ended this line's text
  auto append = [&](std::u16string_view s) {
    if (lineEnded) return;
    const size_t room = kDetailLineLimit - std::min(kDetailLineLimit, line.size());
    line.append(s.substr(0, room));
  };
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto c = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    switch (c) {
      case u'\r':
        lineEnded = true;
        break;
      case u'\t':
        append(u"    ");
        break;
      case u'\n':
        lines.push_back(std::move(line));
        // A moved-from string has no guaranteed content, so it is emptied before the next row.
        line.clear();
        lineEnded = false;
        break;
      default:
        append(std::u16string_view(&c, 1));
        break;
    }
  }
  // A file ending in a line feed gets no extra blank row.
  if (wholeFile && !line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace kelvor::language
