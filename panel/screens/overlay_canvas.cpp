#include "panel/screens/overlay_canvas.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/text_record.h"

namespace kelvor::screens {

OverlayCanvas::OverlayCanvas(QPainter& p) : painter_(&p) {
  // A text recorder is told of every line, even one the clip hides.
  if (p.hasClipping() && !platform::CurrentTextRecorder()) clip_ = p.clipRegion();
}

template <class Paint>
void OverlayCanvas::Put(OverlayMark&& mark, const Paint& paint) {
  if (!painter_) {
    marks_->push_back(std::move(mark));
    return;
  }
  // A repaint of a moving part leaves the lines and texts away from it as they are: going
  // through them only to have the clip refuse every pixel cost more than the part itself.
  if (clip_ && !clip_->intersects(mark.area)) return;
  paint();
}

void OverlayCanvas::SetPen(Rgb colour, int width) {
  penColour_ = colour;
  penWidth_ = width;
  if (painter_) painter_->setPen(QPen(QColor(colour.r, colour.g, colour.b), width));
}

void OverlayCanvas::Line(int x1, int y1, int x2, int y2) {
  // A wide pen spreads about half its width either side of the line, and its square caps as
  // far past the ends; a whole width each way leaves room for the rounding.
  const QRect ends =
      QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
  OverlayMark mark;
  mark.area = ends.adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_);
  mark.colour = penColour_;
  mark.penWidth = penWidth_;
  Put(std::move(mark), [&] { DrawLine(*painter_, x1, y1, x2, y2); });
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
  // Nothing drawn, nothing to repaint: an empty line leaves the picture under it as it is.
  if (text.empty() || box.isEmpty()) return;
  // The line's ink stays inside its box (screen_drawing.h).
  Put({box, colour, 0, face, height, weight, align, text}, [&] {
    DrawTextInBox(*painter_, box, text,
                  {face, height, weight, QColor(colour.r, colour.g, colour.b), align});
  });
}

}  // namespace kelvor::screens
