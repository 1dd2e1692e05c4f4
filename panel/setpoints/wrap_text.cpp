/*
 * Splits a text greedily into lines of limited width, dropping the blanks at each break.
 */
#include "panel/setpoints/wrap_text.h"

namespace kelvor::setpoints {

std::vector<std::u16string> WrapText(const std::u16string& text, int width, int maxLines) {
  std::vector<std::u16string> lines;
  if (width <= 0) return lines;
  const int length = static_cast<int>(text.size());
  int position = 0;
  while (position < length && static_cast<int>(lines.size()) < maxLines) {
    int end;
    if (length - position <= width) {
      end = length;
    } else {
      end = -1;
      // Looks one character past the width, so a word that exactly fills the line stays whole:
      // "hello world" at width 5 gives "hello", then "world".
      for (int i = position; i <= position + width && i < length; ++i) {
        if (text[i] == u' ') end = i;
      }
      if (end <= position) end = position + width;  // no blank: cut the word
    }
    lines.push_back(text.substr(position, end - position));
    position = end;
    while (position < length && text[position] == u' ') ++position;
  }
  return lines;
}

}  // namespace kelvor::setpoints
