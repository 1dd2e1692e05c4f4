/*
 * Gives the technician one screen from which the dryer's tests, metering roll settings and sensor
 * calibration are reached. Button presses arrive as control ids and open a further dialog, either
 * by its resource number or as an object built on the spot. The air switch button and box are the
 * only parts that follow the dryer's state: they are set from the shared status image when the
 * dialog is built and again after the air switch question closes.
 */
#include "panel/service/diagnostics_dialog.h"

#include <QCheckBox>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/help_box.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/model/rules/fan_heater_bytes.h"
#include "panel/service/air_switch_question_dialog.h"
#include "panel/service/panel_keys_question_dialog.h"
#include "panel/service/sensor_shutdown_question_dialog.h"

namespace kelvor::service {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 202;
constexpr unsigned kTextIoGroup = 203;
constexpr unsigned kTextLightOutputs = 204;
constexpr unsigned kTextSwitchWiring = 205;
constexpr unsigned kTextAirSwitchGroup = 206;
constexpr unsigned kTextDisableTesting = 207;
constexpr unsigned kTextEnableTesting = 208;
constexpr unsigned kTextTestingDisabled = 209;
constexpr unsigned kTextMeteringRollsGroup = 210;
constexpr unsigned kTextSetupMeteringRolls = 211;
constexpr unsigned kTextSpeedViaScreen = 212;
constexpr unsigned kTextSensorShutdown = 213;
constexpr unsigned kTextCalibrateSensors = 214;
constexpr unsigned kTextHelp = 3;
constexpr unsigned kTextExit = 145;
constexpr unsigned kTextHelpCaption = 390;

// These ids serve only the template below; no command is handled for the group boxes.
constexpr int kIoGroup = 1387, kAirSwitchGroup = 1388, kMeteringRollsGroup = 1389;

// The air switch testing button is the one push button without a text number: its label switches
// between enable and disable, so Refresh supplies it. The others are translated through the
// numbers given here.
constexpr platform::ControlTemplate kControls[] = {
    {kIoGroup, ControlKind::kGroupBox, "Display I/O Testing", 6, 4, 168, 78, kTextIoGroup},
    {kCheckLightOutputs, ControlKind::kPushButton, "Check Light Outputs", 14, 18, 152, 24,
     kTextLightOutputs},
    {kCheckSwitchWiring, ControlKind::kPushButton, "Check Switch Wiring", 14, 50, 152, 24,
     kTextSwitchWiring},
    {kAirSwitchGroup, ControlKind::kGroupBox, "Airswitch", 182, 4, 168, 78, kTextAirSwitchGroup},
    {kAirSwitchTestingButton, ControlKind::kPushButton, "DISABLE Testing", 190, 18, 152, 24},
    {kAirSwitchTestingDisabledBox, ControlKind::kCheckBox, "Air Switch Testing Disabled", 190, 54,
     152, 14, kTextTestingDisabled},
    {kMeteringRollsGroup, ControlKind::kGroupBox, "Metering Rolls", 6, 88, 344, 112,
     kTextMeteringRollsGroup},
    {kSetupMeteringRolls, ControlKind::kPushButton, "Setup Metering Rolls", 14, 102, 160, 24,
     kTextSetupMeteringRolls},
    {kMeterRollSpeedViaScreen, ControlKind::kPushButton, "Set MR Speed Via Screen", 182, 102, 160,
     24, kTextSpeedViaScreen},
    {kSensorFailureShutdown, ControlKind::kPushButton,
     "Disable metering rolls sensor failure shutdown", 14, 134, 328, 24, kTextSensorShutdown},
    {kCalibrateMoistureSensors, ControlKind::kPushButton, "Calibrate Moisture Sensors", 14, 166,
     328, 24, kTextCalibrateSensors},
    {kDiagnosticsHelp, ControlKind::kPushButton, "Help", 60, 208, 90, 22, kTextHelp},
    {kDiagnosticsExit, ControlKind::kPushButton, "Exit", 206, 208, 90, 22, kTextExit},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kDiagnostics,
                                             355,
                                             236,
                                             "System Diagnostics - 14",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

}  // namespace

DiagnosticsDialog::DiagnosticsDialog(QWidget* owner, kit::PanelContext context)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)), context_(context) {
  // The box shows the dryer's state; the technician changes it with the button.
  control(kAirSwitchTestingDisabledBox)->setEnabled(false);
  // Must come after the base constructor has built the controls, because it looks them up by id
  // and changes them.
  Refresh();
  centreOverOwner();
}

