/*
 * Both DrawTextInBox() forms meet in one helper and differ only in whether a background reaches
 * the platform's text routine. FontSwitch saves at most one font, the one the painter had before
 * Make().
 */
#include "panel/main_screen/screen_drawing.h"

#include "platform/widgets/panel_text.h"

namespace kelvor::main_screen {

namespace {

QRectF DrawLineOfText(QPainter& p, const QRect& box, const std::u16string& text,
                      const TextStyle& style, std::optional<QColor> background) {
  // Nothing to draw means no background either, and the returned ink is a null rectangle.
  if (text.empty() || box.isEmpty()) return {};
  // Indexed by the value of Align, so the order must follow that enum.
  constexpr platform::LineAlign kAligns[] = {
      platform::LineAlign::kLeft, platform::LineAlign::kCentre, platform::LineAlign::kRight};
  p.setPen(style.colour);
  return platform::DrawPanelLine(
      p, box, QString::fromStdU16String(text), {style.face, style.height, style.weight},
      kAligns[static_cast<int>(style.align)], platform::LineRow::kTop, background);
}

}  // namespace

QRectF DrawTextInBox(QPainter& p, const QRect& box, const std::u16string& text,
                     const TextStyle& style) {
  return DrawLineOfText(p, box, text, style, std::nullopt);
}

QRectF DrawTextInBox(QPainter& p, const QRect& box, const std::u16string& text,
                     const TextStyle& style, const QColor& background) {
  return DrawLineOfText(p, box, text, style, background);
}

void DrawLine(QPainter& p, int x1, int y1, int x2, int y2) {
  p.drawLine(x1, y1, x2, y2);
}

void FontSwitch::Make(int weight, int height, platform::FontFace face) {
  // Without this a second Make() would save the first one's font as the earlier one.
  Release();
  earlier_ = painter_.font();
  painter_.setFont(platform::PanelFont(face, height, weight));
}

void FontSwitch::Release() {
  if (!earlier_) return;
  painter_.setFont(*earlier_);
  earlier_.reset();
}

}  // namespace kelvor::main_screen
