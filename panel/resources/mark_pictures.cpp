/*
 * Draws the logo badge and the telephone icon from proportions of the requested size, so both
 * scale, while pen widths and small margins stay fixed in pixels. The two functions are
 * independent and share no state. Neither saves the painter, so a caller that draws on must set
 * pen, brush, font and hints again.
 */
#include "panel/resources/mark_pictures.h"

#include <QPainterPath>

namespace kelvor::resources {
namespace {

const QColor kLogoRed(200, 20, 30);

}  // namespace

void PaintLogo(QPainter& p, const QSize& size, LogoShape shape, bool lightBackground) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const qreal w = size.width(), h = size.height();
  // On a light background the badge has a dark rim, on a dark one a white rim.
  const QColor rim = lightBackground ? QColor(40, 40, 45) : QColor(255, 255, 255);
  QFont f("Tahoma");
  f.setBold(true);
  if (shape == LogoShape::kRound) {
    // The rim pen is 2 wide and straddles this edge; the inset of 1 keeps its outer half inside
    // the image.
    const QRectF badge(1, 1, w - 2, h - 2);
    p.setPen(QPen(rim, 2));
    p.setBrush(kLogoRed);
    p.drawEllipse(badge);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(badge.adjusted(4, 4, -4, -4));
    f.setPixelSize(static_cast<int>(h * 0.55));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, "K");
  } else {
    // A centred band: at 40 high it runs from 8.8 to 31.2.
    const QRectF badge(1, h * 0.22, w - 2, h * 0.56);
    p.setPen(QPen(rim, 2));
    p.setBrush(kLogoRed);
    p.drawEllipse(badge);
    f.setPixelSize(static_cast<int>(h * 0.2));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, "KELVOR");
  }
}

void PaintTelephone(QPainter& p, const QSize& size) {
  // A handset on a blue frame, with a red stroke for the line that is open.
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width(), h = size.height();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 60, 200));
  p.drawRoundedRect(QRectF(0, 0, w, h), 3, 3);
  p.setBrush(QColor(225, 235, 255));
  p.drawRoundedRect(QRectF(2.5, 2.5, w - 5, h - 5), 2, 2);
  QPainterPath handset;
  handset.moveTo(w * 0.18, h * 0.30);
  // This curve is the outer back of the handset; the second one returns along the inner side, and
  // the short lines form the two ends.
  handset.cubicTo(w * 0.18, h * 0.72, w * 0.40, h * 0.86, w * 0.72, h * 0.84);
  handset.lineTo(w * 0.80, h * 0.70);
  handset.lineTo(w * 0.64, h * 0.60);
  handset.lineTo(w * 0.56, h * 0.68);
  handset.cubicTo(w * 0.44, h * 0.64, w * 0.36, h * 0.54, w * 0.33, h * 0.44);
  handset.lineTo(w * 0.42, h * 0.36);
  handset.lineTo(w * 0.32, h * 0.20);
  handset.closeSubpath();
  p.setBrush(Qt::black);
  p.drawPath(handset);
  p.setPen(QPen(QColor(230, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so this is the
  // upper right quarter.
  p.drawArc(QRectF(w * 0.46, h * 0.14, w * 0.40, h * 0.40), 0, 90 * 16);
}

}  // namespace kelvor::resources
