#pragma once
// The extended setup menu: diagnostics, burner differential, metering roll reverse, bushels per
// hour, date and time, temperature scale, dryer model, data logger, user defaults, clear batch
// count and the language choice.

#include "panel/kit/menu_window.h"
#include "panel/main_screen/status_window.h"

namespace kelvor::setup {

class ExtendedSetupSelectionWindow : public kit::MenuWindow {
  Q_OBJECT
 public:
  enum Command {
    kDiagnosticsButton = 1,
    kBurnerDifferentialButton,
    kMeteringRollReverseButton,
    kBushelsCalibrationButton,
    kDateTimeButton,
    kTemperatureScaleButton,
    kDryerModelButton,
    kDataLoggerButton,
    kUserDefaultsButton,
    kClearBatchCountButton,
    kLanguageButton,
    kExitButton,
  };

  ExtendedSetupSelectionWindow(QWidget* parent, const main_screen::WindowPlace& place,
                               kit::PanelContext& context);

  platform::BitmapButton* button(Command command) const { return MenuWindow::button(command); }
};

}  // namespace kelvor::setup
