#pragma once
// Switching between the main screen and the full-screen windows that take its place, and
// opening a dialog over the window it belongs to. The main window does it; a screen or dialog
// that moves the operator elsewhere asks through this, so it needs to know neither the main
// window nor which windows make up the main screen.

#include "panel/kit/panel_window.h"

class QWidget;

namespace kelvor::kit {

class Navigator {
 public:
  // Full-screen `window` in place of the main screen, or of the full-screen window that opens
  // it (which hides itself). The batch drying timers go with the main screen.
  virtual void ShowFullScreen(PanelWindow window) = 0;
  // Full-screen `window` hidden and the main screen back, in the mode the dryer reports now.
  virtual void BackToMainScreen(PanelWindow window) = 0;
  // Dialog `resource` run modally over the window its row names, else over `defaultOwner`,
  // else over the main window; false when the program has no such dialog.
  virtual bool OpenDialog(int resource, QWidget* defaultOwner) = 0;
  // Permanent window `window`, for a dialog that opens over it.
  virtual QWidget* WindowOf(PanelWindow window) const = 0;

 protected:
  ~Navigator() = default;
};

}  // namespace kelvor::kit
