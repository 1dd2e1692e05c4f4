#include "panel/screens/overlay_canvas.h"

#include <algorithm>
#include <utility>

namespace kelvor::screens {

void OverlayCanvas::SetPen(Rgb colour, int width) {
  penColour_ = colour;
  penWidth_ = width;
  if (painter_) painter_->setPen(QPen(QColor(colour.r, colour.g, colour.b), width));
}

void OverlayCanvas::Line(int x1, int y1, int x2, int y2) {
  if (painter_) {
    DrawLine(*painter_, x1, y1, x2, y2);
    return;
  }
  // A wide pen spreads about half its width either side of the line, and its square caps as
  // far past the ends; a whole width each way leaves room for the rounding.
  const QRect ends =
      QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
  OverlayMark mark;
  mark.area = ends.adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_);
  mark.colour = penColour_;
  mark.penWidth = penWidth_;
  marks_->push_back(std::move(mark));
}

void OverlayCanvas::Ladder(int x1, int x2, std::initializer_list<int> ys) {
  int previous = -1;
  for (int y : ys) {
    Line(x1, y, x2, y);
    if (previous >= 0) Line(x1, previous, x1, y);
    previous = y;
  }
}

void OverlayCanvas::Write(const QRect& box, platform::FontFace face, int height, int weight,
                          Rgb colour, const std::u16string& text, Align align) {
  if (painter_) {
    DrawTextInBox(*painter_, box, text,
                  {face, height, weight, QColor(colour.r, colour.g, colour.b), align});
    return;
  }
  // Nothing drawn, nothing to repaint: an empty line leaves the picture under it as it is.
  if (text.empty() || box.isEmpty()) return;
  marks_->push_back({box, colour, 0, face, height, weight, align, text});
}

}  // namespace kelvor::screens
