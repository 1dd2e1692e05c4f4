#pragma once
// How the status screens draw: rectangles written (left, top)-(right, bottom) with the right and
// bottom edge outside the box, one-line texts placed left, centred or right in such a box,
// transparent and clipped to it, and fonts by face, height and weight.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <optional>
#include <string>

#include "platform/widgets/fonts.h"

namespace kelvor::main_screen {

// The box (left, top)-(right, bottom); right and bottom lie just outside it.
constexpr QRect Box(int left, int top, int right, int bottom) {
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  platform::FontFace face = platform::FontFace::kTahoma;
  int height = 12;
  int weight = 500;
  QColor colour = Qt::white;
  Align align = Align::kLeft;
};

// Draws one line of text at the top of the box, transparently, placed and fitted as every panel
// text is (platform/widgets/panel_text.h). Returns the ink drawn.
QRectF DrawTextInBox(QPainter& p, const QRect& box, const std::u16string& text,
                     const TextStyle& style);
// The same on an opaque background: the text's cell (its advance by its height) is filled
// with `background` first.
QRectF DrawTextInBox(QPainter& p, const QRect& box, const std::u16string& text,
                     const TextStyle& style, const QColor& background);

// A line from (x1, y1) to (x2, y2), the end point included.
void DrawLine(QPainter& p, int x1, int y1, int x2, int y2);

// The font switch of the batch drying timer panel: one current font and the font selected
// before it. Make(...) first gives back the earlier font, then selects a new one; Release()
// only gives back.
class FontSwitch {
 public:
  explicit FontSwitch(QPainter& p) : painter_(p) {}
  ~FontSwitch() { Release(); }
  FontSwitch(const FontSwitch&) = delete;
  FontSwitch& operator=(const FontSwitch&) = delete;

  void Make(int weight, int height, platform::FontFace face = platform::FontFace::kDeviceDefault);
  void Release();

 private:
  QPainter& painter_;
  std::optional<QFont> earlier_;
};

}  // namespace kelvor::main_screen
