/*
 * Joins a label to its temperature, and draws level lines connected down one side, for the dryer
 * overlays.
 */
#include "panel/screens/dryer_overlays.h"

namespace kelvor::screens {

std::u16string LabelledTemperature(const TextOf& text, unsigned label, int16_t fahrenheit,
                                   bool siUnits, std::u16string_view separator) {
  return text(label) + std::u16string(separator) + TemperatureText(fahrenheit, true, true, siUnits);
}

void DrawLadder(QPainter& p, int x1, int x2, std::initializer_list<int> ys) {
  int previous = -1;
  for (int y : ys) {
    DrawLine(p, x1, y, x2, y);
    // Joins neighbours along x1 only; -1 means no line yet, so heights must not be negative.
    if (previous >= 0) DrawLine(p, x1, previous, x1, y);
    previous = y;
  }
}

}  // namespace kelvor::screens
