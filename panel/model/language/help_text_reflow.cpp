/*
 * Rebuilds a help text in one pass over its lines: a line either opens a new entry in the list of
 * shown lines or is joined to the last one with a space. Two variables carry the state from line
 * to line: whether the last entry may still grow, and the text column of its list item. The
 * entries are then put together with LF.
 */
#include "panel/model/language/help_text_reflow.h"

#include <vector>

namespace kelvor::language {
namespace {

bool IsBlank(std::u16string_view line) {
  return line.find_first_not_of(u" \t") == std::u16string_view::npos;
}

size_t Indent(std::u16string_view line) {
  const size_t first = line.find_first_not_of(u' ');
  return first == std::u16string_view::npos ? line.size() : first;
}

// The column at which a list item's text starts ("1. Press" -> 3, "- VARIABLE" -> 2), or 0 when
// the line is no list item.
size_t ListItemTextColumn(std::u16string_view line) {
  // A number needs a dot or bracket and then a space, so "1.5 bar" and "-5" are no list items.
  size_t i = Indent(line);
  if (i < line.size() && (line[i] == u'-' || line[i] == u'*' || line[i] == u'\u2022')) {
    ++i;
  } else {
    const size_t digits = i;
    while (i < line.size() && line[i] >= u'0' && line[i] <= u'9') ++i;
    if (i == digits || i >= line.size() || (line[i] != u'.' && line[i] != u')')) return 0;
    ++i;
  }
  if (i >= line.size() || line[i] != u' ') return 0;
  while (i < line.size() && line[i] == u' ') ++i;
  return i;
}

std::vector<std::u16string_view> Lines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find(u'\n');
    std::u16string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::u16string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::u16string_view TrimEnd(std::u16string_view line) {
  while (!line.empty() && (line.back() == u' ' || line.back() == u'\t')) line.remove_suffix(1);
  return line;
}

}  // namespace

std::u16string ReflowHelpText(std::u16string_view text) {
  if (!text.empty() && text.front() == u'\uFEFF') text.remove_prefix(1);
  std::vector<std::u16string> shown;
  bool open = false;      // the last shown line is a paragraph that may go on
  size_t hangColumn = 0;  // the text column of the list item it belongs to, else 0
  for (std::u16string_view raw : Lines(text)) {
    if (IsBlank(raw)) {
      shown.emplace_back();
      open = false;
      continue;
    }
    // Trimming comes before the tab test, so a tab at the line's end does not make a table row.
    const std::u16string_view line = TrimEnd(raw);
    const bool tableRow = line.find(u'\t') != std::u16string_view::npos;
    const size_t itemColumn = ListItemTextColumn(line);
    const size_t indent = Indent(line);
    // After "1. Press" the hang column is 3: "   the key" is joined to give "1. Press the key",
    // while a line indented by 2 opens a new entry.
    if (open && !tableRow && itemColumn == 0 &&
        (indent == 0 || (hangColumn > 0 && indent == hangColumn))) {
      shown.back() += u' ';
      shown.back() += line.substr(indent);
      continue;
    }
    shown.emplace_back(line);
    open = !tableRow;
    hangColumn = itemColumn;
  }
  std::u16string out;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) out += u'\n';
    out += shown[i];
  }
  // Lines() gives no entry for a final line break, so it is put back here.
  if (!text.empty() && text.back() == u'\n') out += u'\n';
  return out;
}

}  // namespace kelvor::language
