#pragma once
// How the status screens turn the dryer's values into text: the temperature text (converted by
// the unit rule of panel/model/link/units.h), values held in tenths, and the texts by number of the
// current language. Plain C++: tests use it without a display.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "panel/model/language/text_format.h"

namespace kelvor::main_screen {

// Text number N of the current language (the screens' only way to their captions and labels).
using TextOf = std::function<std::u16string(unsigned number)>;

inline constexpr char16_t kDegreeSign = u'\u00B0';

// Two bytes of the status image as the signed 16-bit value every temperature is.
constexpr int16_t Signed16(uint16_t value) {
  return static_cast<int16_t>(value);
}

// The temperature text of a whole deg F value given as its high and low byte: "180°F", "180F"
// or "180" (converted to deg C first in SI units: "82°C").
std::u16string TemperatureText(uint8_t high, uint8_t low, bool withDegreeSign, bool withUnit,
                               bool siUnits);
std::u16string TemperatureText(int16_t fahrenheit, bool withDegreeSign, bool withUnit,
                               bool siUnits);

// A value held in tenths as its whole part and its tenth: 155 -> "15.5", -15 -> "-1.5",
// -5 -> "-0.5" (the sign stands in front, never between the parts).
std::u16string TenthsText(int tenths);

// The same for hundredths: 425 -> "4.25".
std::u16string HundredthsText(int hundredths);

// A minutes and seconds pair "m:ss" of a time in seconds.
std::u16string MinutesSecondsText(uint32_t seconds);

// printf-style formatting of a text (language::FormatText).
inline std::u16string Format(std::u16string_view format,
                             std::initializer_list<language::FormatArg> args) {
  return language::FormatText(format, args);
}
inline language::FormatArg Num(int64_t v) {
  return v;
}

}  // namespace kelvor::main_screen
