#pragma once
// Draws the dryer picture: the drawing chosen by the dryer's configuration with its moving parts
// in their current frames, the telephone icon, then the values over it. Used by the window, by
// panel-shot and by the benchmarks, on any painter.

#include <QPainter>

#include "panel/screens/dryer_animation.h"
#include "panel/screens/dryer_drawing_layout.h"
#include "panel/screens/dryer_picture_inputs.h"
#include "panel/screens/screen_text.h"

namespace kelvor::screens {

inline constexpr int kDryerPictureWidth = 240;
inline constexpr int kDryerPictureHeight = 420;

void PaintDryerPicture(QPainter& p, const DryerPictureInputs& in, const AnimationFrames& frames,
                       const TextOf& text);

// The part of the picture that changes when the frames change and nothing else does.
QRegion ChangedFrames(const DrawingLayout& layout, const AnimationFrames& before,
                      const AnimationFrames& after);

}  // namespace kelvor::screens
