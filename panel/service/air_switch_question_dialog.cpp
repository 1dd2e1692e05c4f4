/*
 * Asks the operator to confirm a change to air switch testing and carries it out. The shared
 * status image decides what the question is: a locked setting gets a notice, testing that is
 * already disabled gets an offer to turn it back on, and otherwise turning it off is asked twice.
 * The wording and the action of Yes are worked out separately from the same image, so both must
 * test the conditions in the same precedence.
 */
#include "panel/service/air_switch_question_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/rules/fan_heater_bytes.h"

namespace kelvor::service {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 417;
constexpr unsigned kTextLocked = 416;
constexpr unsigned kTextTurnBackOn = 418;
constexpr unsigned kTextTurnOff = 419;
constexpr unsigned kTextAreYouSure = 420;

// The question line carries no text number, since its wording depends on the dryer's state and
// ShowLine sets it.
constexpr platform::ControlTemplate kControls[] = {
    {kAirSwitchLine, ControlKind::kCentredText, "", 8, 10, 310, 12},
    {kAirSwitchYes, ControlKind::kPushButton, "Yes", 40, 52, 70, 22, kit::kTextYes},
    {kAirSwitchNo, ControlKind::kPushButton, "No", 128, 52, 70, 22, kit::kTextNo},
    {kAirSwitchCancel, ControlKind::kPushButton, "CANCEL", 216, 52, 70, 22, kit::kTextCancel},
};
constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kAirSwitch, 326, 89, "Dialog", "System", 8, kControls, kTextCaption};

}  // namespace

AirSwitchQuestionDialog::AirSwitchQuestionDialog(QWidget* owner, link::LinkShared& shared,
                                                 language::LanguageTexts& texts)
    : kit::QuestionDialog(kTemplate, {kAirSwitchYes, kAirSwitchNo, kAirSwitchCancel}, owner, texts),
      shared_(shared) {
  ShowLine();
}

// Later assignments win, so the locked line beats the turn-back-on line, which beats both turn-off
// lines. onYes tests in that same order.
void AirSwitchQuestionDialog::ShowLine() {
  unsigned line = confirmedOnce_ ? kTextAreYouSure : kTextTurnOff;
  if (rules::AnyAirSwitchTestingDisabled(shared_.image)) line = kTextTurnBackOn;
  if (rules::AirSwitchTestingLocked(shared_.image)) line = kTextLocked;
  setControlText(kAirSwitchLine, kit::Tr(texts(), line));
}

// With testing on and unlocked, the first Yes only sets confirmedOnce_ and changes the line from
// text 419 to 420, leaving the dialog open; the second asks for testing off and closes. Turning
// testing back on takes one press.
void AirSwitchQuestionDialog::onYes() {
  if (rules::AirSwitchTestingLocked(shared_.image)) {
    // Under the lock, Yes merely closes the notice and changes nothing.
    accept();
  } else if (rules::AnyAirSwitchTestingDisabled(shared_.image)) {
    rules::SetAirSwitchTestingDisabled(shared_, false);
    accept();
  } else if (!confirmedOnce_) {
    confirmedOnce_ = true;
    ShowLine();
  } else {
    rules::SetAirSwitchTestingDisabled(shared_, true);
    accept();
  }
}

// Opened by number as well (the pictures of the panel's dialogs draw every one); the dialog
// that asks it builds its own.
kit::DialogMaker MakeAirSwitchQuestion;
std::unique_ptr<platform::CeDialog> MakeAirSwitchQuestion(QWidget* owner,
                                                          kit::PanelContext& context) {
  return std::make_unique<AirSwitchQuestionDialog>(owner, context.shared, context.texts);
}

}  // namespace kelvor::service
