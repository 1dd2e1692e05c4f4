#pragma once
// The values written over each drawing of the dryer picture: one overlay per drawing, each
// with its own places, fonts and leader lines, sharing the status lines.

#include "panel/main_screen/dryer_picture_inputs.h"
#include "panel/main_screen/overlay_canvas.h"
#include "panel/main_screen/screen_colours.h"
#include "panel/main_screen/screen_drawing.h"
#include "panel/main_screen/screen_text.h"

namespace kelvor::main_screen {

void PaintSingleModuleOverlay(OverlayCanvas& c, const DryerPictureInputs& in, const TextOf& text);
void PaintTwoModuleOverlay(OverlayCanvas& c, const DryerPictureInputs& in, const TextOf& text);
void PaintThreeModuleOverlay(OverlayCanvas& c, const DryerPictureInputs& in, const TextOf& text);
void PaintTowerOverlay(OverlayCanvas& c, const DryerPictureInputs& in, const TextOf& text);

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

}  // namespace kelvor::main_screen
