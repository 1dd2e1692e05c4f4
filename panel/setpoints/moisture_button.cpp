/*
 * Decides what a press of the moisture button leads to and then carries it out. The decision reads
 * only the status image and the disabled flag and returns an action; the press handler turns that
 * action into keypads, a dialog, a window or a question. Keeping the two apart lets the choice be
 * made without any window. The knob has its own entry, which shares the learning period question
 * but skips the action choice.
 */
#include "panel/setpoints/moisture_button.h"

#include "panel/kit/dialog_texts.h"
#include "panel/kit/keypads.h"
#include "panel/kit/navigator.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/settings.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/setpoints/moisture_setpoint.h"
#include "platform/widgets/message_box.h"

namespace kelvor::setpoints {
namespace {

namespace status = link::status;

bool Bit(uint8_t value, int bit) {
  return (value >> bit) & 1;
}

constexpr unsigned kTextPanelKeysQuestion = 299;
constexpr unsigned kTextPanelKeysCaption = 300;

// The temperature keypad on a grain temperature setting, over the temperature window. This
// keypad keeps the grain temperature setpoint's limits whichever of the three it edits.
void GrainKeypad(kit::PanelContext& context, const link::SettingDescriptor& setting) {
  // The copy keeps the grain temperature setpoint's limits apart from the setting passed in, which
  // stays unchanged.
  const link::SettingDescriptor limited =
      link::WithLimitsOf(setting, link::kGrainTemperatureSetpointSetting);
  auto request = kit::TemperatureRequestFor(context.shared, limited);
  kit::OpenTemperatureKeypad(context.navigator->WindowOf(kit::PanelWindow::kTempSelect), context,
                             request);
}

void MoistureSetpointDialog(kit::PanelContext& context) {
  setpoints::OpenMoistureSetpointDialog(context.navigator->WindowOf(kit::PanelWindow::kLineGraph),
                                        context, setpoints::MoistureEntryMode::kMoistureSetpoint);
}

// Only Yes lets the caller go on; No and Cancel both count as a refusal.
bool AskLearningPeriod(QWidget* parent) {
  return platform::ShowMessageBox(parent, QString::fromUtf8(kLearningPeriodText),
                                  QString::fromUtf8(kLearningPeriodCaption),
                                  platform::BoxButtons::kYesNoCancel,
                                  platform::BoxIcon::kExclamation) == platform::BoxAnswer::kYes;
}

}  // namespace

bool LearningPeriodActive(const link::SharedBytes& image) {
  return link::StatusView(image).LearningPeriodActive();
}

MoistureButtonAction ChooseMoistureButtonAction(const link::SharedBytes& image) {
  const link::StatusView dryer(image);
  const uint8_t d = dryer.DryingMode();
  const uint8_t m = dryer.MoistureControl();
  const uint8_t b = dryer.DualModeByte();
  const int scheme = m & link::status::kControlSchemeBits;
  // Drying mode 1 with bits 1 and 2 of the moisture control byte both set, or with a time or
  // temperature criterion, is settled entirely in this block. The scheme switch below is then not
  // reached.
  if (((Bit(m, 1) && Bit(m, 2)) ||
       (b & (link::status::kTimeCriterion | link::status::kTemperatureCriterion))) &&
      d == 1) {
    // The order sets the priority: an active moisture criterion under automatic control wins over
    // dual plenum mode, and the grain keypad is what remains. For example, mode 1 with only the
    // time criterion set ends at the grain keypad.
    if ((b & link::status::kMoistureCriterion) && (m & link::status::kAutomaticControl))
      return MoistureButtonAction::kMoistureSetpointDialog;
    if (b & link::status::kDualPlenumMode) return MoistureButtonAction::kTemps;
    return MoistureButtonAction::kGrainSetpointKeypad;
  }
  // Scheme 2 has no case, so outside the block above it gives no action, as does any scheme not
  // listed. Scheme 1 asks for two keypads only in drying mode 3.
  switch (scheme) {
    case 1:
      return d == 3 ? MoistureButtonAction::kGrainLowThenHighKeypads
                    : MoistureButtonAction::kGrainSetpointKeypad;
    case 3:
      return LearningPeriodActive(image) ? MoistureButtonAction::kAskLearningPeriodFirst
                                         : MoistureButtonAction::kMoistureSetpointDialog;
    case 4:
      return MoistureButtonAction::kMoistureSetpointDialog;
    case 5:
      return MoistureButtonAction::kGrainSetpointKeypad;
    default:
      return MoistureButtonAction::kNothing;
  }
}

MoistureButtonAction ChooseMoistureButtonPress(const link::LinkShared& shared) {
  // With the panel-keys flag set the button first offers the meter roll speed setpoints dialog;
  // the flag and the dialog come with that screen.
  if (shared.marks.moistureButtonDisabled.load(std::memory_order_relaxed)) {
    // The flag is tested before the image, so a disabled button gives no action whatever the dryer
    // reports.
    return MoistureButtonAction::kNothing;
  }
  return ChooseMoistureButtonAction(shared.image);
}

// The speed question comes first and does not replace the button's own action: the switch runs
// after either answer. The action is chosen only once the question is closed, so it follows the
// status at that moment, not at the time of the press.
void PressMoistureButton(QWidget* main, kit::PanelContext& context) {
  if (context.shared.meterRoll.panelKeys.load(std::memory_order_relaxed)) {
    const QString question = kit::Tr(context.texts, kTextPanelKeysQuestion);
    const QString caption = kit::Tr(context.texts, kTextPanelKeysCaption);
    if (platform::ShowMessageBox(main, question, caption, platform::BoxButtons::kYesNo,
                                 platform::BoxIcon::kQuestion) == platform::BoxAnswer::kYes) {
      context.navigator->OpenDialog(link::DialogId::kMeterRollSpeed,
                                    nullptr);  // nothing when the panel has no such dialog
    }
  }
  switch (ChooseMoistureButtonPress(context.shared)) {
    case MoistureButtonAction::kNothing:
      break;
    case MoistureButtonAction::kMoistureSetpointDialog:
      MoistureSetpointDialog(context);
      break;
    case MoistureButtonAction::kTemps:
      context.navigator->ShowFullScreen(kit::PanelWindow::kTempSelect);
      break;
    case MoistureButtonAction::kGrainSetpointKeypad:
      GrainKeypad(context, link::kGrainTemperatureSetpointSetting);
      break;
    case MoistureButtonAction::kGrainLowThenHighKeypads:
      // The low setpoint comes before the high one, and both keypads work within the same borrowed
      // limits.
      GrainKeypad(context, link::kGrainLowSetpointSetting);
      GrainKeypad(context, link::kGrainHighSetpointSetting);
      break;
    case MoistureButtonAction::kAskLearningPeriodFirst:
      if (AskLearningPeriod(main)) MoistureSetpointDialog(context);
      break;
  }
}

void OpenSpeedDialogFromKnob(QWidget* main, kit::PanelContext& context) {
  const link::SharedBytes& image = context.shared.image;
  // Outside scheme 3 the question is skipped and the speed dialog opens at once, even if learning
  // period minutes are left.
  const bool learning = link::StatusView(image).ControlScheme() == 3 && LearningPeriodActive(image);
  if (learning && !AskLearningPeriod(main)) return;
  context.navigator->OpenDialog(link::DialogId::kMeterRollSpeed, nullptr);
}

}  // namespace kelvor::setpoints
