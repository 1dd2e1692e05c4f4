#pragma once
// Every dialog of the panel, one row each, and all there is to know about it:
//
//   ROW(resource, id name, namespace and name of its maker, the window it opens over,
//       repaint bit, refresh, way out)
//
// - The id name becomes `link::DialogId::kName`; nothing else names a dialog's number.
// - A live dialog's `Live(n, bytes...)`: bit n of the window requests, raised when one of the
//   status bytes it shows changes (`status::kX`, or `Bytes(status::kX, count)`); while the
//   dialog is open the request pump hands it to `statusChanged()`. `kNotLive` for the others.
// - The refresh is what the ticks do for it while it is open: nothing, a step each second, a
//   step after the logs took a record, or `statusChanged()` when a flag of the status decoding
//   is up.
// - The way out is the control (or Escape) that leaves it without sending anything, and the
//   request it sends as it opens where it does (the speed dialog asks the dryer for its
//   alternative medium speed).
//
// The link reads the ids and the repaint bits; the program's table (panel/app) reads the
// makers, owners, refreshes and ways out. Each side expands only the columns it can name, so
// this list includes nothing (the link's side knows the status offsets).
#define KELVOR_DIALOG_ROWS(ROW)                                                                    \
  ROW(101, kTemperatureKeypad, kit, MakeTemperatureKeypadDialog, kit::PanelWindow::kTempSelect,    \
      kNotLive, kit::kNoRefresh, kit::LeaveBy(1001))                                               \
  ROW(164, kDryerHardware, setup, MakeDryerHardwareDialog, std::nullopt,                           \
      Live(23, status::kFanHeaterCountIndex, status::kModuleCountIndex, status::kFuelIndex,        \
           status::kLoadSystemIndex, status::kDryerLengthIndex, status::kMeterRollByte,            \
           status::kDryerFamily, status::kAutoStartState, status::kSamplerOptions),                \
      kit::kNoRefresh, kit::LeaveBy(1013))                                                         \
  ROW(165, kTimerKeypad, kit, MakeTimerKeypadDialog, kit::PanelWindow::kTimerSelect, kNotLive,     \
      kit::kNoRefresh, kit::LeaveBy(1089))                                                         \
  ROW(166, kMeterRollSpeed, setpoints, MakeMeterRollSpeedDialog, std::nullopt,                     \
      Live(12, status::kLearningPeriodMinutes, status::kMeteringRollHighSpeed,                     \
           status::kMeteringRollMediumSpeed, status::kMeteringRollLowSpeed,                        \
           Bytes(status::kSelectedSpeed, 4), status::kMoistureControl, status::kDischargeMode,     \
           status::kAutoStartOptions),                                                             \
      kit::OnDerivedFlag<&link::StatusDerived::meterRollSetupChanged>,                             \
      kit::LeaveBy(1043, link::ChangeRequest::kAlternativeMediumSpeed))                            \
  ROW(168, kDiagnostics, service, MakeDiagnosticsDialog, std::nullopt,                             \
      Live(13, Bytes(status::kBurnerModes, 6)), kit::kNoRefresh, kit::LeaveBy(1043))               \
  ROW(169, kWarningHelp, main_screen, MakeWarningHelpDialog, kit::PanelWindow::kWarning, kNotLive, \
      kit::kNoRefresh, kit::LeaveBy(1224))                                                         \
  ROW(170, kBurnerDifferential, setup, MakeBurnerDifferentialDialog, std::nullopt, kNotLive,       \
      kit::kNoRefresh, kit::LeaveBy(1108))                                                         \
  ROW(177, kBurnerMode, setup, MakeBurnerModeDialog, std::nullopt, kNotLive, kit::kNoRefresh,      \
      kit::LeaveBy(1063))                                                                          \
  ROW(179, kDipswitchReminder, service, MakeDipswitchReminderDialog, kit::PanelWindow::kLineGraph, \
      kNotLive, kit::kNoRefresh, kit::LeaveBy(1101))                                               \
  ROW(196, kGraphSetup, logs, MakeGraphSetupDialog, kit::PanelWindow::kGraph, kNotLive,            \
      kit::kNoRefresh, kit::kLeaveByEscape)                                                        \
  ROW(197, kHistoryWindow, history_window, MakeHistoryWindow, kit::PanelWindow::kViewSelection,    \
      kNotLive, kit::EverySecond<&history_window::HistoryWindow::CountExitHeld>,                   \
      kit::LeaveBy(1389))                                                                          \
  ROW(199, kSetTime, setup, MakeSetTimeDialog, std::nullopt, kNotLive, kit::kNoRefresh,            \
      kit::LeaveBy(1009))                                                                          \
  ROW(202, kLightOutputs, service, MakeLightOutputsDialog, std::nullopt,                           \
      Live(14, Bytes(status::kLightOutputsShorted, 2), Bytes(status::kLightOutputsActivated, 2)),  \
      kit::kNoRefresh, kit::LeaveBy(1124))                                                         \
  ROW(203, kSwitchTest, service, MakeSwitchTestDialog, std::nullopt,                               \
      Live(15, status::kControlState, Bytes(status::kSwitchInputs, 3), status::kMeterRollByte,     \
           status::kDryerFamily),                                                                  \
      kit::kNoRefresh, kit::LeaveBy(1126))                                                         \
  ROW(223, kMoistureCalibration, setup, MakeMoistureCalibrationDialog, std::nullopt,               \
      Live(16, Bytes(status::kDischargedMoisture, 2), Bytes(status::kIncomingMoisture, 2),         \
           Bytes(status::kDischargedGrainTemperature, 2),                                          \
           Bytes(status::kIncomingGrainTemperature, 2), Bytes(218, 2),                             \
           Bytes(status::kDryMoistureOffset, 2), Bytes(status::kWetMoistureOffset, 2),             \
           Bytes(status::kDryTemperatureOffset, 2), Bytes(status::kWetTemperatureOffset, 2)),      \
      kit::kNoRefresh, kit::LeaveBy(1147))                                                         \
  ROW(224, kMoistureKeypad, setpoints, MakeMoistureKeypadDialog, kit::PanelWindow::kLineGraph,     \
      kNotLive, kit::kNoRefresh, kit::kLeaveByEscape)                                              \
  ROW(225, kMoistureSetpoint, setpoints, MakeMoistureSetpointDialog, kit::PanelWindow::kLineGraph, \
      Live(17, Bytes(status::kMoistureSetpoint, 2), status::kDischargeMode), kit::kNoRefresh,      \
      kit::LeaveBy(1045))                                                                          \
  ROW(226, kUnloadBushels, setup, MakeUnloadBushelsDialog, std::nullopt,                           \
      Live(18, Bytes(status::kTotalBushels, 4)), kit::kNoRefresh, kit::LeaveBy(1173))              \
  ROW(245, kSamplePeriod, logs, MakeSamplePeriodDialog, kit::PanelWindow::kAverageValues,          \
      kNotLive, kit::kNoRefresh, kit::kLeaveByEscape)                                              \
  ROW(252, kMeterRollOutput, service, MakeMeterRollOutputDialog, std::nullopt, kNotLive,           \
      kit::kNoRefresh, kit::LeaveBy(1220))                                                         \
  ROW(258, kDataLogger, logs, MakeDataLoggerDialog, std::nullopt, kNotLive,                        \
      kit::AfterLogRecord<&logs::DataLoggerDialog::Refresh>, kit::LeaveBy(1050))                   \
  ROW(435, kBracketSetup, setup, MakeBracketSetupDialog, std::nullopt,                             \
      Live(19, status::kAlternativeMediumSpeed), kit::kNoRefresh, kit::LeaveBy(1245))              \
  ROW(440, kSoftwareInfo, service, MakeSoftwareInfoDialog, std::nullopt, kNotLive,                 \
      kit::EverySecond<&service::SoftwareInfoDialog::Refresh>, kit::LeaveBy(1244))                 \
  ROW(479, kUserSettings, setup, MakeUserSettingsDialog, std::nullopt, kNotLive, kit::kNoRefresh,  \
      kit::LeaveBy(1287))                                                                          \
  ROW(512, kDryingMode, setup, MakeDryingModeDialog, std::nullopt, kNotLive, kit::kNoRefresh,      \
      kit::LeaveBy(1008))                                                                          \
  ROW(513, kUnloadParameters, setup, MakeUnloadParametersDialog, std::nullopt, kNotLive,           \
      kit::kNoRefresh, kit::LeaveBy(1010))                                                         \
  ROW(514, kPlenumManager, setup, MakePlenumManagerDialog, std::nullopt, kNotLive,                 \
      kit::kNoRefresh, kit::LeaveBy(1010))                                                         \
  ROW(515, kContinuousFlowSetup, setup, MakeContinuousFlowSetupDialog, std::nullopt, Live(20),     \
      kit::kNoRefresh, kit::LeaveBy(1008))                                                         \
  ROW(516, kStagedBatchSetup, setup, MakeStagedBatchSetupDialog, std::nullopt,                     \
      Live(21, Bytes(status::kMaximumBatchTime, 2), Bytes(status::kMaximumGrainTemperature, 2)),   \
      kit::kNoRefresh, kit::kLeaveByEscape)                                                        \
  ROW(597, kUnitsSwitch, setup, MakeUnitsSwitchDialog, std::nullopt, kNotLive, kit::kNoRefresh,    \
      kit::LeaveBy(1380))                                                                          \
  ROW(598, kMeterRollReverse, setup, MakeMeterRollReverseDialog, std::nullopt, kNotLive,           \
      kit::kNoRefresh, kit::LeaveBy(1385))                                                         \
  ROW(599, kClearBatchCounter, setup, MakeClearBatchCounterDialog, std::nullopt, kNotLive,         \
      kit::kNoRefresh, kit::LeaveBy(1395))                                                         \
  ROW(604, kClearTable, logs, MakeClearTableDialog, kit::PanelWindow::kAverageValues, kNotLive,    \
      kit::kNoRefresh, kit::LeaveBy(1033))                                                         \
  ROW(605, kCycledSampler, setup, MakeCycledSamplerQuestion, std::nullopt, kNotLive,               \
      kit::kNoRefresh, kit::LeaveBy(1439))                                                         \
  ROW(606, kPanelKeys, service, MakePanelKeysQuestion, std::nullopt, kNotLive, kit::kNoRefresh,    \
      kit::LeaveBy(1455))                                                                          \
  ROW(607, kSensorShutdown, service, MakeSensorShutdownQuestion, std::nullopt, kNotLive,           \
      kit::kNoRefresh, kit::LeaveBy(1460))                                                         \
  ROW(608, kAirSwitch, service, MakeAirSwitchQuestion, std::nullopt, kNotLive, kit::kNoRefresh,    \
      kit::LeaveBy(1464))                                                                          \
  ROW(609, kClearHistory, history_window, MakeClearHistoryQuestion, std::nullopt, kNotLive,        \
      kit::kNoRefresh, kit::LeaveBy(1470))                                                         \
  ROW(610, kExportHistory, history_window, MakeExportHistoryQuestion, std::nullopt, kNotLive,      \
      kit::kNoRefresh, kit::LeaveBy(1475))                                                         \
  ROW(611, kNoUsbDrive, history_window, MakeNoUsbDriveQuestion, std::nullopt, kNotLive,            \
      kit::kNoRefresh, kit::LeaveBy(1479))                                                         \
  ROW(612, kAutoStartStatus, auto_start, MakeAutoStartStatusDialog, std::nullopt,                  \
      Live(22, Bytes(status::kFanHeaterStates, 6), status::kTowerIndicator, status::kMotionByteA,  \
           status::kMotionByteB, status::kAutoStartOptions, Bytes(status::kAutoStartMoisture, 2),  \
           288, Bytes(status::kAutoStartStartOffsets, 12),                                         \
           Bytes(status::kAutoStartEndOffsets, 12), Bytes(status::kAutoStartTotalTime, 2),         \
           Bytes(status::kAutoStartRemainingTime, 2), Bytes(status::kAutoStartUnloadingStart, 2),  \
           Bytes(324, 4)),                                                                         \
      kit::kNoRefresh, kit::LeaveBy(1361))                                                         \
  ROW(614, kAutoStartRequirements, auto_start, MakeAutoStartRequirementsDialog,                    \
      kit::PanelWindow::kSetupSelection, kNotLive, kit::kNoRefresh, kit::LeaveBy(1491))            \
  ROW(615, kLanguageSelection, setup, MakeLanguageSelectionDialog, std::nullopt, kNotLive,         \
      kit::kNoRefresh, kit::kLeaveByEscape)                                                        \
  ROW(617, kAutoStartConfirmation, auto_start, MakeAutoStartConfirmationDialog, std::nullopt,      \
      kNotLive, kit::kNoRefresh, kit::LeaveBy(1512))
