#include "platform/widgets/ce_drawing.h"

#include <QFontMetrics>

namespace kelvor::platform {

namespace {

constexpr int kCaptionInset = 3;

QFont CaptionFont() {
  QFont f("Tahoma");
  f.setPixelSize(13);
  f.setBold(true);
  return f;
}

}  // namespace

void DrawCaptionBar(QPainter& p, const QRect& bar, const QString& caption) {
  p.fillRect(bar, QColor(0, 0, 128));
  p.setFont(CaptionFont());
  p.setPen(Qt::white);
  p.drawText(bar.adjusted(kCaptionInset, 0, -kCaptionInset, 0), Qt::AlignVCenter | Qt::AlignLeft,
             caption);
}

int CaptionBarWidth(const QString& caption) {
  return QFontMetrics(CaptionFont()).horizontalAdvance(caption) + 2 * kCaptionInset + 2;
}

void DrawRaisedEdge(QPainter& p, const QRect& r) {
  p.setPen(Qt::white);
  p.drawLine(r.left(), r.top(), r.right(), r.top());
  p.drawLine(r.left(), r.top(), r.left(), r.bottom());
  p.setPen(QColor(64, 64, 64));
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
  p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}

}  // namespace kelvor::platform
