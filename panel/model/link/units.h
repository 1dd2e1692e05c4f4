#pragma once
// How the panel shows the dryer's values in the operator's units and takes them back: the board
// holds every temperature in whole deg F and every moisture in tenths of a percent; in SI units
// the screens show deg C and the keypads take deg C. Plain C++.

#include <cstdint>

namespace kelvor::link {

// What a setting's value is, for showing it and for typing it.
enum class UnitRule : uint8_t {
  kNone,                   // a count or a time: shown as it is held
  kTemperature,            // whole deg F; deg C in SI units
  kTemperatureDifference,  // a difference in deg F: deg C without the offset in SI units
  kMoistureTenths,         // tenths of a percent in either unit system
};

// Whole deg F to whole deg C: (F - 32) x 5 / 9, truncated toward zero.
int16_t DisplayCelsius(int16_t fahrenheit);

// A temperature difference in deg F as deg C: x 5 / 9, truncated, no offset.
int DisplayCelsiusDifference(int fahrenheit);

// The whole deg F that a typed deg C value stands for: the one whose DisplayCelsius is the typed
// value again (9 / 5 x C + 32 alone can land on a deg F that shows one degree lower).
int FahrenheitForCelsius(int celsius);

// A value held in the setting's own unit as the screens show it.
int InShownUnits(UnitRule rule, int value, bool siUnits);

}  // namespace kelvor::link
