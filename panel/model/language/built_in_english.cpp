/*
 * Parses the built-in English source line by line into a table indexed by text number, skipping
 * lines without a usable number.
 */
#include "panel/model/language/built_in_english.h"

#include <algorithm>

namespace kelvor::language {

size_t FillBuiltInEnglishStrings(std::span<TextEntry> table) {
  size_t stored = 0;
  std::u16string_view rest = BuiltInEnglishSource();
  while (!rest.empty()) {
    const size_t end = std::min(rest.find(u'\n'), rest.size());
    const std::u16string_view line = rest.substr(0, end);
    // The last line may lack a line end; clamping keeps the removal within the text.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const size_t tab = line.find(u'\t');
    if (tab == std::u16string_view::npos || tab == 0) continue;
    size_t number = 0;
    bool digits = true;
    for (char16_t c : line.substr(0, tab)) {
      digits = digits && c >= u'0' && c <= u'9';
      number = number * 10 + static_cast<size_t>(c - u'0');
    }
    if (!digits || number == 0 || number >= table.size()) continue;
    const std::u16string_view text = line.substr(tab + 1, kTextCapacity);
    TextEntry& entry = table[number];
    // Clearing first keeps the tail of a longer earlier text from showing behind a shorter one.
    entry.fill(u'\0');
    std::copy(text.begin(), text.end(), entry.begin());
    ++stored;
  }
  return stored;
}

}  // namespace kelvor::language
