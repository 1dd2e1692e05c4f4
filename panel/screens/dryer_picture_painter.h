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

// The part of the picture that differs between the picture drawn from `before` in its frames
// and the one drawn from `after` in its frames: the pictures that moved or were changed and
// the lines and texts whose values, places or colours changed. A change of language redraws it
// all, since a language may bring another face.
QRegion ChangedParts(const DryerPictureInputs& before, const AnimationFrames& beforeFrames,
                     const DryerPictureInputs& after, const AnimationFrames& afterFrames,
                     const TextOf& text);

}  // namespace kelvor::screens
