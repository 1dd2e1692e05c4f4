/*
 * Asks whether to suspend the sensor failure shutdown or, if it is already suspended, to restore
 * it. The state comes from the dryer's status image, both for the wording and for the action on
 * Yes. Yes does not write to that image: it raises a change request for a single option bit and
 * closes.
 */
#include "panel/service/sensor_shutdown_question_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"

namespace kelvor::service {
namespace {

using platform::ControlKind;

// Control numbers belong to one dialog at a time: 1457 is the first line here and the second line
// in the panel keys question.
constexpr int kLine1 = 1457, kLine2 = 1461;
constexpr unsigned kTextSuspendCaption = 411;
constexpr unsigned kTextRestoreCaption = 412;
constexpr unsigned kTextSuspendLine1 = 413;
constexpr unsigned kTextRestoreLine = 414;
constexpr unsigned kTextSuspendLine2 = 415;

constexpr platform::ControlTemplate kControls[] = {
    {kLine1, ControlKind::kCentredText, "", 8, 6, 276, 12},
    {kLine2, ControlKind::kCentredText, "", 8, 22, 276, 12},
    {kSensorShutdownYes, ControlKind::kPushButton, "Yes", 30, 52, 70, 22, kit::kTextYes},
    {kSensorShutdownNo, ControlKind::kPushButton, "No", 111, 52, 70, 22, kit::kTextNo},
    {kSensorShutdownCancel, ControlKind::kPushButton, "CANCEL", 192, 52, 70, 22, kit::kTextCancel},
};
constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kSensorShutdown, 292, 89, "Dialog", "System", 8, kControls};

}  // namespace

SensorShutdownQuestionDialog::SensorShutdownQuestionDialog(QWidget* owner, link::LinkShared& shared,
                                                           language::LanguageTexts& texts)
    : kit::QuestionDialog(kTemplate, {kSensorShutdownYes, kSensorShutdownNo, kSensorShutdownCancel},
                          owner, texts),
      shared_(shared) {
  // The caption and the lines offer the opposite of the present state. Restoring needs one line,
  // so the second is left blank then.
  setCaption(kit::Tr(texts, suspended() ? kTextRestoreCaption : kTextSuspendCaption));
  setControlText(kLine1, kit::Tr(texts, suspended() ? kTextRestoreLine : kTextSuspendLine1));
  setControlText(kLine2, suspended() ? QString() : kit::Tr(texts, kTextSuspendLine2));
}

// Nothing is stored in the dialog; each call looks at the image as it is at that moment.
bool SensorShutdownQuestionDialog::suspended() const {
  return link::StatusView(shared_.image).SensorShutdownSuspended();
}

void SensorShutdownQuestionDialog::onYes() {
  // The last two arguments are the bits to set and the bits to clear. Restoring passes 0 and the
  // suspended bit, suspending passes the bit and 0, so neither names any other option bit.
  if (suspended()) {
    link::RaiseSettingBits(shared_, link::ChangeRequest::kMeteringRollOptions, 0,
                           link::status::kSensorShutdownSuspended);
  } else {
    link::RaiseSettingBits(shared_, link::ChangeRequest::kMeteringRollOptions,
                           link::status::kSensorShutdownSuspended, 0);
  }
  // The dialog closes once the request is raised and does not wait for the status to show the new
  // state.
  accept();
}

// Opened by number as well (the pictures of the panel's dialogs draw every one); the dialog
// that asks it builds its own.
kit::DialogMaker MakeSensorShutdownQuestion;
std::unique_ptr<platform::CeDialog> MakeSensorShutdownQuestion(QWidget* owner,
                                                               kit::PanelContext& context) {
  return std::make_unique<SensorShutdownQuestionDialog>(owner, context.shared, context.texts);
}

}  // namespace kelvor::service
