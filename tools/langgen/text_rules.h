#pragma once
// Rules a text must keep to be drawn whole by the screen that shows it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvor::langgen {

// The panel's line wrapper of the setpoint windows: lines of at most `width` characters,
// broken at the last space; a caller draws at most its fixed number of lines.
std::vector<std::u16string> WrapTextLines(const std::u16string& text, std::size_t width,
                                          std::size_t maxLines, bool& allShown);

// The printf conversions in a text, in order ("%d", "%02d", "%s"); "%%" is not one.
std::vector<std::string> FormatConversions(std::u16string_view text);

// A note's limit column, parsed.
struct TextLimit {
  enum class Kind { kNone, kChars, kPixels, kWrap } kind = Kind::kNone;
  std::size_t chars = 0;        // kChars
  int pixels = 0;               // kPixels
  std::string face = "Tahoma";  // kPixels
  int fontHeight = 0;           // kPixels
  int fontWeight = 400;         // kPixels
  std::size_t wrapWidth = 0;    // kWrap
  std::size_t wrapLines = 0;    // kWrap
  std::vector<int> joined;      // kWrap: text numbers joined with one blank
};

// nullopt when the limit text cannot be read.
std::optional<TextLimit> ParseTextLimit(const std::string& limit);

}  // namespace kelvor::langgen
