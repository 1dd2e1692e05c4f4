/*
 * Decodes the file two bytes at a time into one line buffer and copies that buffer into the next
 * table entry at each line feed. Lines that come after the table is full are read but dropped.
 */
#include "panel/model/language/text_table.h"

namespace kelvor::language {

size_t ParseTextLines(std::span<const uint8_t> fileBytes, std::span<TextEntry> table,
                      size_t firstEntry) {
  // Characters past the capacity can never be stored, so the line buffer only counts them.
  TextEntry line{};
  size_t position = 0;
  size_t next = firstEntry;
  size_t stored = 0;
  auto put = [&](char16_t unit) {
    if (position < kTextCapacity) line[position] = unit;
    ++position;
  };
  for (size_t i = 2; i + 1 < fileBytes.size(); i += 2) {
    const char16_t unit = static_cast<char16_t>(fileBytes[i] | fileBytes[i + 1] << 8);
    if (unit == u'\r') {
      // The terminator makes the copy below stop here, so anything between CR and LF is lost.
      put(u'\0');
    } else if (unit == u'\n') {
      if (next < table.size()) {
        TextEntry& entry = table[next];
        const size_t length = std::min(position, kTextCapacity);
        size_t k = 0;
        for (; k < length && line[k] != u'\0'; ++k) entry[k] = line[k];
        // Also clears the last element, which keeps a 150-character text terminated.
        for (; k < entry.size(); ++k) entry[k] = u'\0';
        ++next;
        ++stored;
      }
      position = 0;
    } else {
      put(unit);
    }
  }
  return stored;
}

size_t TextLength(const TextEntry& entry) {
  size_t n = 0;
  while (n < kTextCapacity && entry[n] != u'\0') ++n;
  return n;
}

}  // namespace kelvor::language
