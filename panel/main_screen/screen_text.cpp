/*
 * Numbers become text in two steps: the value is converted or split into whole parts first, then
 * formatted, so no floating point enters here.
 */
#include "panel/main_screen/screen_text.h"

#include <cstdlib>

#include "panel/model/link/units.h"

namespace kelvor::main_screen {
namespace {

std::u16string Decimal(int64_t v) {
  return Format(u"%d", {v});
}

std::u16string FixedPoint(int value, int scale, std::u16string_view digitsFormat) {
  const bool negative = value < 0;
  // Widened to 64 bits first, so that even the lowest int has a positive magnitude.
  const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
  // The sign is added by hand because a whole part of 0 would lose it: -7 at scale 10 splits into
  // 0 and 7.
  return (negative ? u"-" : u"") + Decimal(magnitude / scale) + u"." +
         Format(digitsFormat, {magnitude % scale});
}

}  // namespace

std::u16string TemperatureText(int16_t fahrenheit, bool withDegreeSign, bool withUnit,
                               bool siUnits) {
  const int shown = link::InShownUnits(link::UnitRule::kTemperature, fahrenheit, siUnits);
  const char16_t unit = siUnits ? u'C' : u'F';
  if (!withUnit) return Decimal(shown);
  if (withDegreeSign) return Format(u"%d%c%c", {Num(shown), kDegreeSign, unit});
  return Format(u"%d%c", {Num(shown), unit});
}

std::u16string TemperatureText(uint8_t high, uint8_t low, bool withDegreeSign, bool withUnit,
                               bool siUnits) {
  return TemperatureText(Signed16(static_cast<uint16_t>(high << 8 | low)), withDegreeSign, withUnit,
                         siUnits);
}

std::u16string TenthsText(int tenths) {
  return FixedPoint(tenths, 10, u"%d");
}

std::u16string HundredthsText(int hundredths) {
  // Two digits keep the leading zero: 405 gives "4.05", not "4.5".
  return FixedPoint(hundredths, 100, u"%02d");
}

std::u16string MinutesSecondsText(uint32_t seconds) {
  // Minutes never carry into hours: 3725 seconds reads "62:05".
  return Format(u"%d:%02d", {Num(seconds / 60), Num(seconds % 60)});
}

}  // namespace kelvor::main_screen
