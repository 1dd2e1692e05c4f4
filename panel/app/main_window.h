#pragma once
// The main window of KelvorDryer: a black, captionless 640 x 480 window that paints nothing of
// its own. What the operator sees are its children: the button row and the permanent windows.
// It owns them and switches between the main screen and the full-screen windows; the timers,
// the link's requests and the dialogs are looked after elsewhere.

#include <QWidget>
#include <array>

#include "panel/app/permanent_windows.h"
#include "panel/kit/navigator.h"
#include "panel/kit/panel_context.h"
#include "platform/widgets/ce_window.h"

namespace kelvor::platform {
class BitmapButton;
}

namespace kelvor::app {

inline constexpr char kMainWindowClass[] = "KELVOR_DRYER_MAIN_WINDOW";

class MainWindow : public QWidget, public kit::Navigator {
  Q_OBJECT
 public:
  explicit MainWindow(kit::PanelContext context);

  // What the windows and dialogs of this panel are made from.
  kit::PanelContext& context() { return context_; }

  // Start-up step 4: the permanent windows in table order, then the screen mode.
  void CreatePermanentWindows();

  void ShowFullScreen(kit::PanelWindow window) override;
  void BackToMainScreen(kit::PanelWindow window) override;

  void ShowMainScreen();
  void HideMainScreen();
  void ApplyScreenMode();
  void ApplyButtonLayout();
  // Shows a window on top of its siblings (the full-screen windows stay above the rest).
  void ShowWindow(kit::PanelWindow w);
  void HideWindow(kit::PanelWindow w);

  // A command to the main window: a button press or a deferred command of the message loop.
  void Command(int id);
  // Opens dialog resource `resource` modally over its owner; false when there is no such dialog.
  // Runs the dialog over the window its row names, else over `defaultOwner` (the menu that opens
  // it), else over the main window. False when the dialog is not part of the program.
  bool OpenDialog(int resource, QWidget* defaultOwner = nullptr) override;
  QWidget* WindowOf(kit::PanelWindow w) const override { return window(w); }

  platform::CeWindow* window(kit::PanelWindow w) const { return windows_[static_cast<size_t>(w)]; }
  template <typename Window>
  Window* windowAs(kit::PanelWindow w) const {
    return qobject_cast<Window*>(window(w));
  }
  platform::BitmapButton* button(int commandId) const;

 protected:
  void paintEvent(QPaintEvent*) override {}

 private:
  void CreateButtons();
  void RaiseFullScreenWindows();

  kit::PanelContext context_;
  PanelWindows windows_{};
  std::array<platform::BitmapButton*, 6> buttons_{};
};

}  // namespace kelvor::app
