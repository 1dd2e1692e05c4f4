#pragma once
// A window that takes the main screen's place (the timer, temperature and auto-start windows):
// a status window over the whole panel that the operator leaves with its EXIT button, which
// gives the main screen back.

#include <QPoint>

#include "panel/kit/panel_window.h"
#include "panel/main_screen/status_window.h"

namespace kelvor::platform {
class BitmapButton;
}
namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setpoints {

class FullScreenWindow : public main_screen::StatusWindow {
  Q_OBJECT
 protected:
  // `self` is this window's name among the permanent windows.
  FullScreenWindow(QWidget* parent, const main_screen::WindowPlace& place,
                   kit::PanelContext& context, kit::PanelWindow self);

  // The EXIT button (159 x 41, its language bitmap) at `at` in client coordinates.
  platform::BitmapButton* AddExitButton(QPoint at);
  // This window hidden and the main screen back.
  void BackToMainScreen();

  kit::PanelContext& context_;

 private:
  kit::PanelWindow self_;
};

}  // namespace kelvor::setpoints
