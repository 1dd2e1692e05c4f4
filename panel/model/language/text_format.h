#pragma once
// printf-style formatting of language texts: many texts are formats ("%s %d:%02d") that the
// screens fill with numbers and other texts. Understands %d %i %u %x %X with a width, the 0 and
// - flags, %s, %c and %%. A conversion without its argument, or of the wrong kind, prints
// nothing, so a translated format can never make the panel read beyond its arguments.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace kelvor::language {

using FormatArg = std::variant<int64_t, std::u16string_view, char16_t>;

std::u16string FormatText(std::u16string_view format, std::initializer_list<FormatArg> args);

}  // namespace kelvor::language
