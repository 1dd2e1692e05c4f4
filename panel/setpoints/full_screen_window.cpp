/*
 * Gives a full-panel window its EXIT button and hands the way back to the navigator, which is told
 * by self_ which window is being left.
 */
#include "panel/setpoints/full_screen_window.h"

#include "panel/kit/navigator.h"
#include "panel/kit/panel_context.h"
#include "panel/resources/held_language_bitmaps.h"
#include "platform/widgets/bitmap_button.h"

namespace kelvor::setpoints {
namespace {

constexpr int kExitBitmap = 41;

}  // namespace

FullScreenWindow::FullScreenWindow(QWidget* parent, const main_screen::WindowPlace& place,
                                   kit::PanelContext& context, kit::PanelWindow self)
    : main_screen::StatusWindow(parent, place), context_(context), self_(self) {}

platform::BitmapButton* FullScreenWindow::AddExitButton(QPoint at) {
  auto* exit = new platform::BitmapButton(this, kExitBitmap, QStringLiteral("EXIT"),
                                          QRect(clientRect().topLeft() + at, QSize(159, 41)));
  // The callback holds its own copy of the button pointer, so it can still set a picture after
  // this function has returned.
  language::HoldLanguageBitmap(context_.texts, exit, kExitBitmap,
                               [exit](const QImage& picture) { exit->setPicture(picture); });
  // With this window as the connection's context, Qt drops the connection when the window is
  // destroyed.
  connect(exit, &platform::BitmapButton::command, this, [this] { BackToMainScreen(); });
  return exit;
}

void FullScreenWindow::BackToMainScreen() {
  context_.navigator->BackToMainScreen(self_);
}

}  // namespace kelvor::setpoints
