/*
 * Labels the three buttons and closes the dialog on No or CANCEL. Yes goes to the derived class
 * through onYes, which carries out the action and is the place to close the dialog.
 */
#include "panel/dialogs/question_dialog.h"

#include "panel/language/language_texts.h"

namespace kelvor::dialogs {
namespace {
constexpr unsigned kTextYes = 134;
constexpr unsigned kTextNo = 135;
constexpr unsigned kTextCancel = 10;
}  // namespace

QuestionDialog::QuestionDialog(const platform::DialogTemplate& dialogTemplate,
                               QuestionButtons buttons, QWidget* owner,
                               language::LanguageTexts& texts)
    : platform::CeDialog(dialogTemplate, owner), buttons_(buttons), texts_(texts) {
  // Only the button texts are set here; a derived class adds its caption and lines in its own
  // constructor.
  setControlText(buttons_.yes, text(kTextYes));
  setControlText(buttons_.no, text(kTextNo));
  setControlText(buttons_.cancel, text(kTextCancel));
  centreOverOwner();
}

QString QuestionDialog::text(unsigned number) const {
  return QString::fromStdU16String(texts_.Text(number));
}

void QuestionDialog::onCommand(int id) {
  if (id == buttons_.yes) onYes();
  if (id == buttons_.no || id == buttons_.cancel) reject();
  platform::CeDialog::onCommand(id);
}

}  // namespace kelvor::dialogs
