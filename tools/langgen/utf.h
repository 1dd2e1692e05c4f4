#pragma once
// Conversions between the UTF-8 of the language sources and the UTF-16 that the panel reads.

#include <optional>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelvor::langgen {

// The whole content of a file; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out);

// nullopt when the input is not well-formed UTF-8.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);

// Unpaired surrogates become U+FFFD so that a report can always be printed.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace kelvor::langgen
