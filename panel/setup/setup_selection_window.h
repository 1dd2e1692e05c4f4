#pragma once
// The setup menu (SETUP button): drying mode, moisture control, auto-start, unload, temperature
// manager, burner mode, moisture sensor calibration and the way to the extended setup menu.

#include "panel/kit/menu_window.h"
#include "panel/main_screen/status_window.h"

namespace kelvor::setup {

class SetupSelectionWindow : public kit::MenuWindow {
  Q_OBJECT
 public:
  // Command ids of the menu entries.
  enum Command {
    kDryingModeButton = 1,
    kMoistureControlButton,
    kAutoStartButton,
    kUnloadButton,
    kTemperatureManagerButton,
    kBurnerModeButton,
    kCalibrateMoistureButton,
    kExtendedSetupButton,
    kExitButton,
  };

  SetupSelectionWindow(QWidget* parent, const main_screen::WindowPlace& place,
                       kit::PanelContext& context);

  platform::BitmapButton* button(Command command) const { return MenuWindow::button(command); }
};

}  // namespace kelvor::setup
