#pragma once
// Conversions between UTF-8 (sources, files and streams for other programs) and the UTF-16 that
// the panel's texts are held in.

#include <optional>
#include <string>
#include <string_view>

namespace kelvor {

// nullopt when the input is not well-formed UTF-8.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);

// Unpaired surrogates become U+FFFD so that a text can always be shown.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace kelvor
