#pragma once
// The English strings built into the program, from the same source as the English strings
// file: what the panel shows when no strings file it finds is usable, so that no caption is
// blank.

#include <span>
#include <string_view>

#include "panel/model/language/text_table.h"

namespace kelvor::language {

// The source as built in: one text a line, "number<TAB>text".
std::u16string_view BuiltInEnglishSource();

// Fills table[1], table[2], ... with the built-in texts of those numbers (at most 150
// characters each); numbers beyond the table are left out. Returns the number of texts stored.
size_t FillBuiltInEnglishStrings(std::span<TextEntry> table);

}  // namespace kelvor::language
