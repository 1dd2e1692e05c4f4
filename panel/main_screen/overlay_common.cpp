/*
 * Joins a looked-up label, the caller's separator and a temperature text in the chosen units into
 * one string.
 */
#include "panel/main_screen/dryer_overlays.h"

namespace kelvor::main_screen {

std::u16string LabelledTemperature(const TextOf& text, unsigned label, int16_t fahrenheit,
                                   bool siUnits, std::u16string_view separator) {
  return text(label) + std::u16string(separator) + TemperatureText(fahrenheit, true, true, siUnits);
}

}  // namespace kelvor::main_screen
