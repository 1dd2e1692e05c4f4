#pragma once
// Draws the dryer picture: the drawing chosen by the dryer's configuration with its moving parts
// in their current frames, the telephone icon, then the values over it. Used by the window, by
// panel-shot and by the benchmarks, on any painter.

#include <QPainter>
#include <QRegion>
#include <memory>
#include <vector>

#include "panel/main_screen/dryer_animation.h"
#include "panel/main_screen/dryer_drawing_layout.h"
#include "panel/main_screen/dryer_picture_inputs.h"
#include "panel/main_screen/overlay_canvas.h"
#include "panel/main_screen/screen_text.h"

namespace kelvor::main_screen {

inline constexpr int kDryerPictureWidth = 240;
inline constexpr int kDryerPictureHeight = 420;

// One state of the picture: what it shows, in which frames, and the lines and texts written
// over it (shared between states that differ in their frames only).
struct DryerPictureState {
  DryerPictureInputs inputs;
  AnimationFrames frames;
  std::shared_ptr<const std::vector<OverlayMark>> marks;
};

DryerPictureState ComposeDryerPicture(const DryerPictureInputs& in, const AnimationFrames& frames,
                                      const TextOf& text);

void PaintDryerPicture(QPainter& p, const DryerPictureState& picture);
void PaintDryerPicture(QPainter& p, const DryerPictureInputs& in, const AnimationFrames& frames,
                       const TextOf& text);

// The part of the picture that differs between the two states: the bitmaps that moved or were
// changed and the lines and texts whose values, places or colours changed. A change of
// language repaints it all, since a language may bring another face.
QRegion ChangedParts(const DryerPictureState& before, const DryerPictureState& after);

}  // namespace kelvor::main_screen
