/*
 * Paints the dryer picture from back to front and works out which areas an animation step alone
 * has altered.
 */
#include "panel/screens/dryer_picture_painter.h"

#include <QRegion>

#include "panel/resources/resource_bitmaps.h"
#include "panel/screens/dryer_overlays.h"

namespace kelvor::screens {

void PaintDryerPicture(QPainter& p, const DryerPictureInputs& in, const AnimationFrames& frames,
                       const TextOf& text) {
  p.fillRect(QRect(0, 0, kDryerPictureWidth, kDryerPictureHeight), Qt::black);
  const DrawingLayout layout = LayoutDryerPicture(in);
  for (const PlacedPicture& picture : layout.pictures()) {
    // A bitmap that could not be made leaves its place empty; the rest is drawn.
    const QImage& bitmap = resources::ResourceBitmap(BitmapOf(picture, frames));
    if (!bitmap.isNull()) p.drawImage(picture.x, picture.y, bitmap);
  }
  // Uses the drawing stored in the layout, so the values always match the bitmaps beneath them.
  switch (layout.drawing()) {
    case Drawing::kSingleModule: PaintSingleModuleOverlay(p, in, text); break;
    case Drawing::kTwoModules: PaintTwoModuleOverlay(p, in, text); break;
    case Drawing::kThreeModules: PaintThreeModuleOverlay(p, in, text); break;
    case Drawing::kTower: PaintTowerOverlay(p, in, text); break;
  }
}

// Both sets of frames are applied to one layout, so a change in the inputs goes unnoticed here and
// needs its own repaint.
QRegion ChangedFrames(const DrawingLayout& layout, const AnimationFrames& before,
                      const AnimationFrames& after) {
  QRegion changed;
  for (const PlacedPicture& picture : layout.pictures()) {
    if (picture.motion == Motion::kStill) continue;
    if (FrameOf(picture.motion, before) == FrameOf(picture.motion, after)) continue;
    // Only the new bitmap's size is taken, so the old frame is fully covered only if a part's
    // frames are equally large.
    changed += QRect(QPoint(picture.x, picture.y),
                     resources::ResourceBitmapSize(BitmapOf(picture, after)));
  }
  return changed;
}

}  // namespace kelvor::screens
