#include "panel/resources/tower_pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "panel/resources/picture_kit.h"

namespace kelvor::resources {
namespace {

using namespace kit;

QPointF Polar(const QPointF& c, qreal r, qreal degrees) {
  const qreal a = qDegreesToRadians(degrees);
  return c + QPointF(r * qCos(a), r * qSin(a));
}

// Flighting of an auger: stripes across its tube, a third of the pitch further per frame.
void Flighting(QPainter& p, const QRectF& tube, qreal pitch, int frame, qreal slant) {
  p.save();
  p.setClipRect(tube.adjusted(1, 1, -1, -1));
  p.setPen(QPen(kConveyorDark, 1.6));
  const qreal shift = frame * pitch / 3.0;
  for (qreal x = tube.left() - pitch * 2 + shift; x < tube.right() + pitch; x += pitch) {
    p.drawLine(QPointF(x, tube.bottom()), QPointF(x + slant, tube.top()));
  }
  p.restore();
}

}  // namespace

void PaintTowerDryer(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  // Concrete pad and the frame under the bin.
  p.setPen(QPen(kOutline, 1));
  p.setBrush(QColor(130, 130, 125));
  p.drawRect(QRectF(2, 350, 146, 8));
  p.setBrush(kSteel);
  for (qreal x : {18.0, 44.0, 102.0, 126.0}) p.drawRect(QRectF(x, 300, 5, 50));
  p.drawRect(QRectF(14, 300, 122, 5));

  // The bin: a corrugated cylinder, shaded from its sides.
  const QRectF bin(12, 95, 126, 205);
  QLinearGradient side(bin.topLeft(), bin.topRight());
  side.setColorAt(0, kSheetDark);
  side.setColorAt(0.35, kSheetLight);
  side.setColorAt(1, kSheetDark.darker(115));
  p.setBrush(side);
  p.drawRect(bin);
  p.setPen(QPen(QColor(140, 145, 150), 1));
  for (qreal y = bin.top() + 6; y < bin.bottom(); y += 6) {
    p.drawLine(QPointF(bin.left() + 1, y), QPointF(bin.right() - 1, y));
  }

  // Conical roof with its eave, top ring and the fill opening.
  Shape(p, {QPointF(6, 97), QPointF(144, 97), QPointF(82, 47), QPointF(68, 47)}, kSheetLight);
  p.setPen(QPen(kSheetDark, 1));
  for (int i = 1; i < 6; ++i) {
    const qreal t = i / 6.0;
    p.drawLine(QPointF(68 + 14 * t, 47), QPointF(6 + 138 * t, 97));
  }
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kSheetDark);
  p.drawRect(QRectF(66, 42, 18, 6));

  // The burner chamber, cut open: dark duct with the flame window above the fan/heater.
  p.setBrush(QColor(28, 30, 34));
  p.drawRect(QRectF(45, 160, 56, 106));
  p.setBrush(QColor(55, 30, 20));
  p.drawRect(QRectF(50, 172, 46, 48));
  p.setPen(QPen(kSheetDark, 2));
  p.drawLine(QPointF(45, 226), QPointF(101, 226));
  // Perforated inner wall either side of the chamber.
  Screen(p, QRectF(30, 150, 12, 120));
  Screen(p, QRectF(104, 150, 12, 120));

  // Bin floor and the hopper's frame below it.
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kSheetDark);
  p.drawRect(QRectF(12, 296, 126, 6));
  Shape(p, {QPointF(50, 302), QPointF(98, 302), QPointF(95, 309), QPointF(53, 309)}, kSheetDark);
}

void PaintTowerFanHousing(QPainter& p, const QSize& size, int frame) {
  // The fan/heater seen from the side: a housing with the fan's round grille at its inlet.
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box(0.5, 2.5, size.width() - 1.0, size.height() - 5.0);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(QColor(40, 90, 190));
  p.drawRoundedRect(box, 3, 3);
  p.setBrush(kSteel);
  p.drawRect(QRectF(box.right() - 14, box.top() + 4, 11, box.height() - 8));  // burner box
  const QPointF c(box.left() + 13, box.center().y());
  const qreal r = box.height() / 2 - 1.5;
  p.setBrush(QColor(230, 232, 235));
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  const qreal turn = FrameAngle(frame, 45.0);
  for (int b = 0; b < 8; ++b) {
    const qreal a = turn + b * 45.0;
    QPainterPath blade;
    blade.moveTo(Polar(c, r * 0.25, a - 10));
    blade.lineTo(Polar(c, r * 0.9, a - 5));
    blade.lineTo(Polar(c, r * 0.9, a + 9));
    blade.lineTo(Polar(c, r * 0.25, a + 10));
    blade.closeSubpath();
    p.drawPath(blade);
  }
  p.drawEllipse(c, r * 0.28, r * 0.28);
}

