#pragma once
// Conversions between the UTF-8 of the language sources and the UTF-16 that the panel reads.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/utf.h"

namespace kelvor::langgen {

// The whole content of a file; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out);

using kelvor::Utf16ToUtf8;
using kelvor::Utf8ToUtf16;

}  // namespace kelvor::langgen
