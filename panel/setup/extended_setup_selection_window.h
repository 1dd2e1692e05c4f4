#pragma once
// The extended setup menu: diagnostics, burner differential, metering roll reverse, bushels per
// hour, date and time, temperature scale, dryer model, data logger, user defaults, clear batch
// count and the language choice.

#include "panel/main_screen/status_window.h"
#include "platform/widgets/ce_window.h"

namespace kelvor::platform {
class BitmapButton;
}

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setup {

class ExtendedSetupSelectionWindow : public platform::CeWindow {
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

  ExtendedSetupSelectionWindow(QWidget* parent, const screens::WindowPlace& place,
                               kit::PanelContext& context);

  platform::BitmapButton* button(Command command) const;
  void onCommand(int command);
  // The 1 s tick: the data logger and metering roll reverse entries by the dryer's options.
  void AdaptToDryerOptions();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Refresh();
  void ChooseLanguage();

  kit::PanelContext& context_;
};

}  // namespace kelvor::setup
