#pragma once
// A full-screen selection window (timers, temperatures, setup menus, auto-start configuration):
// it covers the main screen while shown and gives it back through its exit button.

#include <functional>

#include "panel/core/permanent_windows.h"
#include "platform/widgets/ce_window.h"

namespace kelvor::platform {
class BitmapButton;
}

namespace kelvor::core {

struct PanelContext;

class FullScreenWindow : public platform::CeWindow {
  Q_OBJECT
 public:
  FullScreenWindow(QWidget* parent, const PanelWindowSpec& spec, PanelContext& context,
                   std::function<void()> showMainScreen);

 private:
  platform::BitmapButton* exit_ = nullptr;
  std::function<void()> showMainScreen_;
};

}  // namespace kelvor::core
