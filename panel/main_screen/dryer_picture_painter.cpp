#include "panel/main_screen/dryer_picture_painter.h"

#include <QPaintEngine>
#include <QRegion>
#include <cmath>
#include <optional>

#include "panel/main_screen/dryer_overlays.h"
#include "panel/main_screen/dryer_still_ground.h"
#include "panel/resources/resource_bitmaps.h"
#include "platform/widgets/text_record.h"

namespace kelvor::main_screen {
namespace {

// The target's pixels when the picture lands on them one to one: the still ground can then be
// composed apart in their format and copied.
std::optional<QImage::Format> OneToOneFormat(const QPainter& p) {
  const QPaintDevice* target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  if (!target || target->devType() != QInternal::Image || target->devicePixelRatio() != 1) {
    return std::nullopt;
  }
  const QTransform& to = p.worldTransform();
  if (to.type() > QTransform::TxTranslate || to.dx() != std::floor(to.dx()) ||
      to.dy() != std::floor(to.dy())) {
    return std::nullopt;
  }
  return static_cast<const QImage*>(target)->format();
}

// The black ground and the bitmaps of the drawing in `area`, the still ones at the start from
// `ground` when there is one.
void PaintGround(QPainter& p, const DrawingLayout& layout, const AnimationFrames& frames,
                 const QRect& area, const QImage* ground) {
  size_t first = 0;
  if (ground) {
    p.drawImage(area.topLeft(), *ground, area);
    first = StillPrefix(layout);
  } else {
    p.fillRect(area, Qt::black);
  }
  for (const PlacedPicture& picture : layout.pictures().subspan(first)) {
    // A bitmap that could not be made leaves its place empty; the rest is drawn.
    const QImage& bitmap = resources::ResourceBitmap(BitmapOf(picture, frames));
    if (bitmap.isNull() || !area.intersects(QRect(QPoint(picture.x, picture.y), bitmap.size()))) {
      continue;
    }
    p.drawImage(picture.x, picture.y, bitmap);
  }
}

void PaintOverlay(OverlayCanvas& canvas, Drawing drawing, const DryerPictureInputs& in,
                  const TextOf& text) {
  switch (drawing) {
    case Drawing::kSingleModule:
      PaintSingleModuleOverlay(canvas, in, text);
      break;
    case Drawing::kTwoModules:
      PaintTwoModuleOverlay(canvas, in, text);
      break;
    case Drawing::kThreeModules:
      PaintThreeModuleOverlay(canvas, in, text);
      break;
    case Drawing::kTower:
      PaintTowerOverlay(canvas, in, text);
      break;
  }
}

struct PictureMark {
  QRect area;
  int bitmap = 0;
  bool operator==(const PictureMark&) const = default;
};

std::vector<PictureMark> PictureMarks(const DryerPictureInputs& in, const AnimationFrames& frames) {
  std::vector<PictureMark> marks;
  // Kept in a name: a range over the pictures of a temporary layout would outlive it.
  const DrawingLayout layout = LayoutDryerPicture(in);
  for (const PlacedPicture& picture : layout.pictures()) {
    const int bitmap = BitmapOf(picture, frames);
    marks.push_back(
        {QRect(QPoint(picture.x, picture.y), resources::ResourceBitmapSize(bitmap)), bitmap});
  }
  return marks;
}

}  // namespace

DryerPictureState ComposeDryerPicture(const DryerPictureInputs& in, const AnimationFrames& frames,
                                      const TextOf& text) {
  auto marks = std::make_shared<std::vector<OverlayMark>>();
  OverlayCanvas canvas(*marks);
  PaintOverlay(canvas, ChooseDrawing(in), in, text);
  return {in, frames, std::move(marks)};
}

void PaintDryerPicture(QPainter& p, const DryerPictureInputs& in, const AnimationFrames& frames,
                       const TextOf& text) {
  PaintDryerPicture(p, ComposeDryerPicture(in, frames, text));
}

void PaintDryerPicture(QPainter& p, const DryerPictureState& picture) {
  const DryerPictureInputs& in = picture.inputs;
  const AnimationFrames& frames = picture.frames;
  const QRect whole(0, 0, kDryerPictureWidth, kDryerPictureHeight);
  const DrawingLayout layout = LayoutDryerPicture(in);
  // An animation step repaints only the frames that moved, so the clip is often several
  // rectangles apart. Under such a clip Qt fills and blends span by span, and hands a bitmap
  // taller than about a hundred lines to its thread pool (jobs started, threads woken and
  // waited for on every 100 ms step); under a clip of one rectangle it fills and blends
  // directly on this thread. The ground is therefore drawn rectangle by rectangle of the clip:
  // the rectangles do not overlap, so every pixel sees the same fills in the same order.
  const QRegion clip = p.hasClipping() ? p.clipRegion() & whole : QRegion(whole);
  const std::optional<QImage::Format> format = OneToOneFormat(p);
  const QImage* ground = format ? &StillGround(layout, *format) : nullptr;
  if (clip.rectCount() <= 1) {
    PaintGround(p, layout, frames, clip.isEmpty() ? whole : clip.boundingRect(), ground);
  } else {
    for (const QRect& r : clip) {
      p.save();
      p.setClipRect(r);
      PaintGround(p, layout, frames, r, ground);
      p.restore();
    }
  }
  if (platform::CurrentTextRecorder()) {
    for (const PlacedPicture& picture : layout.pictures()) {
      const QImage& bitmap = resources::ResourceBitmap(BitmapOf(picture, frames));
      if (bitmap.isNull()) continue;
      platform::RecordPicture(p, QString("bitmap %1").arg(BitmapOf(picture, frames)),
                              QRect(QPoint(picture.x, picture.y), bitmap.size()), bitmap);
    }
  }
  DrawOverlayMarks(p, *picture.marks);
}

QRegion ChangedParts(const DryerPictureState& before, const DryerPictureState& after) {
  if (before.inputs.language != after.inputs.language) {
    return QRegion(0, 0, kDryerPictureWidth, kDryerPictureHeight);
  }
  QRegion changed = ChangedMarks(PictureMarks(before.inputs, before.frames),
                                 PictureMarks(after.inputs, after.frames));
  if (before.marks != after.marks) changed += ChangedMarks(*before.marks, *after.marks);
  return changed;
}

}  // namespace kelvor::main_screen
