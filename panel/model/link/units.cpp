#include "panel/model/link/units.h"

namespace kelvor::link {

int16_t DisplayCelsius(int16_t fahrenheit) {
  // int arithmetic: even -32768 F stays inside 16 bits once converted.
  return static_cast<int16_t>((fahrenheit - 32) * 5 / 9);
}

int DisplayCelsiusDifference(int fahrenheit) {
  return fahrenheit * 5 / 9;
}

int FahrenheitForCelsius(int celsius) {
  int f = 9 * celsius / 5 + 32;
  // Adds back what the division dropped, so that (f - 32) x 5 / 9 is the deg C value again.
  switch (celsius % 5) {
    case 0:
      break;
    case 4:
    case -4:
      f += celsius > 0 ? 1 : -1;
      break;
    default:
      f += celsius > 0 ? 2 : -2;
      break;
  }
  return f;
}

int InShownUnits(UnitRule rule, int value, bool siUnits) {
  if (!siUnits) return value;
  switch (rule) {
    case UnitRule::kTemperature:
      return DisplayCelsius(static_cast<int16_t>(value));
    case UnitRule::kTemperatureDifference:
      return DisplayCelsiusDifference(value);
    case UnitRule::kNone:
    case UnitRule::kMoistureTenths:
      break;
  }
  return value;
}

}  // namespace kelvor::link
