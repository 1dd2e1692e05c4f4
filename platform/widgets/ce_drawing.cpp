#include "platform/widgets/ce_drawing.h"

#include "platform/widgets/panel_text.h"

namespace kelvor::platform {

void DrawCaptionBar(QPainter& p, const QRect& bar, const QString& caption) {
  p.fillRect(bar, QColor(0, 0, 128));
  p.setPen(Qt::white);
  // Bold Tahoma of a 13-pixel em (a 16-pixel cell); a caption too long for its bar in some
  // language comes down a size rather than losing its end.
  constexpr int kCaptionCell = 16;
  DrawPanelLine(p, bar.adjusted(3, 0, -3, 0), caption, {FontFace::kTahoma, kCaptionCell, 700},
                LineAlign::kLeft, LineRow::kCentre);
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
