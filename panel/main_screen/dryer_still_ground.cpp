/*
 * Paints a layout's leading still pictures into one static image and returns a reference to it.
 * The image is reused while the format and the list of bitmaps and positions match the last call;
 * otherwise the same object is repainted, so a reference held from before shows the new ground.
 */
#include "panel/main_screen/dryer_still_ground.h"

#include <QPainter>
#include <tuple>
#include <vector>

#include "panel/main_screen/dryer_picture_painter.h"
#include "panel/resources/resource_bitmaps.h"

namespace kelvor::main_screen {

size_t StillPrefix(const DrawingLayout& layout) {
  size_t count = 0;
  for (const PlacedPicture& picture : layout.pictures()) {
    // A still picture placed after a moving one must be drawn over it, so it cannot join the
    // ground.
    if (picture.motion != Motion::kStill) break;
    ++count;
  }
  return count;
}

const QImage& StillGround(const DrawingLayout& layout, QImage::Format format) {
  using Still = std::tuple<int, int, int>;  // bitmap, x, y
  std::vector<Still> stills;
  const auto pictures = layout.pictures().first(StillPrefix(layout));
  for (const PlacedPicture& picture : pictures) {
    stills.emplace_back(picture.frames[0], picture.x, picture.y);
  }
  // The window draws one dryer; the last ground made is kept.
  static std::vector<Still> madeFor;
  static QImage ground;
  if (!ground.isNull() && ground.format() == format && madeFor == stills) return ground;
  ground = QImage(kDryerPictureWidth, kDryerPictureHeight, format);
  ground.fill(Qt::black);
  QPainter p(&ground);
  for (const auto& [bitmap, x, y] : stills) {
    const QImage& image = resources::ResourceBitmap(bitmap);
    if (!image.isNull()) p.drawImage(x, y, image);
  }
  madeFor = std::move(stills);
  return ground;
}

}  // namespace kelvor::main_screen
