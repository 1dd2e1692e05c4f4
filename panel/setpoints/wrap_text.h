#pragma once
// Explanations drawn in a few lines of a fixed number of characters.

#include <string>
#include <vector>

namespace kelvor::setpoints {

// Up to `maxLines` lines of at most `width` characters, broken at the last blank inside the
// width. A word longer than a line is cut at the width rather than dropped or overflowing;
// the last line is kept even when it is a single character.
std::vector<std::u16string> WrapText(const std::u16string& text, int width, int maxLines);

}  // namespace kelvor::setpoints
