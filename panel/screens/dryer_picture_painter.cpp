#include "panel/screens/dryer_picture_painter.h"

#include <QRegion>

#include "panel/resources/resource_bitmaps.h"
#include "panel/screens/dryer_overlays.h"

namespace kelvor::screens {
namespace {

// An animation step repaints only the frames that moved, so the painter's clip is often
// several rectangles apart. Under such a clip Qt blends a picture span by span, and hands a
// picture taller than about a hundred lines to its thread pool (jobs started, threads woken and
// waited for on every 100 ms step); under a clip of one rectangle it blends it directly on this
// thread. The picture is therefore drawn once per rectangle of the clip it meets: the same
// pixels, no pool.
void DrawPicture(QPainter& p, int x, int y, const QImage& bitmap) {
  if (!p.hasClipping()) {
    p.drawImage(x, y, bitmap);
    return;
  }
  const QRegion clip = p.clipRegion();
  const QRegion part = clip & QRect(QPoint(x, y), bitmap.size());
  if (clip.rectCount() <= 1) {
    if (!part.isEmpty()) p.drawImage(x, y, bitmap);
    return;
  }
  for (const QRect& r : part) {
    p.save();
    p.setClipRect(r);
    p.drawImage(x, y, bitmap);
    p.restore();
  }
}

}  // namespace

void PaintDryerPicture(QPainter& p, const DryerPictureInputs& in, const AnimationFrames& frames,
                       const TextOf& text) {
  p.fillRect(QRect(0, 0, kDryerPictureWidth, kDryerPictureHeight), Qt::black);
  const DrawingLayout layout = LayoutDryerPicture(in);
  for (const PlacedPicture& picture : layout.pictures()) {
    // A bitmap that could not be made leaves its place empty; the rest is drawn.
    const QImage& bitmap = resources::ResourceBitmap(BitmapOf(picture, frames));
    if (!bitmap.isNull()) DrawPicture(p, picture.x, picture.y, bitmap);
  }
  switch (layout.drawing()) {
    case Drawing::kSingleModule:
      PaintSingleModuleOverlay(p, in, text);
      break;
    case Drawing::kTwoModules:
      PaintTwoModuleOverlay(p, in, text);
      break;
    case Drawing::kThreeModules:
      PaintThreeModuleOverlay(p, in, text);
      break;
    case Drawing::kTower:
      PaintTowerOverlay(p, in, text);
      break;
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
