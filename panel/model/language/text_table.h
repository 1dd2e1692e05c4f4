#pragma once
// The panel's text files: UTF-16 little-endian, a two-byte mark first (skipped whatever it
// holds), then lines ended by CR LF. A line's text is what precedes its CR; a line ended by LF
// alone ends at the LF. Only the first 150 characters of a line are kept, and a last line
// without LF is not taken.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kelvor::language {

inline constexpr size_t kTextCapacity = 150;
using TextEntry = std::array<char16_t, kTextCapacity + 1>;  // always terminated

// Fills table[firstEntry], table[firstEntry + 1], ... from the lines of the file's bytes, up to
// the end of the table. Entries beyond the last complete line keep their content. Returns the
// number of lines stored.
size_t ParseTextLines(std::span<const uint8_t> fileBytes, std::span<TextEntry> table,
                      size_t firstEntry);

// Length of an entry's text (up to its terminator).
size_t TextLength(const TextEntry& entry);

}  // namespace kelvor::language
