/*
 * Draws two turning machine parts, each sized from the shorter side of the requested picture and
 * centred in it. Rotated points go through one polar helper, with the frame's angle added to each
 * repeated element. The hub is painted last so that it covers the middle, where the wheel's spokes
 * meet.
 */
#include "panel/resources/motion_pictures.h"

#include <QPainterPath>
#include <QtMath>

#include "panel/resources/picture_kit.h"

namespace kelvor::resources {
namespace {

QPointF Polar(const QPointF& c, qreal r, qreal degrees) {
  const qreal a = qDegreesToRadians(degrees);
  return c + QPointF(r * qCos(a), r * qSin(a));
}

}  // namespace

void PaintConveyorWheel(QPainter& p, const QSize& size, int frame) {
  // A drive sprocket: a dark rim with teeth, three spokes and a hub.
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  const qreal r = std::min(size.width(), size.height()) / 2.0 - 0.5;
  // The three spokes repeat every 120 degrees, so a frame turns 40. The 12 teeth repeat every 30
  // and seem to move 10 per frame, also a third of their step, so a frame 3 would match frame 0
  // for both.
  const qreal turn = kit::FrameAngle(frame, 120.0);
  p.setPen(Qt::NoPen);
  p.setBrush(kit::kSteel);
  const int teeth = 12;
  for (int t = 0; t < teeth; ++t) {
    const qreal a = turn + t * 360.0 / teeth;
    QPainterPath tooth;
    tooth.moveTo(Polar(c, r * 0.8, a - 10));
    tooth.lineTo(Polar(c, r, a - 6));
    tooth.lineTo(Polar(c, r, a + 6));
    tooth.lineTo(Polar(c, r * 0.8, a + 10));
    tooth.closeSubpath();
    p.drawPath(tooth);
  }
  p.setPen(QPen(kit::kOutline, std::max<qreal>(1.0, r * 0.08)));
  p.setBrush(QColor(225, 228, 232));
  p.drawEllipse(c, r * 0.82, r * 0.82);
  p.setPen(QPen(kit::kSteel, std::max<qreal>(1.5, r * 0.2), Qt::SolidLine, Qt::RoundCap));
  for (int s = 0; s < 3; ++s) p.drawLine(c, Polar(c, r * 0.72, turn + s * 120.0 + 90.0));
  p.setPen(Qt::NoPen);
  p.setBrush(kit::kOutline);
  p.drawEllipse(c, r * 0.22, r * 0.22);
}

void PaintMeteringRoll(QPainter& p, const QSize& size, int frame) {
  // A fluted roll seen end on: six flutes that carry the grain down.
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  const qreal r = std::min(size.width(), size.height()) / 2.0 - 0.5;
  const qreal turn = kit::FrameAngle(frame, 60.0);
  p.setPen(QPen(kit::kOutline, 1));
  p.setBrush(QColor(214, 140, 30));
  QPainterPath body;
  for (int f = 0; f < 6; ++f) {
    const qreal a = turn + f * 60.0;
    const QPointF outer1 = Polar(c, r, a - 18), outer2 = Polar(c, r, a + 18);
    // The valley lies midway between this flute's edge at a + 18 and the next one's at a + 42, so
    // the six flutes join into one closed outline.
    const QPointF inner = Polar(c, r * 0.55, a + 30);
    if (f == 0)
      body.moveTo(outer1);
    else
      body.lineTo(outer1);
    body.lineTo(outer2);
    body.lineTo(inner);
  }
  body.closeSubpath();
  p.drawPath(body);
  p.setBrush(kit::kOutline);
  p.drawEllipse(c, r * 0.2, r * 0.2);
}

}  // namespace kelvor::resources
