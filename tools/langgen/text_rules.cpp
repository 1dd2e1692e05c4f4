/*
 * Turns a limit written as text into numbers, and works out what a text itself would do: how it
 * breaks into lines and which printf conversions it holds. The functions share no state and do not
 * call each other; the wrapWidth and wrapLines that ParseTextLimit reads correspond to the width
 * and maxLines of WrapTextLines.
 */
#include "tools/langgen/text_rules.h"

#include <cstdlib>
#include <sstream>

namespace kelvor::langgen {

std::vector<std::u16string> WrapTextLines(const std::u16string& text, std::size_t width,
                                          std::size_t maxLines, bool& allShown) {
  std::vector<std::u16string> lines;
  std::size_t position = 0;
  bool ended = false;
  while (lines.size() < maxLines) {
    if (text.empty() || position >= text.size() - 1) {
      ended = true;
      break;
    }
    std::size_t lastSpace = position;
    bool textEnded = false;
    for (std::size_t scanned = 0, i = position; scanned < width; ++scanned, ++i) {
      if (i >= text.size()) {
        textEnded = true;
        break;
      }
      if (text[i] == u' ') lastSpace = i;
    }
    // The end is noticed only when the scan steps past it, so a line holds at most width - 1
    // characters: "ab cd" at width 5 becomes "ab" and "cd".
    const std::size_t end = textEnded ? text.size() : lastSpace;
    // The first line has no blank to break at, so nothing is returned and allShown becomes false.
    if (end == 0) break;
    lines.push_back(text.substr(position, end - position));
    position = end + 1;
  }
  allShown = ended || position >= text.size();
  return lines;
}

std::vector<std::string> FormatConversions(std::u16string_view text) {
  std::vector<std::string> conversions;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'%') continue;
    if (i + 1 < text.size() && text[i + 1] == u'%') {
      ++i;
      continue;
    }
    std::string spec = "%";
    std::size_t j = i + 1;
    // A blank counts as a flag, as in printf, so "50 % done" yields "% d". A character beyond
    // ASCII is looked up as '?', which is not in the set, and ends the scan.
    while (j < text.size() && std::string_view("-+ #0123456789.l")
                                      .find(static_cast<char>(text[j] < 128 ? text[j] : '?')) !=
                                  std::string_view::npos) {
      spec.push_back(static_cast<char>(text[j]));
      ++j;
    }
    if (j < text.size() && text[j] < 128) spec.push_back(static_cast<char>(text[j]));
    conversions.push_back(spec);
    i = j;
  }
  return conversions;
}

std::optional<TextLimit> ParseTextLimit(const std::string& limit) {
  TextLimit parsed;
  if (limit.empty()) return parsed;
  char* end = nullptr;
  if (limit.rfind("wrap", 0) == 0) {
    // wrap40x3:67+68
    parsed.kind = TextLimit::Kind::kWrap;
    parsed.wrapWidth = std::strtoul(limit.c_str() + 4, &end, 10);
    if (*end != 'x') return std::nullopt;
    parsed.wrapLines = std::strtoul(end + 1, &end, 10);
    if (*end == ':') {
      std::string list(end + 1);
      std::istringstream numbers(list);
      std::string item;
      while (std::getline(numbers, item, '+')) parsed.joined.push_back(std::atoi(item.c_str()));
    } else if (*end != '\0') {
      return std::nullopt;
    }
    if (parsed.wrapWidth == 0 || parsed.wrapLines == 0) return std::nullopt;
    return parsed;
  }
  const unsigned long amount = std::strtoul(limit.c_str(), &end, 10);
  // No digits at all, or an amount of 0, is refused here for both remaining kinds.
  if (end == limit.c_str() || amount == 0) return std::nullopt;
  const std::string rest(end);
  if (rest == "ch") {
    parsed.kind = TextLimit::Kind::kChars;
    parsed.chars = amount;
    return parsed;
  }
  // 385px Tahoma 28/700
  std::istringstream words(rest);
  std::string unit, face, font;
  words >> unit >> face >> font;
  const auto slash = font.find('/');
  // The words are split at blanks, so the face must be a single word; the second word of a longer
  // name would land in font and be refused for want of a slash.
  if (unit != "px" || face.empty() || slash == std::string::npos) return std::nullopt;
  parsed.kind = TextLimit::Kind::kPixels;
  parsed.pixels = static_cast<int>(amount);
  parsed.face = face;
  parsed.fontHeight = std::atoi(font.substr(0, slash).c_str());
  parsed.fontWeight = std::atoi(font.substr(slash + 1).c_str());
  // atoi gives 0 for text that is not a number, so this refuses "28/bold" as well.
  if (parsed.fontHeight <= 0 || parsed.fontWeight <= 0) return std::nullopt;
  return parsed;
}

}  // namespace kelvor::langgen
