// Pictures of the panel's own windows and dialogs: the QS button, the RESET DEFAULTS dipswitch,
// the panel and the dryer of the connection-lost view, the warning triangle and the auto-start
// arrows, and the two buttons of the auto-start moisture page.
#include "panel/resources/panel_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "panel/resources/resource_bitmaps.h"

namespace kelvor::resources {
namespace {

// The dark lines come second and so own the two corners shared with the white ones, top right and
// bottom left. Light at the top and left makes the button look raised. The pen is left dark, so a
// caller sets its own before drawing text.
void Bevel(QPainter& p, const QRect& r) {
  p.setPen(Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QColor(64, 64, 64));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

QImage QuickStatusButton() {
  QImage img(44, 40, QImage::Format_RGB32);
  img.fill(QColor(0, 128, 0));
  QPainter p(&img);
  Bevel(p, img.rect().adjusted(0, 0, -1, -1));
  QFont f("Tahoma");
  f.setPixelSize(18);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(img.rect(), Qt::AlignCenter, "QS");
  return img;
}

// A globe on a raised grey button: the language choice.
QImage LanguageButton() {
  QImage img(60, 60, QImage::Format_RGB32);
  img.fill(QColor(192, 192, 192));
  QPainter p(&img);
  Bevel(p, img.rect().adjusted(0, 0, -1, -1));
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF globe(10, 10, 40, 40);
  p.setBrush(QColor(0, 90, 200));
  p.setPen(QPen(QColor(0, 40, 120), 2));
  p.drawEllipse(globe);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 1.5));
  p.drawEllipse(QRectF(22, 10, 16, 40));
  p.drawLine(QPointF(10, 30), QPointF(50, 30));
  // Ten pixels off the middle the globe reaches about 17.3 pixels to each side, so lines from 14
  // to 46 (16 to each side) end just inside its edge.
  p.drawLine(QPointF(14, 20), QPointF(46, 20));
  p.drawLine(QPointF(14, 40), QPointF(46, 40));
  return img;
}

// A fixed picture that shows the switch in the off position only. The 100 x 40 body sits in the
// middle of the 200 x 80 board, which leaves 20 pixels above and below for the two captions.
QImage Dipswitch() {
  QImage img(200, 80, QImage::Format_RGB32);
  img.fill(QColor(0, 90, 40));  // circuit board green
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(50, 20, 100, 40), QColor(200, 30, 30));
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(QRect(50, 20, 100, 40));
  // The lever, pushed to the left (off).
  p.fillRect(QRect(58, 28, 36, 24), Qt::white);
  QFont f("Tahoma");
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 62, 200, 16), Qt::AlignCenter, "RESET DEFAULTS");
  p.drawText(QRect(0, 2, 200, 16), Qt::AlignCenter, "OFF  <<  |  >>  ON");
  p.setBrush(Qt::darkGray);
  // The pen is still white from the captions, which gives the dark lamp a white rim.
  p.drawEllipse(QPoint(170, 40), 6, 6);  // the red light, off
  return img;
}

QImage PanelScreen() {
  QImage img(75, 56, QImage::Format_RGB32);
  img.fill(QColor(60, 60, 60));
  QPainter p(&img);
  // The margin is 6 pixels at the left, right and top, and 10 at the bottom to make room for the
  // green bar, which is centred: 30 + 15 + 30 = 75.
  p.fillRect(QRect(6, 6, 63, 40), QColor(20, 40, 120));
  p.fillRect(QRect(10, 10, 20, 30), QColor(190, 190, 190));
  p.fillRect(QRect(34, 10, 31, 12), QColor(0, 160, 0));
  p.fillRect(QRect(30, 49, 15, 4), QColor(0, 200, 0));
  return img;
}

QImage Dryer() {
  QImage img(75, 93, QImage::Format_RGB32);
  img.fill(QColor(100, 100, 100));
  QPainter p(&img);
  p.fillRect(QRect(22, 5, 30, 80), QColor(200, 200, 200));
  p.setPen(Qt::black);
  p.drawRect(QRect(22, 5, 30, 80));
  for (int y = 15; y < 80; y += 12) p.drawLine(22, y, 52, y);
  p.fillRect(QRect(10, 55, 12, 20), QColor(220, 120, 0));  // fan/heater
  p.fillRect(QRect(30, 85, 14, 6), Qt::black);
  return img;
}

QImage WarningTriangle() {
  QImage img(50, 46, QImage::Format_RGB32);
  img.fill(QColor(100, 100, 100));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath tri;
  // The corners stay 2 pixels inside the image so that the 2 pixel wide outline is not cut off at
  // the edge.
  tri.moveTo(25, 2);
  tri.lineTo(48, 44);
  tri.lineTo(2, 44);
  tri.closeSubpath();
  p.fillPath(tri, QColor(255, 220, 0));
  p.setPen(QPen(Qt::black, 2));
  p.drawPath(tri);
  QFont f("Tahoma");
  f.setPixelSize(28);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(0, 10, 50, 34), Qt::AlignCenter, "!");
  return img;
}

QImage Arrow(bool right) {
  QImage img(40, 40, QImage::Format_RGB32);
  img.fill(QColor(192, 192, 192));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath a;
  // The left arrow mirrors the right one about x = 20: the tip goes from 34 to 6 and the base from
  // 10 to 30.
  a.moveTo(right ? 34 : 6, 20);
  a.lineTo(right ? 10 : 30, 6);
  a.lineTo(right ? 10 : 30, 34);
  a.closeSubpath();
  p.fillPath(a, QColor(0, 0, 160));
  return img;
}

// A raised grey button with a two-line caption in blue.
QImage MoistureButton(const char* caption) {
  QImage img(200, 60, QImage::Format_RGB32);
  img.fill(QColor(192, 192, 192));
  QPainter p(&img);
  Bevel(p, img.rect().adjusted(0, 0, -1, -1));
  // A second bevel one pixel further in makes the raised edge two pixels thick.
  Bevel(p, img.rect().adjusted(1, 1, -2, -2));
  QFont f("Tahoma");
  f.setPixelSize(17);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0, 0, 160));
  // The line break in the caption takes effect because Qt::TextSingleLine is not among the flags.
  p.drawText(img.rect().adjusted(4, 2, -4, -2), Qt::AlignCenter, caption);
  return img;
}

}  // namespace

// Each id handled here has a row in kBitmaps with a null painter, and the size in that row has to
// equal the size of the image made here, because ResourceBitmapSize answers from the row without
// drawing. An id without a case gives a null image, which ResourceBitmap would keep if the table
// had a row for it.
QImage PanelPicture(int id) {
  switch (id) {
    case kBitmapAutoStartArrowLeft:
      return Arrow(false);
    case kBitmapAutoStartArrowRight:
      return Arrow(true);
    case kBitmapDipswitch:
      return Dipswitch();
    case kBitmapPanelScreen:
      return PanelScreen();
    case kBitmapDryer:
      return Dryer();
    case kBitmapWarningTriangle:
      return WarningTriangle();
    case kBitmapAutoStartMoisture:
      return MoistureButton("AUTO-START\nMOISTURE");
    case kBitmapMoistureSetpoint:
      return MoistureButton("MOISTURE\nSETPOINT");
    case kBitmapQuickStatus:
      return QuickStatusButton();
    case kBitmapLanguageButton:
      return LanguageButton();
    default:
      return {};
  }
}

}  // namespace kelvor::resources
