#include "platform/widgets/ce_drawing.h"

#include <QFontMetrics>

#include "platform/widgets/panel_text.h"

namespace kelvor::platform {

namespace {

constexpr int kCaptionInset = 3;
// Bold Tahoma of a 13-pixel em, a 16-pixel cell.
constexpr int kCaptionCell = 16;

QFont CaptionFont() {
  return PanelFont(FontFace::kTahoma, kCaptionCell, 700);
}

}  // namespace

void DrawCaptionBar(QPainter& p, const QRect& bar, const QString& caption) {
  p.fillRect(bar, QColor(0, 0, 128));
  p.setPen(Qt::white);
  // A caption too long for its bar in some language comes down a size rather than losing its
  // end.
  DrawPanelLine(p, bar.adjusted(kCaptionInset, 0, -kCaptionInset, 0), caption,
                {FontFace::kTahoma, kCaptionCell, 700}, LineAlign::kLeft, LineRow::kCentre);
}

int CaptionBarWidth(const QString& caption) {
  return QFontMetrics(CaptionFont()).horizontalAdvance(caption) + 2 * kCaptionInset + 2;
}

void DrawRaisedEdge(QPainter& p, const QRect& r) {
  p.setPen(Qt::white);
  p.drawLine(r.left(), r.top(), r.right(), r.top());
  p.drawLine(r.left(), r.top(), r.left(), r.bottom());
  // Drawn last, so the dark sides own the top right and bottom left corners.
  p.setPen(QColor(64, 64, 64));
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
  p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}

}  // namespace kelvor::platform
