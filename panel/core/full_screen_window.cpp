/*
 * Gives a full-screen window its exit button and the way back to the main screen. Leaving hides
 * the window, sets the mainScreenShown mark and then calls the function passed in, which therefore
 * must not be empty. The context is held by reference and has to outlive the window.
 */
#include "panel/core/full_screen_window.h"

#include "panel/core/panel_context.h"
#include "panel/language/held_language_bitmaps.h"
#include "panel/link/link_shared.h"
#include "platform/widgets/bitmap_button.h"

namespace kelvor::core {
namespace {

constexpr int kExitCommand = 1;
constexpr int kScreenExitBitmap = 41;

}  // namespace

FullScreenWindow::FullScreenWindow(QWidget* parent, const PanelWindowSpec& spec,
                                   PanelContext& context, std::function<void()> showMainScreen)
    : platform::CeWindow(parent, spec.className, spec.caption, spec.place,
                         {spec.captionBar, spec.background, true}),
      showMainScreen_(std::move(showMainScreen)) {
  // Until its menu entries are in place the window offers its exit button only.
  const QRect client = clientRect();
  // Placed from the bottom right corner: in a 640 x 480 client area at 0,0, right() is 639 and
  // bottom() 479, so the button starts at 454,419.
  exit_ = new platform::BitmapButton(this, kExitCommand, "EXIT",
                                     QRect(client.right() - 185, client.bottom() - 60, 175, 50));
  language::HoldLanguageBitmap(context.texts, exit_, kScreenExitBitmap, [b = exit_](const QImage& i) {
    b->setPicture(i);
    b->update();
  });
  connect(exit_, &platform::BitmapButton::command, this, [this, &context] {
    hide();
    context.shared.marks.mainScreenShown.store(1, std::memory_order_relaxed);
    showMainScreen_();
  });
}

}  // namespace kelvor::core
