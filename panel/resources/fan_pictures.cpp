/*
 * Draws a fan seen from the front into the painter it is handed, scaled from the shorter side of
 * the requested size. The look alone decides the disc colour and the glow, and the frame alone
 * decides how far the blades are turned, so the two combine freely. Layers go down back to front:
 * housing, bolts, glow, disc, blades, hub.
 */
#include "panel/resources/fan_pictures.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "panel/resources/picture_kit.h"

namespace kelvor::resources {
namespace {

constexpr int kBlades = 8;
constexpr qreal kBladeRepeat = 360.0 / kBlades;

QColor DiscColour(FanLook look) {
  switch (look) {
    case FanLook::kStopped:
      return QColor(240, 240, 240);
    case FanLook::kRunning:
    case FanLook::kHeating:
      return QColor(30, 95, 225);
    case FanLook::kHot:
      return QColor(225, 35, 20);
  }
  return Qt::white;
}

// Qt's y axis points down, so growing degrees run clockwise on the screen.
QPointF Polar(const QPointF& centre, qreal radius, qreal degrees) {
  const qreal a = qDegreesToRadians(degrees);
  return centre + QPointF(radius * qCos(a), radius * qSin(a));
}

}  // namespace

void PaintFan(QPainter& p, const QSize& size, FanLook look, int frame) {
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
  const QPointF centre = box.center();
  const qreal outer = std::min(box.width(), box.height()) / 2.0;

  // Housing: a dark square frame with rounded corners and a bolt in each corner.
  p.setPen(QPen(kit::kOutline, 1));
  p.setBrush(kit::kSteel);
  p.drawRoundedRect(box, outer * 0.18, outer * 0.18);
  p.setBrush(QColor(150, 155, 160));
  p.setPen(Qt::NoPen);
  const qreal bolt = std::max<qreal>(1.2, outer * 0.06);
  const qreal inset = outer * 0.16;
  for (const QPointF& c :
       {box.topLeft() + QPointF(inset, inset), box.topRight() + QPointF(-inset, inset),
        box.bottomLeft() + QPointF(inset, -inset), box.bottomRight() + QPointF(-inset, -inset)}) {
    p.drawEllipse(c, bolt, bolt);
  }

  const qreal disc = outer * 0.86;
  // The glow reaches 0.98 of outer and the disc painted next covers it up to 0.86, so only a thin
  // ring stays visible; drawn after the disc, it would hide the look's colour.
  if (look == FanLook::kHeating || look == FanLook::kHot) {
    // The burner's glow around the disc.
    QRadialGradient glow(centre, outer * 0.98);
    glow.setColorAt(0.70, QColor(255, 70, 0, 255));
    glow.setColorAt(1.0, QColor(255, 200, 0, 40));
    p.setBrush(glow);
    p.drawEllipse(centre, outer * 0.98, outer * 0.98);
  }
  p.setPen(QPen(kit::kOutline, 1));
  p.setBrush(DiscColour(look));
  p.drawEllipse(centre, disc, disc);
  if (look == FanLook::kHeating) {
    p.setPen(QPen(QColor(255, 60, 20), std::max<qreal>(1.5, outer * 0.07)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, disc * 0.93, disc * 0.93);
  }

  // Eight black blades, each a narrow, slightly swept petal.
  const qreal hub = disc * 0.24;
  const qreal tip = disc * 0.86;
  // A blade step is 45 degrees, so frames 0, 1 and 2 turn the wheel by 0, 15 and 30; a frame 3
  // would look like frame 0 again.
  const qreal turn = kit::FrameAngle(frame, kBladeRepeat);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (int b = 0; b < kBlades; ++b) {
    const qreal a = turn + b * kBladeRepeat;
    QPainterPath blade;
    // The petal spans 18 degrees at the hub (-9 to 9) and 11 at the tip (-4 to 7), which moves its
    // middle 1.5 degrees forward and gives the sweep.
    blade.moveTo(Polar(centre, hub, a - 9));
    blade.quadTo(Polar(centre, (hub + tip) / 2, a - 9), Polar(centre, tip, a - 4));
    blade.lineTo(Polar(centre, tip, a + 7));
    blade.quadTo(Polar(centre, (hub + tip) / 2, a + 7), Polar(centre, hub, a + 9));
    blade.closeSubpath();
    p.drawPath(blade);
  }
  p.drawEllipse(centre, hub * 1.05, hub * 1.05);
  p.setBrush(QColor(170, 170, 175));
  p.drawEllipse(centre, hub * 0.4, hub * 0.4);
}

}  // namespace kelvor::resources
