#pragma once
// The values written over each drawing of the dryer picture: one overlay per drawing, each
// with its own places, fonts and leader lines, sharing the status lines.

#include <QPainter>

#include "panel/screens/dryer_picture_inputs.h"
#include "panel/screens/screen_colours.h"
#include "panel/screens/screen_drawing.h"
#include "panel/screens/screen_text.h"

namespace kelvor::screens {

void PaintSingleModuleOverlay(QPainter& p, const DryerPictureInputs& in, const TextOf& text);
void PaintTwoModuleOverlay(QPainter& p, const DryerPictureInputs& in, const TextOf& text);
void PaintThreeModuleOverlay(QPainter& p, const DryerPictureInputs& in, const TextOf& text);
void PaintTowerOverlay(QPainter& p, const DryerPictureInputs& in, const TextOf& text);

// Writing texts of one overlay: its face, and the box, font and colour of each line.
class OverlayWriter {
 public:
  OverlayWriter(QPainter& p, platform::FontFace face) : p_(p), face_(face) {}
  void Write(const QRect& box, int height, int weight, Rgb colour, const std::u16string& text,
             Align align = Align::kLeft) {
    DrawTextInBox(p_, box, text, {face_, height, weight, QColor(colour.r, colour.g, colour.b), align});
  }

 private:
  QPainter& p_;
  platform::FontFace face_;
};

// The overlays' own colours.
inline constexpr Rgb kLeaderGrey{175, 175, 175};
inline constexpr Rgb kBatchLabelBlue{0, 0, 150};
inline constexpr Rgb kBatchGreen{0, 250, 0};
inline constexpr Rgb kMoistureGreen{0, 200, 0};
inline constexpr Rgb kSetpointYellow{200, 200, 0};
inline constexpr Rgb kCyan{0, 255, 255};

// Grain temperature as "%s %d%cF" with a label, converted in SI units.
std::u16string LabelledTemperature(const TextOf& text, unsigned label, int16_t fahrenheit,
                                   bool siUnits, std::u16string_view separator = u" ");

// The rungs of a ladder of leader lines: a stub from x1 to x2 at each y, joined at x1.
void DrawLadder(QPainter& p, int x1, int x2, std::initializer_list<int> ys);

}  // namespace kelvor::screens
