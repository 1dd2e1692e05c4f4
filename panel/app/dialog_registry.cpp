#include "panel/app/dialog_registry.h"

#include "platform/widgets/ce_dialog.h"

// One row per dialog: resource number, the namespace and name of the maker in the dialog's own
// file, the owner window.
#define KELVOR_DIALOGS(DIALOG)                                                             \
  DIALOG(101, kit, MakeTemperatureKeypadDialog, kit::PanelWindow::kTempSelect)             \
  DIALOG(164, dialogs, MakeDryerHardwareDialog, std::nullopt)                              \
  DIALOG(165, kit, MakeTimerKeypadDialog, kit::PanelWindow::kTimerSelect)                  \
  DIALOG(166, dialogs, MakeMeterRollSpeedDialog, std::nullopt)                             \
  DIALOG(168, dialogs, MakeDiagnosticsDialog, std::nullopt)                                \
  DIALOG(169, dialogs, MakeWarningHelpDialog, kit::PanelWindow::kWarning)                  \
  DIALOG(170, dialogs, MakeBurnerDifferentialDialog, std::nullopt)                         \
  DIALOG(177, dialogs, MakeBurnerModeDialog, std::nullopt)                                 \
  DIALOG(179, dialogs, MakeDipswitchReminderDialog, kit::PanelWindow::kLineGraph)          \
  DIALOG(196, dialogs, MakeGraphSetupDialog, kit::PanelWindow::kGraph)                     \
  DIALOG(197, dialogs, MakeHistoryWindow, kit::PanelWindow::kViewSelection)                \
  DIALOG(199, dialogs, MakeSetTimeDialog, std::nullopt)                                    \
  DIALOG(202, dialogs, MakeLightOutputsDialog, std::nullopt)                               \
  DIALOG(203, dialogs, MakeSwitchTestDialog, std::nullopt)                                 \
  DIALOG(223, dialogs, MakeMoistureCalibrationDialog, std::nullopt)                        \
  DIALOG(224, dialogs, MakeMoistureKeypadDialog, kit::PanelWindow::kLineGraph)             \
  DIALOG(225, dialogs, MakeMoistureSetpointDialog, kit::PanelWindow::kLineGraph)           \
  DIALOG(226, dialogs, MakeUnloadBushelsDialog, std::nullopt)                              \
  DIALOG(245, dialogs, MakeSamplePeriodDialog, kit::PanelWindow::kAverageValues)           \
  DIALOG(252, dialogs, MakeMeterRollOutputDialog, std::nullopt)                            \
  DIALOG(258, dialogs, MakeDataLoggerDialog, std::nullopt)                                 \
  DIALOG(435, dialogs, MakeBracketSetupDialog, std::nullopt)                               \
  DIALOG(440, dialogs, MakeSoftwareInfoDialog, std::nullopt)                               \
  DIALOG(479, dialogs, MakeUserSettingsDialog, std::nullopt)                               \
  DIALOG(512, dialogs, MakeDryingModeDialog, std::nullopt)                                 \
  DIALOG(513, dialogs, MakeUnloadParametersDialog, std::nullopt)                           \
  DIALOG(514, dialogs, MakePlenumManagerDialog, std::nullopt)                              \
  DIALOG(515, dialogs, MakeContinuousFlowSetupDialog, std::nullopt)                        \
  DIALOG(516, dialogs, MakeStagedBatchSetupDialog, std::nullopt)                           \
  DIALOG(597, dialogs, MakeUnitsSwitchDialog, std::nullopt)                                \
  DIALOG(598, dialogs, MakeMeterRollReverseDialog, std::nullopt)                           \
  DIALOG(599, dialogs, MakeClearBatchCounterDialog, std::nullopt)                          \
  DIALOG(604, dialogs, MakeClearTableDialog, kit::PanelWindow::kAverageValues)             \
  DIALOG(605, dialogs, MakeCycledSamplerQuestion, std::nullopt)                            \
  DIALOG(606, dialogs, MakePanelKeysQuestion, std::nullopt)                                \
  DIALOG(607, dialogs, MakeSensorShutdownQuestion, std::nullopt)                           \
  DIALOG(608, dialogs, MakeAirSwitchQuestion, std::nullopt)                                \
  DIALOG(609, dialogs, MakeClearHistoryQuestion, std::nullopt)                             \
  DIALOG(610, dialogs, MakeExportHistoryQuestion, std::nullopt)                            \
  DIALOG(611, dialogs, MakeNoUsbDriveQuestion, std::nullopt)                               \
  DIALOG(612, dialogs, MakeAutoStartStatusDialog, std::nullopt)                            \
  DIALOG(614, dialogs, MakeAutoStartRequirementsDialog, kit::PanelWindow::kSetupSelection) \
  DIALOG(615, dialogs, MakeLanguageSelectionDialog, std::nullopt)                          \
  DIALOG(617, dialogs, MakeAutoStartConfirmationDialog, std::nullopt)

#define DECLARE_MAKER(resource, space, maker, owner) \
  namespace kelvor::space {                          \
  kit::DialogMaker maker;                            \
  }
KELVOR_DIALOGS(DECLARE_MAKER)
#undef DECLARE_MAKER

namespace kelvor::app {
namespace {

#define DIALOG_ROW(resource, space, maker, owner) {resource, &space::maker, owner},
const kit::DialogEntry kDialogs[] = {KELVOR_DIALOGS(DIALOG_ROW)};
#undef DIALOG_ROW

}  // namespace

std::span<const kit::DialogEntry> DialogTable() {
  return kDialogs;
}

const kit::DialogEntry* FindDialog(int resource) {
  for (const kit::DialogEntry& e : kDialogs) {
    if (e.resource == resource) return &e;
  }
  return nullptr;
}

}  // namespace kelvor::app
