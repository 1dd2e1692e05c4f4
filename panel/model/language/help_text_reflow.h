#pragma once
// The help files are written with hard line breaks at about 60 characters; a box of another
// width wrapping them again leaves ragged fragments. Reflowing joins the lines of a paragraph
// so that the box wraps each paragraph once, at its own width.

#include <string>
#include <string_view>

namespace kelvor::language {

// Paragraphs become single lines, separated by a line break; blank lines stay. A paragraph
// starts after a blank line, at an indented line, at a list item ("1. ", "- ") and at a line
// holding a tab; a line holding a tab (a table row) stays a line of its own, tabs and all. The
// lines of a list item indented to its text (a hanging indent) belong to the item, as do
// lines without indent. Line ends
// may be CR LF or LF; a leading byte order mark is dropped.
std::u16string ReflowHelpText(std::u16string_view text);

}  // namespace kelvor::language
