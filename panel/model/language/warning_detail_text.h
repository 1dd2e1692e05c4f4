#pragma once
// The detail text of a warning's help: a UTF-16 little-endian file with a byte-order mark,
// read up to a limit and shown one line per list box row.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kelvor::language {

inline constexpr size_t kDetailTextReadLimit = 16384;  // bytes read of a detail text file
inline constexpr size_t kDetailLineLimit = 1024;       // characters kept of one line

// Builds the rows from the bytes read. The first two bytes (the byte-order mark) are skipped
// and an odd trailing byte is dropped. A carriage return ends the text of its line, a tab
// becomes four blanks, a line feed ends the row; a row keeps at most kDetailLineLimit
// characters. Text after the last line feed is a row of its own only when `wholeFile` (the
// read did not stop at the limit inside that line).
std::vector<std::u16string> DetailTextLines(std::span<const uint8_t> bytes, bool wholeFile);

}  // namespace kelvor::language
