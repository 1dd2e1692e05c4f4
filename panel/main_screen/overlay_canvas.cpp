#include "panel/main_screen/overlay_canvas.h"

#include <optional>
#include <utility>

#include "platform/widgets/text_record.h"

namespace kelvor::main_screen {

void OverlayCanvas::SetPen(Rgb colour, int width) {
  penColour_ = colour;
  penWidth_ = width;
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
  mark.line = QLine(x1, y1, x2, y2);
  marks_.push_back(std::move(mark));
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
  marks_.push_back({box, colour, 0, QLine(), face, height, weight, align, text});
}

void DrawOverlayMarks(QPainter& p, const std::vector<OverlayMark>& marks) {
  // A repaint of a moving part leaves the lines and texts away from it as they are: going
  // through them only to have the clip refuse every pixel cost more than the part itself. A
  // text recorder is told of every line, even one the clip hides.
  std::optional<QRegion> clip;
  if (p.hasClipping() && !platform::CurrentTextRecorder()) clip = p.clipRegion();
  std::optional<std::pair<Rgb, int>> pen;
  for (const OverlayMark& mark : marks) {
    if (clip && !clip->intersects(mark.area)) continue;
    if (mark.penWidth == 0) {
      DrawTextInBox(p, mark.area, mark.text,
                    {mark.face, mark.height, mark.weight,
                     QColor(mark.colour.r, mark.colour.g, mark.colour.b), mark.align});
      // A text sets the painter's pen to its colour.
      pen.reset();
      continue;
    }
    if (!pen || *pen != std::pair(mark.colour, mark.penWidth)) {
      p.setPen(QPen(QColor(mark.colour.r, mark.colour.g, mark.colour.b), mark.penWidth));
      pen = std::pair(mark.colour, mark.penWidth);
    }
    DrawLine(p, mark.line.x1(), mark.line.y1(), mark.line.x2(), mark.line.y2());
  }
}

}  // namespace kelvor::main_screen
