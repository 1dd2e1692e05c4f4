#pragma once
// The ground the moving parts of the dryer picture are drawn over: black, then the still bitmaps
// the drawing places before its first moving one, composed once in the pixel format of the
// surface it goes on and copied from then on. Copying it is a plain copy of pixels, where
// blending the large drawing of the dryer again on every 100 ms step cost more than all else
// the panel draws.

#include <QImage>
#include <cstddef>

#include "panel/main_screen/dryer_drawing_layout.h"

namespace kelvor::main_screen {

// How many pictures at the start of the layout are still ones (they make the ground).
size_t StillPrefix(const DrawingLayout& layout);

// The ground of `layout`, 240 x 420 in `format`. It stays valid until the next call; only the
// window thread draws.
const QImage& StillGround(const DrawingLayout& layout, QImage::Format format);

}  // namespace kelvor::main_screen
