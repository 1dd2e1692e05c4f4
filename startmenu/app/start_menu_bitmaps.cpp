#include "startmenu/app/start_menu_bitmaps.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <map>

namespace kelvor::startmenu {
namespace {

// The size is in pixels, not points, so the text fits the fixed pictures whatever the screen's
// resolution.
QFont Face(int pixels) {
  QFont f("Tahoma");
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

// A raised button face in the colour of its action, the picture at the left, the text beside it.
QImage ButtonFace(const QColor& face, const QString& text,
                  void (*symbol)(QPainter&, const QRect&)) {
  QImage img(250, 60, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 60);
  g.setColorAt(0, face.lighter(140));
  g.setColorAt(1, face.darker(120));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(1, 1, 248, 1);
  p.drawLine(1, 1, 1, 58);
  p.setPen(QPen(face.darker(220), 2));
  p.drawLine(1, 58, 248, 58);
  p.drawLine(248, 1, 248, 58);
  symbol(p, QRect(10, 8, 44, 44));
  p.setFont(Face(20));
  p.setPen(Qt::black);
  p.drawText(QRect(64, 1, 180, 60), Qt::AlignVCenter | Qt::AlignLeft, text);
  p.setPen(Qt::white);
  p.drawText(QRect(63, 0, 180, 60), Qt::AlignVCenter | Qt::AlignLeft, text);
  return img;
}

// The insets are fixed while the rectangle varies: the body is 20 wide in the 44-pixel square of a
// button and 40 wide in the 64-pixel square of the program's picture.
void GrainDryer(QPainter& p, const QRect& r) {
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(200, 200, 205));
  p.drawRect(r.adjusted(12, 2, -12, -8));
  p.setBrush(QColor(214, 170, 80));
  p.drawRect(r.adjusted(16, 8, -16, -14));
  p.setBrush(QColor(255, 140, 0));
  p.drawEllipse(QRect(r.left(), r.bottom() - 16, 14, 14));
}

void Chip(QPainter& p, const QRect& r) {
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(0, 110, 60));
  p.drawRect(r.adjusted(8, 8, -8, -8));
  p.setPen(QPen(QColor(230, 200, 60), 3));
  // Four pins, 7 pixels apart, above and below the body: with r.left() at 10 they stand at x = 22,
  // 29, 36 and 43.
  for (int k = 0; k < 4; ++k) {
    const int at = r.left() + 12 + k * 7;
    p.drawLine(at, r.top(), at, r.top() + 8);
    p.drawLine(at, r.bottom() - 8, at, r.bottom());
  }
}

void UsbStick(QPainter& p, const QRect& r) {
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(40, 40, 160));
  p.drawRoundedRect(QRect(r.left() + 4, r.top() + 14, 28, 18), 3, 3);
  p.setBrush(QColor(210, 210, 210));
  p.drawRect(QRect(r.left() + 32, r.top() + 17, 10, 12));
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(r.left() + 10, r.top() + 23, r.left() + 26, r.top() + 23);
}

void Desktop(QPainter& p, const QRect& r) {
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(0, 120, 200));
  p.drawRect(r.adjusted(2, 4, -2, -12));
  p.setBrush(QColor(80, 80, 80));
  p.drawRect(QRect(r.center().x() - 8, r.bottom() - 11, 16, 8));
  p.fillRect(QRect(r.left() + 6, r.top() + 8, 12, 10), Qt::white);
}

QImage ProgramPicture() {
  QImage img(257, 95, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 0, 257, 95), QColor(0, 60, 140));
  p.fillRect(QRect(0, 70, 257, 25), QColor(214, 170, 80));
  GrainDryer(p, QRect(12, 12, 64, 64));
  p.setFont(Face(34));
  p.setPen(Qt::white);
  p.drawText(QRect(84, 6, 170, 44), Qt::AlignVCenter | Qt::AlignLeft, "KELVOR");
  p.setFont(Face(14));
  p.drawText(QRect(86, 46, 170, 22), Qt::AlignVCenter | Qt::AlignLeft, "Grain Dryer Panel");
  p.setPen(QColor(0, 40, 90));
  p.drawText(QRect(86, 71, 170, 22), Qt::AlignVCenter | Qt::AlignLeft, "Copy Dryer Files");
  return img;
}

QImage Draw(int id) {
  switch (id) {
    case kBitmapStartDryer:
      return ButtonFace(QColor(20, 170, 20), "Start Dryer", GrainDryer);
    case kBitmapInstallSoftware:
      return ButtonFace(QColor(230, 170, 0), "Install Software", Chip);
    case kBitmapGetSoftware:
      return ButtonFace(QColor(40, 90, 210), "Get Software", UsbStick);
    case kBitmapWindows:
      return ButtonFace(QColor(200, 30, 40), "Windows", Desktop);
    case kBitmapProgram:
      return ProgramPicture();
    default:
      return {};
  }
}

}  // namespace

// A number without a picture is stored too, as a null image. Returning by value is cheap because
// QImage shares its pixels until one copy is changed. The map has no lock, so calls belong on the
// GUI thread.
QImage LoadStartMenuBitmap(int id) {
  static std::map<int, QImage> drawn;
  auto found = drawn.find(id);
  if (found == drawn.end()) found = drawn.emplace(id, Draw(id)).first;
  return found->second;
}

}  // namespace kelvor::startmenu