// Brings the box and the button into line with the status image. It is not purely a display step:
// when testing is disabled under the lock and no alarm is active, it may also send the dryer a
// request to turn testing on.
void DiagnosticsDialog::Refresh() {
  const link::SharedBytes& image = context_.shared.image;
  bool disabled = rules::AnyAirSwitchTestingDisabled(image);
  // All three conditions are needed. While an alarm is active, disabled testing is left alone even
  // under the lock, and the box stays checked.
  if (disabled && rules::AirSwitchTestingLocked(image) && !link::StatusView(image).AlarmActive()) {
    // The dryer will not keep the testing off here: ask for it on again, once.
    bool pending = false;
    // Looks at the burner mode requests of all six fan/heater positions, h = 0 to 5. One that is
    // still waiting is enough to hold back a new request, so refreshing again before the dryer has
    // answered does not queue the same change twice.
    for (size_t h = 0; h < 6; ++h) {
      pending |= link::IsChangeRequestPending(context_.shared, rules::BurnerModeRequest(h));
    }
    if (!pending) rules::SetAirSwitchTestingDisabled(context_.shared, false);
    // Shown as enabled whether the request was made just now or was already waiting, without
    // waiting for the image to change. The button then offers to disable testing, but pressing it
    // while the lock holds brings up the locked notice of the question.
    disabled = false;
  }
  // The cast gives null if the control is not a QCheckBox; the check mark is then skipped and the
  // button label is still set.
  if (auto* box = qobject_cast<QCheckBox*>(control(kAirSwitchTestingDisabledBox))) {
    box->setChecked(disabled);
  }
  // The label names what a press would do, not the present state: with testing disabled the box is
  // checked and the button reads as enable.
  setControlText(kAirSwitchTestingButton,
                 kit::Tr(context_.texts, disabled ? kTextEnableTesting : kTextDisableTesting));
}

// Passes this dialog as the owner and hands on its own context, so the opened dialog works on the
// same panel data.
void DiagnosticsDialog::Open(int resource) {
  kit::RunDialog(resource, this, context_);
}

// Dialogs opened by number go through Open; the three questions are built on the stack and run
// with exec, which returns only once they are closed.
void DiagnosticsDialog::onCommand(int id) {
  switch (id) {
    case kCheckLightOutputs:
      Open(link::DialogId::kLightOutputs);
      break;
    case kCheckSwitchWiring:
      Open(link::DialogId::kSwitchTest);
      break;
    case kSetupMeteringRolls:
      Open(link::DialogId::kMeterRollOutput);
      break;
    case kCalibrateMoistureSensors:
      Open(link::DialogId::kMoistureCalibration);
      break;
    case kAirSwitchTestingButton: {
      AirSwitchQuestionDialog question(this, context_.shared, context_.texts);
      question.exec();
      // Runs whatever the answer was, since the state is taken from the image and not from the
      // result of exec.
      Refresh();
      break;
    }
    // No Refresh is needed after this question or the next, because Refresh shows nothing but the
    // air switch state.
    case kMeterRollSpeedViaScreen: {
      PanelKeysQuestionDialog question(this, context_.shared, context_.texts);
      question.exec();
      break;
    }
    case kSensorFailureShutdown: {
      SensorShutdownQuestionDialog question(this, context_.shared, context_.texts);
      question.exec();
      break;
    }
    case kDiagnosticsHelp: {
      kit::ShowHelpText(this, context_.texts, "DiagnosticScreenHelp.txt", kTextHelpCaption);
      break;
    }
    case kDiagnosticsExit:
      accept();
      break;
    default:
      break;
  }
  // The cases break rather than return, so the base class receives every id as well, including
  // Exit after accept has been called. A case that returned early would keep its id from the base
  // handler.
  platform::CeDialog::onCommand(id);
}

// DialogMaker is a function type, so this declares the function defined next and does not create a
// variable. The definition has to keep the same parameters, or it would become a separate overload
// and leave this declaration without a body.
kit::DialogMaker MakeDiagnosticsDialog;
std::unique_ptr<platform::CeDialog> MakeDiagnosticsDialog(QWidget* owner,
                                                          kit::PanelContext& context) {
  return std::make_unique<DiagnosticsDialog>(owner, context);
}

}  // namespace kelvor::service
