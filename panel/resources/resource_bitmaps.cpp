/*
 * Turns a resource number into a picture through one table, kBitmaps, whose rows give the size,
 * the drawing function and a variant number. A request first looks in a cache, then finds the row,
 * draws and stores the result. Rows with a function are painted on a transparent image, while rows
 * without one are handed to PanelPicture, which makes its own image. The small adapters before the
 * table unpack the variant into the arguments each drawing function takes.
 */
#include "panel/resources/resource_bitmaps.h"

#include <QPainter>
#include <array>
#include <map>

#include "panel/resources/dryer_pictures.h"
#include "panel/resources/fan_pictures.h"
#include "panel/resources/mark_pictures.h"
#include "panel/resources/motion_pictures.h"
#include "panel/resources/panel_pictures.h"
#include "panel/resources/tower_pictures.h"

namespace kelvor::resources {
namespace {

// How a bitmap is drawn: a painter on a transparent image of its size, and the frame or
// variant it shows.
using Painter = void (*)(QPainter& p, const QSize& size, int variant);

struct Entry {
  int id;
  // For rows without a painter these serve ResourceBitmapSize only, as Draw does not pass them on.
  int width, height;
  Painter paint;  // nullptr: one of the panel's window pictures
  int variant;
};

// Undoes the FAN_LOOK packing: variant 7 is look 2 (kHeating), frame 1. The cast relies on FanLook
// keeping its order from kStopped = 0 to kHot = 3.
void Fan(QPainter& p, const QSize& s, int v) {
  PaintFan(p, s, static_cast<FanLook>(v / 3), v % 3);
}
void Wheel(QPainter& p, const QSize& s, int v) {
  PaintConveyorWheel(p, s, v);
}
void Roll(QPainter& p, const QSize& s, int v) {
  PaintMeteringRoll(p, s, v);
}
// The whole-dryer painters take no size, so the size in their rows has to match the extent they
// draw.
void Single(QPainter& p, const QSize&, int) {
  PaintSingleModuleDryer(p);
}
void Two(QPainter& p, const QSize&, int) {
  PaintTwoModuleDryer(p);
}
void Three(QPainter& p, const QSize&, int) {
  PaintThreeModuleDryer(p);
}
void Tower(QPainter& p, const QSize&, int) {
  PaintTowerDryer(p);
}
void Housing(QPainter& p, const QSize& s, int v) {
  PaintTowerFanHousing(p, s, v);
}
void Flame(QPainter& p, const QSize& s, int v) {
  PaintTowerFlame(p, s, v);
}
void FillAuger(QPainter& p, const QSize& s, int v) {
  PaintTowerFillAuger(p, s, v);
}
void UnloadAuger(QPainter& p, const QSize& s, int v) {
  PaintTowerUnloadAuger(p, s, v);
}
void Hopper(QPainter& p, const QSize& s, int v) {
  PaintTowerHopper(p, s, v);
}
void Indicator(QPainter& p, const QSize& s, int v) {
  PaintTowerIndicator(p, s, v != 0);
}
void Arrows(QPainter& p, const QSize& s, int v) {
  PaintTowerArrows(p, s, v != 0);
}
// The variant holds two choices: 0 and 1 are round, 2 and 3 oval; even means for a light
// background, odd for a dark one.
void Logo(QPainter& p, const QSize& s, int v) {
  PaintLogo(p, s, v / 2 ? LogoShape::kOval : LogoShape::kRound, v % 2 == 0);
}
void Telephone(QPainter& p, const QSize& s, int) {
  PaintTelephone(p, s);
}

// A fan look's three frames: variant = look x 3 + frame.
#define FAN_LOOK(first, w, h, look)                                     \
  {first, w, h, Fan, (look)*3}, {first + 1, w, h, Fan, (look)*3 + 1}, { \
    first + 2, w, h, Fan, (look)*3 + 2                                  \
  }
// Needs three consecutive ids; the large wheel's 310, 311 and 316 are not, so its rows are written
// out.
#define THREE_FRAMES(first, w, h, paint)                  \
  {first, w, h, paint, 0}, {first + 1, w, h, paint, 1}, { \
    first + 2, w, h, paint, 2                             \
  }

// Plain integers with the values of FanLook, because FAN_LOOK multiplies the look and a scoped
// enum does not allow that.
constexpr int kStopped = 0, kRunning = 1, kHeating = 2, kHot = 3;

const Entry kBitmaps[] = {
    {kBitmapAutoStartArrowLeft, 40, 40, nullptr, 0},
    {kBitmapAutoStartArrowRight, 40, 40, nullptr, 0},
    {kBitmapDipswitch, 200, 80, nullptr, 0},
    {kBitmapPanelScreen, 75, 56, nullptr, 0},
    {kBitmapDryer, 75, 93, nullptr, 0},
    FAN_LOOK(kBitmapLargeFanStopped, 83, 84, kStopped),
    FAN_LOOK(kBitmapLargeFanRunning, 83, 84, kRunning),
    FAN_LOOK(kBitmapLargeFanHot, 83, 84, kHot),
    FAN_LOOK(kBitmapLargeFanHeating, 83, 84, kHeating),
    {kBitmapLargeWheel0, 29, 29, Wheel, 0},
    {kBitmapLargeWheel1, 29, 29, Wheel, 1},
    {kBitmapLargeWheel2, 29, 29, Wheel, 2},
    THREE_FRAMES(kBitmapLargeRoll, 17, 17, Roll),
    {kBitmapThreeModuleDryer, 86, 420, Three, 0},
    {kBitmapTwoModuleDryer, 122, 420, Two, 0},
    FAN_LOOK(kBitmapSmallFanStopped, 44, 45, kStopped),
    FAN_LOOK(kBitmapSmallFanRunning, 44, 45, kRunning),
    FAN_LOOK(kBitmapSmallFanHeating, 44, 45, kHeating),
    FAN_LOOK(kBitmapSmallFanHot, 44, 45, kHot),
    FAN_LOOK(kBitmapMediumFanStopped, 56, 57, kStopped),
    FAN_LOOK(kBitmapMediumFanRunning, 56, 57, kRunning),
    FAN_LOOK(kBitmapMediumFanHot, 56, 57, kHot),
    FAN_LOOK(kBitmapMediumFanHeating, 56, 57, kHeating),
    THREE_FRAMES(kBitmapSmallWheel, 15, 15, Wheel),
    THREE_FRAMES(kBitmapSmallRoll, 9, 9, Roll),
    THREE_FRAMES(kBitmapMediumWheel, 19, 19, Wheel),
    THREE_FRAMES(kBitmapMediumRoll, 12, 12, Roll),
    {kBitmapSingleModuleDryer, 180, 315, Single, 0},
    {kBitmapTowerDryer, 150, 360, Tower, 0},
    THREE_FRAMES(kBitmapTowerFlame, 42, 42, Flame),
    THREE_FRAMES(kBitmapTowerFanHousing, 46, 28, Housing),
    THREE_FRAMES(kBitmapTowerFillAuger, 43, 40, FillAuger),
    THREE_FRAMES(kBitmapTowerHopper, 38, 18, Hopper),
    {kBitmapTowerIndicatorGreen, 7, 9, Indicator, 0},
    {kBitmapTowerIndicatorRed, 7, 9, Indicator, 1},
    THREE_FRAMES(kBitmapTowerUnloadAuger, 71, 16, UnloadAuger),
    {kBitmapTowerArrows, 11, 9, Arrows, 0},
    {kBitmapTowerArrowsActive, 11, 9, Arrows, 1},
    {kBitmapTelephone, 25, 25, Telephone, 0},
    {kBitmapRoundLogoLight, 40, 40, Logo, 0},
    {kBitmapOvalLogoLight, 40, 40, Logo, 2},
    {kBitmapOvalLogoDark, 40, 40, Logo, 3},
    {kBitmapRoundLogoDark, 40, 40, Logo, 1},
    {kBitmapWarningTriangle, 50, 46, nullptr, 0},
    {kBitmapAutoStartMoisture, 200, 60, nullptr, 0},
    {kBitmapMoistureSetpoint, 200, 60, nullptr, 0},
    {kBitmapQuickStatus, 44, 40, nullptr, 0},
    {kBitmapLanguageButton, 60, 60, nullptr, 0},
};

#undef FAN_LOOK
#undef THREE_FRAMES

const Entry* Find(int id) {
  for (const Entry& e : kBitmaps) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

QImage Draw(const Entry& e) {
  if (!e.paint) return PanelPicture(e.id);
  QImage image(e.width, e.height, QImage::Format_ARGB32_Premultiplied);
  // The pixels of a new QImage are undefined, so they are cleared before painting; what the
  // painter leaves untouched stays see-through.
  image.fill(Qt::transparent);
  QPainter p(&image);
  e.paint(p, image.size(), e.variant);
  return image;
}

}  // namespace

// An unknown number is answered with kNone and not stored, so the map holds table ids only.
// Handing out references works because a std::map does not move its elements when others are
// added, and nothing here erases one. There is no lock around the map, so calls must not overlap.
const QImage& ResourceBitmap(int id) {
  static std::map<int, QImage> drawn;
  static const QImage kNone;
  if (auto it = drawn.find(id); it != drawn.end()) return it->second;
  const Entry* e = Find(id);
  if (!e) return kNone;
  return drawn.emplace(id, Draw(*e)).first->second;
}

QSize ResourceBitmapSize(int id) {
  const Entry* e = Find(id);
  // A default QSize is -1 x -1, so an unknown number gives an invalid size, not 0 x 0.
  return e ? QSize(e->width, e->height) : QSize();
}

}  // namespace kelvor::resources
