#include "tools/langgen/qt_drawing.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace kelvor::langgen {

QFont PanelFont(int pixelHeight, int weight, const QString& face) {
  QFont font(face);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setWeight(static_cast<QFont::Weight>(weight < 100 ? 100 : weight > 900 ? 900 : weight));
  return font;
}

RgbImage ToRgbImage(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  RgbImage out;
  out.width = rgb.width();
  out.height = rgb.height();
  out.rgb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 3);
  for (int y = 0; y < out.height; ++y) {
    const uchar* line = rgb.constScanLine(y);
    std::copy(line, line + out.width * 3,
              out.rgb.begin() + static_cast<std::ptrdiff_t>(y) * out.width * 3);
  }
  return out;
}

int DrawFittedText(QPainter& painter, const QRect& box, const QString& text, int largest,
                   int smallest, int weight, Qt::Alignment align) {
  const int flags = static_cast<int>(align) | Qt::TextWordWrap;
  int size = largest;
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
