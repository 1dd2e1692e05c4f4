#pragma once
// What the overlays write over the dryer picture, noted down as marks: a mark is one leader line
// or one line of text with everything that decides its pixels and the area they can fall in.
// The picture draws the marks; two lists of marks tell the window which areas a change of
// values touches.

#include <QLine>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "panel/main_screen/screen_colours.h"
#include "panel/main_screen/screen_drawing.h"

namespace kelvor::main_screen {

struct OverlayMark {
  QRect area;  // every pixel the mark can touch lies in here
  Rgb colour;
  int penWidth = 0;  // a line's pen; 0 for a text
  QLine line;        // a line's ends, the end point included
  platform::FontFace face = platform::FontFace::kTahoma;
  int height = 0;
  int weight = 0;
  Align align = Align::kLeft;
  std::u16string text;
  bool operator==(const OverlayMark&) const = default;
};

class OverlayCanvas {
 public:
  explicit OverlayCanvas(std::vector<OverlayMark>& marks) : marks_(marks) {}

  void SetPen(Rgb colour, int width);
  // A line from (x1, y1) to (x2, y2), the end point included.
  void Line(int x1, int y1, int x2, int y2);
  // The rungs of a ladder of leader lines: a stub from x1 to x2 at each y, joined at x1.
  void Ladder(int x1, int x2, std::initializer_list<int> ys);
  // One line of text at the top of the box, clipped to it (screen_drawing.h).
  void Write(const QRect& box, platform::FontFace face, int height, int weight, Rgb colour,
             const std::u16string& text, Align align);

 private:
  std::vector<OverlayMark>& marks_;
  Rgb penColour_;
  int penWidth_ = 1;
};

// Writing texts of one overlay: its face, and the box, font and colour of each line.
class OverlayWriter {
 public:
  OverlayWriter(OverlayCanvas& canvas, platform::FontFace face) : canvas_(canvas), face_(face) {}
  void Write(const QRect& box, int height, int weight, Rgb colour, const std::u16string& text,
             Align align = Align::kLeft) {
    canvas_.Write(box, face_, height, weight, colour, text, align);
  }

 private:
  OverlayCanvas& canvas_;
  platform::FontFace face_;
};

// Draws the marks in their order. A mark outside the painter's clip is passed over.
void DrawOverlayMarks(QPainter& p, const std::vector<OverlayMark>& marks);

// The areas of the marks found in one list and not in the other. A list keeps the order the
// marks are drawn in, and a change of values only adds or leaves out marks, so the marks the
// two lists share stand in the same order and draw the same pixels.
template <class Mark>
QRegion ChangedMarks(const std::vector<Mark>& before, const std::vector<Mark>& after) {
  // A moving part changes in the same place in both lists; each place is added once, as a
  // union of regions costs far more than the look-up.
  std::vector<QRect> areas;
  const auto onlyIn = [&areas](const std::vector<Mark>& some, const std::vector<Mark>& others) {
    for (const Mark& mark : some) {
      if (std::find(others.begin(), others.end(), mark) != others.end()) continue;
      if (std::find(areas.begin(), areas.end(), mark.area) == areas.end()) {
        areas.push_back(mark.area);
      }
    }
  };
  onlyIn(before, after);
  onlyIn(after, before);
  QRegion changed;
  for (const QRect& area : areas) changed += area;
  return changed;
}

}  // namespace kelvor::main_screen