void PaintTowerFlame(QPainter& p, const QSize& size, int frame) {
  // Three tongues of flame from the burner at the bottom; each frame flickers differently.
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width(), h = size.height();
  static constexpr qreal kHeights[3][3] = {
      {0.80, 0.95, 0.70}, {0.70, 0.85, 0.92}, {0.92, 0.75, 0.82}};
  static constexpr qreal kLean[3] = {-2.0, 2.0, 0.0};
  const qreal base = h - 3;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 95));
  p.drawRect(QRectF(4, h - 4, w - 8, 3));  // burner bar
  for (int t = 0; t < 3; ++t) {
    const qreal cx = w * (0.28 + 0.22 * t);
    const qreal top = base - (h - 6) * kHeights[frame % 3][t];
    const qreal half = w * 0.16;
    for (int layer = 0; layer < 2; ++layer) {
      const qreal k = layer == 0 ? 1.0 : 0.55;
      QPainterPath tongue;
      tongue.moveTo(cx - half * k, base);
      tongue.cubicTo(cx - half * k * 1.2, base - (base - top) * 0.5,
                     cx + kLean[frame % 3] - half * 0.2 * k, top + (base - top) * 0.25 * (1 - k),
                     cx + kLean[frame % 3], top + (base - top) * (1 - k) * 0.4);
      tongue.cubicTo(cx + kLean[frame % 3] + half * 0.2 * k, top + (base - top) * 0.3,
                     cx + half * k * 1.2, base - (base - top) * 0.5, cx + half * k, base);
      tongue.closeSubpath();
      p.setBrush(layer == 0 ? QColor(255, 110, 0) : QColor(255, 225, 70));
      p.drawPath(tongue);
    }
  }
}

void PaintTowerFillAuger(QPainter& p, const QSize& size, int frame) {
  // The fill auger climbing to the roof from the left, with its drop spout into the bin.
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width(), h = size.height();
  p.save();
  p.translate(1, 39);
  p.rotate(-45);
  const QRectF tube(0, -5, 42, 10);
  ConveyorTube(p, tube);
  Flighting(p, tube, 6, frame, 3);
  p.restore();
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kConveyorDark);
  p.drawRect(QRectF(w - 14, 4, 10, 9));  // head
  p.setBrush(kSheetDark);
  p.drawRect(QRectF(w - 12, 13, 6, h - 14));  // spout down to the roof
}

void PaintTowerUnloadAuger(QPainter& p, const QSize& size, int frame) {
  // The unload auger running out from under the hopper, its motor at the far end.
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width(), h = size.height();
  const QRectF tube(0.5, 3.5, w - 10, h - 7);
  ConveyorTube(p, tube);
  Flighting(p, tube, 7, frame, 4);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kSteel);
  p.drawRect(QRectF(w - 10, 1.5, 9, h - 3));
}

void PaintTowerHopper(QPainter& p, const QSize& size, int frame) {
  // The hopper under the bin floor; the grain in it slides down as it unloads.
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width(), h = size.height();
  QPainterPath hopper;
  hopper.moveTo(0.5, 0.5);
  hopper.lineTo(w - 0.5, 0.5);
  hopper.lineTo(w * 0.68, h - 0.5);
  hopper.lineTo(w * 0.32, h - 0.5);
  hopper.closeSubpath();
  p.setPen(QPen(kOutline, 1));
  p.setBrush(QColor(205, 170, 90));  // grain
  p.drawPath(hopper);
  p.save();
  p.setClipPath(hopper);
  p.setPen(QPen(QColor(150, 115, 45), 1.2));
  const qreal pitch = 6, shift = frame * pitch / 3.0;
  for (qreal y = -pitch + shift; y < h + pitch; y += pitch) {
    p.drawLine(QPointF(0, y), QPointF(w / 2, y + 4));
    p.drawLine(QPointF(w / 2, y + 4), QPointF(w, y));
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kOutline, 1.5));
  p.drawPath(hopper);
}

void PaintTowerIndicator(QPainter& p, const QSize& size, bool red) {
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF lamp(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(red ? QColor(230, 0, 0) : QColor(0, 200, 0));
  p.drawRoundedRect(lamp, 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QRectF(1.5, 1.5, 2.2, 2.2));
}

void PaintTowerArrows(QPainter& p, const QSize& size, bool active) {
  // Two arrows pointing down: grain going into the bin.
  p.setRenderHint(QPainter::Antialiasing);
  const QColor c = active ? QColor(255, 220, 0) : QColor(120, 120, 120);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  const qreal w = size.width(), h = size.height();
  for (qreal x : {0.5, w / 2 + 0.5}) {
    const qreal aw = w / 2 - 1;
    QPainterPath a;
    a.moveTo(x + aw * 0.3, 0);
    a.lineTo(x + aw * 0.7, 0);
    a.lineTo(x + aw * 0.7, h * 0.45);
    a.lineTo(x + aw, h * 0.45);
    a.lineTo(x + aw / 2, h);
    a.lineTo(x, h * 0.45);
    a.lineTo(x + aw * 0.3, h * 0.45);
    a.closeSubpath();
    p.drawPath(a);
  }
}

}  // namespace kelvor::resources
