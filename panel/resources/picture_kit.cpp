/*
 * Paints the recurring surfaces of the pictures straight into the caller's painter. Each helper
 * sets the pen it needs, and all but the seams a brush too, and none puts the old ones back, so a
 * caller has to set its own again before drawing on.
 */
#include "panel/resources/picture_kit.h"

#include <QLinearGradient>
#include <QPolygonF>

namespace kelvor::resources::kit {

void Sheet(QPainter& p, const QRectF& r, const QColor& base) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, base.lighter(112));
  g.setColorAt(1, base.darker(110));
  p.setPen(QPen(kOutline, 1));
  p.setBrush(g);
  p.drawRect(r);
}

void Screen(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kScreen);
  p.drawRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 64, 70));
  int row = 0;
  for (qreal y = r.top() + 2.5; y < r.bottom() - 1; y += 3, ++row) {
    // Odd rows start 1.5 pixels further right, half the hole spacing, which staggers the holes. In
    // a screen 12 wide at x = 30 the even rows have holes at 32, 35 and 38, the odd ones at 33.5,
    // 36.5 and 39.5.
    for (qreal x = r.left() + 2 + (row % 2) * 1.5; x < r.right() - 1; x += 3) {
      p.drawRect(QRectF(x, y, 1, 1));
    }
  }
}

void ConveyorTube(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, kConveyor.lighter(125));
  g.setColorAt(0.5, kConveyor);
  g.setColorAt(1, kConveyorDark);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(g);
  p.drawRect(r);
  p.setPen(QPen(kConveyorDark, 1));
  p.drawLine(QPointF(r.left() + 1, r.top() + r.height() / 3),
             QPointF(r.right() - 1, r.top() + r.height() / 3));
}

void Shape(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill) {
  p.setPen(QPen(kOutline, 1));
  p.setBrush(fill);
  p.drawPolygon(QPolygonF(QList<QPointF>(points)));
}

void Seams(QPainter& p, const QRectF& r, qreal step) {
  p.setPen(QPen(kSheetDark, 1));
  for (qreal x = r.left() + step; x < r.right() - 1; x += step) {
    p.drawLine(QPointF(x, r.top() + 1), QPointF(x, r.bottom() - 1));
  }
}

}  // namespace kelvor::resources::kit
