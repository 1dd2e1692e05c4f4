#pragma once
// Text from the dryers (ids, warning texts, shutdown records) put into HTML, JSON or a mail
// header, escaped so that it stays text there.

#include <string>
#include <string_view>

namespace kelvor::fleet {

std::string HtmlEscaped(std::string_view text);
std::string JsonString(std::string_view text);  // with its quotes
// Control characters (a line break would start a new header) become spaces.
std::string HeaderSafe(std::string_view text);

}  // namespace kelvor::fleet
