/*
 * Choosing and painting are kept apart: Refresh() builds a message from the status image, the unit
 * flag and the blink phase, and painting reads just the stored copy. What is on the bar therefore
 * agrees with message() once a requested repaint has run.
 */
#include "panel/main_screen/right_status_bar_window.h"

#include "panel/main_screen/screen_drawing.h"

namespace kelvor::main_screen {
namespace {

const QRect kMessageBox = Box(5, 0, 390, 45);

}  // namespace

RightStatusBarWindow::RightStatusBarWindow(QWidget* parent, const WindowPlace& place,
                                           const link::SharedBytes& image,
                                           const std::atomic<uint8_t>& siUnits,
                                           const uint8_t& blinkPhase, TextOf text)
    : StatusWindow(parent, place),
      image_(image),
      siUnits_(siUnits),
      blinkPhase_(blinkPhase),
      text_(std::move(text)) {
  // Gives the first paint a message before any Refresh(); Choose() uses text_, which has to be in
  // place by then.
  shown_ = Choose();
}

StatusBarMessage RightStatusBarWindow::Choose() const {
  return ChooseStatusBarMessage(image_, siUnits_.load(std::memory_order_relaxed) != 0,
                                blinkPhase_ != 0, text_);
}

void RightStatusBarWindow::Refresh() {
  StatusBarMessage now = Choose();
  if (now == shown_) return;
  shown_ = std::move(now);
  update();
}

void RightStatusBarWindow::PaintMessage(QPainter& p, const StatusBarMessage& m) {
  // A blinking message in its off phase keeps its text and colour but puts nothing on the bar.
  if (!m.drawn) return;
  DrawTextInBox(
      p, kMessageBox, m.text,
      {platform::FontFace::kTahoma, m.fontHeight, m.fontWeight,
       QColor(m.colour.r, m.colour.g, m.colour.b), m.left ? Align::kLeft : Align::kCentre});
}

void RightStatusBarWindow::paintClient(QPainter& p, const QSize&) {
  PaintMessage(p, shown_);
}

}  // namespace kelvor::main_screen
