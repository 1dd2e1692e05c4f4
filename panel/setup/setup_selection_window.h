#pragma once
// The setup menu (SETUP button): drying mode, moisture control, auto-start, unload, temperature
// manager, burner mode, moisture sensor calibration and the way to the extended setup menu.

#include "panel/main_screen/status_window.h"
#include "platform/widgets/ce_window.h"

namespace kelvor::platform {
class BitmapButton;
}

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setup {

class SetupSelectionWindow : public platform::CeWindow {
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

  SetupSelectionWindow(QWidget* parent, const screens::WindowPlace& place,
                       kit::PanelContext& context);

  platform::BitmapButton* button(Command command) const;
  void onCommand(int command);
  // The 1 s tick: the burner mode entry only for dryers that have a burner mode.
  void AdaptToDryerOptions();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Refresh();
  void StartAutoStartSetup();
  void Exit();

  kit::PanelContext& context_;
};

}  // namespace kelvor::setup
