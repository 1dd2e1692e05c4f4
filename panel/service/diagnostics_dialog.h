#pragma once

#include "panel/kit/panel_context.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::service {

inline constexpr int kDiagnosticsExit = 1043;
inline constexpr int kSetupMeteringRolls = 1044;
inline constexpr int kAirSwitchTestingButton = 1045;
inline constexpr int kMeterRollSpeedViaScreen = 1046;
inline constexpr int kAirSwitchTestingDisabledBox = 1047;
inline constexpr int kCheckLightOutputs = 1048;
inline constexpr int kCheckSwitchWiring = 1049;
inline constexpr int kDiagnosticsHelp = 1050;
inline constexpr int kSensorFailureShutdown = 1052;
inline constexpr int kCalibrateMoistureSensors = 1138;

// The service technician's page: the Display I/O board's checks, the air switch testing, the
// metering roll settings and the moisture sensor calibration.
class DiagnosticsDialog : public platform::CeDialog {
 public:
  DiagnosticsDialog(QWidget* owner, kit::PanelContext context);

  // The air switch testing state as the dryer reports it; asks for the testing to be on again
  // when the dryer says it cannot be changed while some fan/heater has it off. The status
  // decoder's repaints of a burner mode byte come here.
  void Refresh();
  // The status decoding asked for this dialog: it shows the dryer's values again.
  void statusChanged() override { Refresh(); }

 protected:
  void onCommand(int id) override;

 private:
  void Open(int resource);

  kit::PanelContext context_;
};

}  // namespace kelvor::service
