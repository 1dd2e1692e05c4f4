#pragma once

#include <string>

namespace kelvor::language {

// Splits a long text into two display lines at the last space before its middle. The text is
// first cut to `limit` characters when longer (the caller's text changes). A second line that
// would reach the limit is left empty. With no space before the middle, the first line is
// empty and the second is the text from its second character on.
void SplitTextInTwo(std::u16string& text, std::u16string& first, std::u16string& second,
                    size_t limit);

}  // namespace kelvor::language
