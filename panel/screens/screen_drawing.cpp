/*
 * Places clipped one-line texts and plain lines with a caller's painter, and switches that
 * painter's font with a way back to the earlier one.
 */
#include "panel/screens/screen_drawing.h"

namespace kelvor::screens {

void DrawTextInBox(QPainter& p, const QRect& box, const std::u16string& text,
                   const TextStyle& style) {
  if (text.empty() || box.isEmpty()) return;
  // Font and pen are set before the save, so they stay on the painter after the call; the restore
  // undoes only the clip.
  p.setFont(platform::PanelFont(style.face, style.height, style.weight));
  p.setPen(style.colour);
  Qt::Alignment align = Qt::AlignTop;
  switch (style.align) {
    case Align::kLeft: align |= Qt::AlignLeft; break;
    case Align::kCentre: align |= Qt::AlignHCenter; break;
    case Align::kRight: align |= Qt::AlignRight; break;
  }
  p.save();
  p.setClipRect(box, Qt::IntersectClip);
  p.drawText(box, static_cast<int>(align) | Qt::TextSingleLine, QString::fromStdU16String(text));
  p.restore();
}

void DrawLine(QPainter& p, int x1, int y1, int x2, int y2) {
  p.drawLine(x1, y1, x2, y2);
}

void FontSwitch::Make(int weight, int height, platform::FontFace face) {
  // Giving back first keeps earlier_ at the font from before the first Make, so several Makes need
  // only one Release.
  Release();
  earlier_ = painter_.font();
  painter_.setFont(platform::PanelFont(face, height, weight));
}

void FontSwitch::Release() {
  if (!earlier_) return;
  painter_.setFont(*earlier_);
  earlier_.reset();
}

}  // namespace kelvor::screens
