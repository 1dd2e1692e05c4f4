/*
 * Gives the picture painters one way to pick fonts, shrink text into a box, shade a raised face
 * and hand the finished image over as packed RGB bytes. DrawFittedText measures and paints with
 * fonts from the same PanelFont, so the size it settles on is the size drawn. The helpers keep no
 * state of their own between calls, but the drawing ones leave their font or pen set on the
 * caller's painter.
 */
#include "tools/langgen/qt_drawing.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace kelvor::langgen {

QFont PanelFont(int pixelHeight, int weight, const QString& face) {
  QFont font(face);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  // The weight is held to 100 to 900 before the cast, so 0 becomes 100 and 1200 becomes 900.
  font.setWeight(static_cast<QFont::Weight>(weight < 100 ? 100 : weight > 900 ? 900 : weight));
  return font;
}

RgbImage ToRgbImage(const QImage& image) {
  // Pixel by pixel rather than QImage::convertToFormat, which hands large images to a thread
  // pool of its own.
  const QImage argb =
      image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
          ? image
          : image.convertToFormat(QImage::Format_RGB32);
  RgbImage out;
  out.width = argb.width();
  out.height = argb.height();
  out.rgb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 3);
  auto o = out.rgb.begin();
  for (int y = 0; y < out.height; ++y) {
    // Reading the row as QRgb holds only because argb is in a 32-bit format by now.
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < out.width; ++x) {
      *o++ = static_cast<uint8_t>(qRed(line[x]));
      *o++ = static_cast<uint8_t>(qGreen(line[x]));
      *o++ = static_cast<uint8_t>(qBlue(line[x]));
    }
  }
  return out;
}

int DrawFittedText(QPainter& painter, const QRect& box, const QString& text, int largest,
                   int smallest, int weight, Qt::Alignment align) {
  const int flags = static_cast<int>(align) | Qt::TextWordWrap;
  int size = largest;
  // The smallest size is not measured: with 24 and 11 the loop tries 24 down to 12, and text that
  // fitted none of them is drawn at 11 all the same.
  for (; size > smallest; --size) {
    const QFontMetrics metrics(PanelFont(size, weight));
    const QRect needed = metrics.boundingRect(box, flags, text);
    if (needed.width() <= box.width() && needed.height() <= box.height()) break;
  }
  painter.setFont(PanelFont(size, weight));
  painter.drawText(box, flags, text);
  return size;
}

void DrawRaisedBevel(QPainter& painter, const QRect& box, const QColor& face) {
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setColorAt(0.0, face.lighter(135));
  gradient.setColorAt(0.55, face);
  gradient.setColorAt(1.0, face.darker(115));
  painter.fillRect(box, gradient);
  const QColor light = face.lighter(175);
  const QColor dark = face.darker(190);
  const int l = box.left();
  const int t = box.top();
  const int r = box.right();
  const int b = box.bottom();
  painter.setPen(Qt::black);
  painter.drawLine(l, b, r, b);
  painter.drawLine(r, t, r, b);
  // Two rings, the second one pixel further in; r - 1 and b - 1 keep them off the black right and
  // bottom edges.
  for (int k = 0; k < 2; ++k) {
    painter.setPen(light);
    painter.drawLine(l + k, t + k, r - 1 - k, t + k);
    painter.drawLine(l + k, t + k, l + k, b - 1 - k);
    painter.setPen(dark);
    painter.drawLine(l + 1 + k, b - 1 - k, r - 1 - k, b - 1 - k);
    painter.drawLine(r - 1 - k, t + 1 + k, r - 1 - k, b - 1 - k);
  }
}

}  // namespace kelvor::langgen
