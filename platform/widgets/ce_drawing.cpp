/*
 * Paints the shared window decoration with the caller's painter. Both functions leave their pen,
 * and the caption its font, set on that painter.
 */
#include "platform/widgets/ce_drawing.h"

namespace kelvor::platform {

void DrawCaptionBar(QPainter& p, const QRect& bar, const QString& caption) {
  p.fillRect(bar, QColor(0, 0, 128));
  QFont f("Tahoma");
  f.setPixelSize(13);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(bar.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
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
