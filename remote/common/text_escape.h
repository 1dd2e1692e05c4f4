#pragma once
// Text from outside (a dryer's id, a warning text, a shutdown record) put into HTML, JSON or a mail
// header, escaped so that it stays text there.

#include <string>
#include <string_view>

namespace kelvor::remote {

std::string HtmlEscaped(std::string_view text);
// With its quotes; control characters and < > & ' as \u escapes.
std::string JsonString(std::string_view text);
// Control characters (a line break would start a new header) become spaces.
std::string HeaderSafe(std::string_view text);

}  // namespace kelvor::remote
