/*
 * Shows the current moisture value and opens the keypad to change it. While the keypad is up, the
 * value box follows the typing; otherwise it follows the status updates. An accepted entry goes
 * through the limit check, which raises the request, and the box is then filled again from the
 * shared state. The mode given at construction decides which setting is read and written
 * throughout.
 */
#include "panel/setpoints/moisture_setpoint_dialog.h"

#include <QLineEdit>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/keypad_drawing.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/setpoints/moisture_keypad_dialog.h"

namespace kelvor::setpoints {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 143;
constexpr unsigned kTextModify = 144;
constexpr unsigned kTextExit = 145;

constexpr int kExit = 1045;
constexpr int kModify = 1157;
constexpr int kValueBox = 1146;

constexpr platform::ControlTemplate kControls[] = {
    {kValueBox, ControlKind::kReadOnlyEdit, "", 12, 8, 101, 26},
    {kModify, ControlKind::kPushButton, "MODIFY SETPOINT", 12, 42, 101, 28, kTextModify},
    {kExit, ControlKind::kPushButton, "EXIT", 12, 78, 101, 28, kTextExit},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kMoistureSetpoint,
                                             125,
                                             113,
                                             " MOISTURE SETPOINT - 26",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// The dialog stands 200 pixels right of the centre of its owner, inside the panel's screen.
constexpr int kShiftRight = 200;

}  // namespace

MoistureSetpointDialog::MoistureSetpointDialog(QWidget* owner, kit::PanelContext& context,
                                               MoistureEntryMode mode)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)),
      context_(context),
      mode_(mode) {
  if (auto* box = qobject_cast<QLineEdit*>(control(kValueBox))) {
    box->setAlignment(Qt::AlignCenter);
    box->setFocusPolicy(Qt::NoFocus);
    QFont f = box->font();
    f.setPixelSize(24);
    f.setBold(true);
    box->setFont(f);
  }
  ShowCurrentValue();
  centreOverOwner(kShiftRight, 0);
  kit::KeepOnPanelScreen(*this);
}

void MoistureSetpointDialog::ShowCurrentValue() {
  const int tenths = CurrentMoistureTenths(context_.shared, mode_);
  // Whole percent is not padded here, unlike the typed text: 55 shows as "5.5 %", while the keypad
  // writes "05.5 %".
  setControlText(kValueBox, QString::asprintf("%d.%01d %%", tenths / 10, tenths % 10));
}

void MoistureSetpointDialog::statusChanged() {
  // A status update during typing would otherwise overwrite the digits mirrored in the box.
  if (!keypadOpen_) ShowCurrentValue();
}

void MoistureSetpointDialog::ModifySetpoint() {
  // Must be set before exec(), which handles events until the keypad closes, so status updates can
  // arrive in the meantime. The callback may capture this because the keypad is a local that ends
  // with this call.
  keypadOpen_ = true;
  MoistureKeypadDialog keypad(
      this, context_, CurrentMoistureTenths(context_.shared, mode_),
      [this](int tenths) { setControlText(kValueBox, TypedMoistureText(tenths)); });
  keypad.exec();
  keypadOpen_ = false;
  // Leaving the keypad without ACCEPT, or accepting without a key press, sends nothing.
  if (keypad.acceptedTyped()) AcceptMoisture(this, context_.shared, mode_, keypad.entry().tenths);
  // Runs after every outcome, so a cancelled or refused entry does not stay in the box.
  ShowCurrentValue();
}

void MoistureSetpointDialog::onCommand(int id) {
  if (id == kModify) ModifySetpoint();
  // EXIT only closes the dialog; any change was already requested when the keypad was accepted.
  if (id == kExit) accept();
  platform::CeDialog::onCommand(id);
}

kit::DialogMaker MakeMoistureSetpointDialog;
std::unique_ptr<platform::CeDialog> MakeMoistureSetpointDialog(QWidget* owner,
                                                               kit::PanelContext& context) {
  // Dialogs made this way edit the moisture setpoint; the auto-start mode has to be passed to the
  // constructor directly.
  return std::make_unique<MoistureSetpointDialog>(owner, context,
                                                  MoistureEntryMode::kMoistureSetpoint);
}

}  // namespace kelvor::setpoints
