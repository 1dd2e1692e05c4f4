/*
 * Maps a dialog's resource number to the function that builds it and to an optional owner window,
 * and runs the dialog. A single macro list is expanded twice, first into declarations of the
 * makers and then into the table, so the two cannot drift apart. A caller looks up an entry with
 * FindDialog() or walks DialogTable(), then hands it to RunDialog(), which builds the dialog, runs
 * it and destroys it. The table is constant, and no dialog exists until it is run.
 */
#include "panel/core/dialog_registry.h"

#include "platform/widgets/ce_dialog.h"

// One row per dialog: resource number, the maker in the dialog's own file, the owner window.
#define KELVOR_DIALOGS(DIALOG)                                               \
  DIALOG(101, MakeTemperatureKeypadDialog, PanelWindow::kTempSelect)         \
  DIALOG(164, MakeDryerHardwareDialog, std::nullopt)                         \
  DIALOG(165, MakeTimerKeypadDialog, PanelWindow::kTimerSelect)              \
  DIALOG(166, MakeMeterRollSpeedDialog, std::nullopt)                        \
  DIALOG(168, MakeDiagnosticsDialog, std::nullopt)                           \
  DIALOG(169, MakeWarningHelpDialog, PanelWindow::kWarning)                  \
  DIALOG(170, MakeBurnerDifferentialDialog, std::nullopt)                    \
  DIALOG(177, MakeBurnerModeDialog, std::nullopt)                            \
  DIALOG(179, MakeDipswitchReminderDialog, PanelWindow::kLineGraph)          \
  DIALOG(196, MakeGraphSetupDialog, PanelWindow::kGraph)                     \
  DIALOG(197, MakeHistoryWindow, PanelWindow::kViewSelection)                \
  DIALOG(199, MakeSetTimeDialog, std::nullopt)                               \
  DIALOG(202, MakeLightOutputsDialog, std::nullopt)                          \
  DIALOG(203, MakeSwitchTestDialog, std::nullopt)                            \
  DIALOG(223, MakeMoistureCalibrationDialog, std::nullopt)                   \
  DIALOG(224, MakeMoistureKeypadDialog, PanelWindow::kLineGraph)             \
  DIALOG(225, MakeMoistureSetpointDialog, PanelWindow::kLineGraph)           \
  DIALOG(226, MakeUnloadBushelsDialog, std::nullopt)                         \
  DIALOG(245, MakeSamplePeriodDialog, PanelWindow::kAverageValues)           \
  DIALOG(252, MakeMeterRollOutputDialog, std::nullopt)                       \
  DIALOG(258, MakeDataLoggerDialog, std::nullopt)                            \
  DIALOG(435, MakeBracketSetupDialog, std::nullopt)                          \
  DIALOG(440, MakeSoftwareInfoDialog, std::nullopt)                          \
  DIALOG(479, MakeUserSettingsDialog, std::nullopt)                          \
  DIALOG(512, MakeDryingModeDialog, std::nullopt)                            \
  DIALOG(513, MakeUnloadParametersDialog, std::nullopt)                      \
  DIALOG(514, MakePlenumManagerDialog, std::nullopt)                         \
  DIALOG(515, MakeContinuousFlowSetupDialog, std::nullopt)                   \
  DIALOG(516, MakeStagedBatchSetupDialog, std::nullopt)                      \
  DIALOG(597, MakeUnitsSwitchDialog, std::nullopt)                           \
  DIALOG(598, MakeMeterRollReverseDialog, std::nullopt)                      \
  DIALOG(599, MakeClearBatchCounterDialog, std::nullopt)                     \
  DIALOG(604, MakeClearTableDialog, PanelWindow::kAverageValues)             \
  DIALOG(605, MakeCycledSamplerQuestion, std::nullopt)                       \
  DIALOG(606, MakePanelKeysQuestion, std::nullopt)                           \
  DIALOG(607, MakeSensorShutdownQuestion, std::nullopt)                      \
  DIALOG(608, MakeAirSwitchQuestion, std::nullopt)                           \
  DIALOG(609, MakeClearHistoryQuestion, std::nullopt)                        \
  DIALOG(610, MakeExportHistoryQuestion, std::nullopt)                       \
  DIALOG(611, MakeNoUsbDriveQuestion, std::nullopt)                          \
  DIALOG(612, MakeAutoStartStatusDialog, std::nullopt)                       \
  DIALOG(614, MakeAutoStartRequirementsDialog, PanelWindow::kSetupSelection) \
  DIALOG(615, MakeLanguageSelectionDialog, std::nullopt)                     \
  DIALOG(617, MakeAutoStartConfirmationDialog, std::nullopt)

namespace kelvor::dialogs {
// DialogMaker is a function type, so each row becomes a function declaration and no dialog header
// is needed here. The resource and owner arguments are dropped in this expansion; PanelWindow is
// therefore first looked up in the table below, inside namespace core.
#define DECLARE_MAKER(resource, maker, owner) core::DialogMaker maker;
KELVOR_DIALOGS(DECLARE_MAKER)
#undef DECLARE_MAKER
}  // namespace kelvor::dialogs

namespace kelvor::core {
namespace {

// The values fill DialogEntry by position, so their order has to follow the order of its fields.
#define DIALOG_ROW(resource, maker, owner) {resource, &dialogs::maker, owner},
const DialogEntry kDialogs[] = {KELVOR_DIALOGS(DIALOG_ROW)};
#undef DIALOG_ROW

}  // namespace

// The span refers to the static table itself, so it stays valid after the call and nothing is
// copied.
std::span<const DialogEntry> DialogTable() {
  return kDialogs;
}

// Searches from the top and returns the first match, so a second row with the same number would
// never be found. An unknown number, such as 613, gives nullptr, which the caller has to check
// before passing the entry to RunDialog(). The pointer leads into the static table and must not be
// deleted.
const DialogEntry* FindDialog(int resource) {
  for (const DialogEntry& e : kDialogs) {
    if (e.resource == resource) return &e;
  }
  return nullptr;
}

// Blocks in exec() until the dialog closes, then destroys it on return. The result of exec() is
// dropped, so a dialog has to deliver its outcome itself, for example through the context. The
// owner is the one passed in; the entry's own owner field is not consulted here.
void RunDialog(const DialogEntry& entry, QWidget* owner, PanelContext& context) {
  std::unique_ptr<platform::CeDialog> dialog = entry.make(owner, context);
  // A maker may return null, in which case nothing opens and the caller is not told.
  if (dialog) dialog->exec();
}

}  // namespace kelvor::core
