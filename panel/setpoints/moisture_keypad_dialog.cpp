/*
 * Lets the user type a moisture value with on-screen digit buttons. Each digit or DELETE changes
 * the entry, which is then written to the keypad's own line and passed to the callback, so the
 * opener can mirror it. Nothing is sent from here: after the dialog closes, the opener asks
 * whether a typed value was accepted and reads it from the entry. The keypad must therefore
 * outlive its own closing until that has been read.
 */
#include "panel/setpoints/moisture_keypad_dialog.h"

#include <QLineEdit>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/keypad_drawing.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/setpoints/moisture_setpoint.h"

namespace kelvor::setpoints {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 144;
constexpr unsigned kTextDelete = 141;
constexpr unsigned kTextAccept = 4;

constexpr int kDelete = 1167;
constexpr int kAccept = 1168;
constexpr int kEntryLine = 1169;
// Control id of each digit, 0 to 9.
constexpr int kDigitIds[10] = {1166, 1163, 1164, 1165, 1160, 1161, 1162, 1157, 1158, 1159};

// The entry line on top keeps what is typed in sight: the keypad covers the dialog that
// opened it.
constexpr platform::ControlTemplate kControls[] = {
    {kEntryLine, ControlKind::kReadOnlyEdit, "", 6, 5, 169, 22},
    {1157, ControlKind::kPushButton, "7", 6, 32, 53, 27},
    {1158, ControlKind::kPushButton, "8", 64, 32, 53, 27},
    {1159, ControlKind::kPushButton, "9", 122, 32, 53, 27},
    {1160, ControlKind::kPushButton, "4", 6, 63, 53, 27},
    {1161, ControlKind::kPushButton, "5", 64, 63, 53, 27},
    {1162, ControlKind::kPushButton, "6", 122, 63, 53, 27},
    {1163, ControlKind::kPushButton, "1", 6, 94, 53, 27},
    {1164, ControlKind::kPushButton, "2", 64, 94, 53, 27},
    {1165, ControlKind::kPushButton, "3", 122, 94, 53, 27},
    {1166, ControlKind::kPushButton, "0", 6, 125, 53, 27},
    {kDelete, ControlKind::kPushButton, "DELETE", 64, 125, 53, 27, kTextDelete},
    {kAccept, ControlKind::kPushButton, "ACCEPT", 122, 125, 53, 27, kTextAccept},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kMoistureKeypad,
                                             181,
                                             156,
                                             "MODIFY M/C SETPOINT",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

}  // namespace

// Whole percent is padded to two digits: 155 gives "15.5 %" and 5 gives "00.5 %".
QString TypedMoistureText(int tenths) {
  return QString::asprintf("%02d.%01d %%", tenths / 10, tenths % 10);
}

MoistureKeypadDialog::MoistureKeypadDialog(QWidget* owner, kit::PanelContext& context,
                                           int startTenths, std::function<void(int)> shown)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(context.texts)),
      shown_(std::move(shown)) {
  // Only the value is preset here, not the typed mark. ACCEPT without a key press then leaves
  // acceptedTyped() false, and the opener does not send the old value again.
  entry_.tenths = startTenths;
  // The cast gives null if the control is not a line edit; the styling and the first text are then
  // skipped.
  if (auto* line = qobject_cast<QLineEdit*>(control(kEntryLine))) {
    line->setAlignment(Qt::AlignCenter);
    line->setFocusPolicy(Qt::NoFocus);
    QFont f = line->font();
    f.setPixelSize(26);
    f.setBold(true);
    line->setFont(f);
    line->setText(TypedMoistureText(startTenths));
  }
  for (int id : kDigitIds) kit::UseDigitFont(control(id));
  centreOverOwner();
  kit::KeepOnPanelScreen(*this);
}

void MoistureKeypadDialog::ShowEntry() {
  setControlText(kEntryLine, TypedMoistureText(entry_.tenths));
  // The callback is optional, and calling an empty std::function would throw.
  if (shown_) shown_(entry_.tenths);
}

void MoistureKeypadDialog::onCommand(int id) {
  for (int d = 0; d < 10; ++d) {
    // The position in the table is the digit, since the ids follow the key layout and not the
    // numbers: id 1163 sits at index 1 and enters 1, id 1157 at index 7 enters 7.
    if (id == kDigitIds[d]) {
      entry_.Digit(d);
      ShowEntry();
    }
  }
  if (id == kDelete) {
    entry_.Delete();
    ShowEntry();
  }
  if (id == kAccept) {
    // Set only on this path, so closing the keypad in another way leaves the entry unaccepted even
    // after typing.
    accepted_ = true;
    accept();
  }
  platform::CeDialog::onCommand(id);
}

// DialogMaker is a function type, so this declares the function defined below and ties it to that
// signature.
kit::DialogMaker MakeMoistureKeypadDialog;
// The keypad on its own (for looking at it); opened by the moisture setpoint dialog otherwise.
std::unique_ptr<platform::CeDialog> MakeMoistureKeypadDialog(QWidget* owner,
                                                             kit::PanelContext& context) {
  // No callback is passed, so typing shows only in the keypad's own line.
  return std::make_unique<MoistureKeypadDialog>(
      owner, context, CurrentMoistureTenths(context.shared, MoistureEntryMode::kMoistureSetpoint));
}

}  // namespace kelvor::setpoints
