#include "panel/resources/dryer_pictures.h"

#include <vector>

#include "panel/resources/picture_kit.h"

namespace kelvor::resources {
namespace {

using namespace kit;

// A module dryer in the coordinates of the dryer picture window: the painter is moved so that
// the bitmap's top left lands where the picture places it.
struct ModuleDryer {
  QPointF origin;     // where the bitmap stands in the window
  qreal left, right;  // outer edges of the grain columns
  qreal column;       // width of one grain column
  qreal conveyorTop, conveyorBottom, conveyorLeft, conveyorRight;
  qreal roofTop, roofTopHalfWidth;
  std::vector<std::pair<qreal, qreal>> modules;  // top and bottom of each module
  qreal meteringTop, meteringBottom;
  qreal unloadTop, unloadBottom, unloadLeft, unloadRight;
  qreal groundY;
};

void Paint(QPainter& p, const ModuleDryer& d) {
  p.save();
  p.translate(-d.origin);
  const qreal centre = (d.left + d.right) / 2;
  const qreal bodyTop = d.modules.front().first;

  // Legs and the frame under the unload conveyor.
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kSteel);
  const qreal leg = std::max<qreal>(3, (d.right - d.left) * 0.05);
  for (qreal x : {d.left + 6, d.right - 6 - leg}) {
    p.drawRect(QRectF(x, d.unloadBottom, leg, d.groundY - d.unloadBottom - 2));
    p.drawRect(QRectF(x - 2, d.groundY - 3, leg + 4, 3));
  }

  // Fill conveyor on top and its spout into the garner.
  const qreal spout = std::max<qreal>(8, (d.right - d.left) * 0.12);
  Sheet(p, QRectF(centre - spout / 2, d.conveyorBottom, spout, d.roofTop - d.conveyorBottom + 1),
        kSheetDark);
  ConveyorTube(p, QRectF(d.conveyorLeft, d.conveyorTop, d.conveyorRight - d.conveyorLeft,
                         d.conveyorBottom - d.conveyorTop));

  // Garner roof.
  Shape(p,
        {QPointF(centre - d.roofTopHalfWidth, d.roofTop),
         QPointF(centre + d.roofTopHalfWidth, d.roofTop), QPointF(d.right + 2, bodyTop),
         QPointF(d.left - 2, bodyTop)},
        kSheetLight);

  // The modules: a grain column either side, the plenum sheet between, a band at each joint.
  for (size_t m = 0; m < d.modules.size(); ++m) {
    const auto [top, bottom] = d.modules[m];
    Screen(p, QRectF(d.left, top, d.column, bottom - top));
    Screen(p, QRectF(d.right - d.column, top, d.column, bottom - top));
    const QRectF plenum(d.left + d.column, top, d.right - d.left - 2 * d.column, bottom - top);
    Sheet(p, plenum);
    Seams(p, plenum, std::max<qreal>(10, plenum.width() / 4));
    if (m + 1 < d.modules.size()) {
      const qreal nextTop = d.modules[m + 1].first;
      Sheet(p, QRectF(d.left - 2, bottom, d.right - d.left + 4, nextTop - bottom), kSheetDark);
    }
  }
  const qreal bodyBottom = d.modules.back().second;

  // Hopper bottom and the metering roll housing.
  const qreal inset = d.column * 0.8;
  Shape(p,
        {QPointF(d.left, bodyBottom), QPointF(d.right, bodyBottom),
         QPointF(d.right - inset, d.meteringTop), QPointF(d.left + inset, d.meteringTop)},
        kSheetDark);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(QColor(60, 64, 70));
  p.drawRect(QRectF(d.left + inset, d.meteringTop, d.right - d.left - 2 * inset,
                    d.meteringBottom - d.meteringTop));

  // Unload conveyor along the bottom.
  ConveyorTube(p, QRectF(d.unloadLeft, d.unloadTop, d.unloadRight - d.unloadLeft,
                         d.unloadBottom - d.unloadTop));
  p.restore();
}

}  // namespace

void PaintSingleModuleDryer(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  Paint(p, {.origin = {0, 25},
            .left = 22,
            .right = 158,
            .column = 22,
            .conveyorTop = 41,
            .conveyorBottom = 58,
            .conveyorLeft = 25,
            .conveyorRight = 150,
            .roofTop = 68,
            .roofTopHalfWidth = 30,
            .modules = {{92, 277}},
            .meteringTop = 280,
            .meteringBottom = 302,
            .unloadTop = 298,
            .unloadBottom = 316,
            .unloadLeft = 12,
            .unloadRight = 168,
            .groundY = 340});
}

void PaintTwoModuleDryer(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  Paint(p, {.origin = {15, 0},
            .left = 27,
            .right = 125,
            .column = 16,
            .conveyorTop = 13,
            .conveyorBottom = 30,
            .conveyorLeft = 30,
            .conveyorRight = 105,
            .roofTop = 38,
            .roofTopHalfWidth = 20,
            .modules = {{54, 204}, {214, 366}},
            .meteringTop = 366,
            .meteringBottom = 384,
            .unloadTop = 381,
            .unloadBottom = 398,
            .unloadLeft = 18,
            .unloadRight = 134,
            .groundY = 420});
}

void PaintThreeModuleDryer(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  Paint(p, {.origin = {25, 0},
            .left = 32,
            .right = 104,
            .column = 12,
            .conveyorTop = 6,
            .conveyorBottom = 19,
            .conveyorLeft = 35,
            .conveyorRight = 100,
            .roofTop = 23,
            .roofTopHalfWidth = 12,
            .modules = {{35, 150}, {157, 266}, {273, 388}},
            .meteringTop = 386,
            .meteringBottom = 399,
            .unloadTop = 396,
            .unloadBottom = 409,
            .unloadLeft = 28,
            .unloadRight = 109,
            .groundY = 420});
}

}  // namespace kelvor::resources
