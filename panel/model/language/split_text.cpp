/*
 * Finds the last space before the middle of a text and cuts there, dropping that space.
 */
#include "panel/model/language/split_text.h"

namespace kelvor::language {

void SplitTextInTwo(std::u16string& text, std::u16string& first, std::u16string& second,
                    size_t limit) {
  // Measured before the cut: 300 characters cut to 100 keep half at 150, so any space left
  // qualifies.
  const size_t half = text.size() / 2;
  if (text.size() > limit) text.resize(limit);
  size_t split = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u' ') continue;
    if (i >= half) break;
    split = i;
  }
  first = text.substr(0, split);
  second = split + 1 <= text.size() ? text.substr(split + 1) : std::u16string();
  if (second.size() >= limit) second.clear();
}

}  // namespace kelvor::language
