#include "panel/kit/question_dialog.h"

#include "panel/kit/dialog_texts.h"

namespace kelvor::kit {

QuestionDialog::QuestionDialog(const platform::DialogTemplate& dialogTemplate,
                               QuestionButtons buttons, QWidget* owner,
                               language::LanguageTexts& texts)
    : platform::CeDialog(dialogTemplate, owner), buttons_(buttons), texts_(texts) {
  setControlText(buttons_.yes, text(kTextYes));
  setControlText(buttons_.no, text(kTextNo));
  setControlText(buttons_.cancel, text(kTextCancel));
  centreOverOwner();
}

QString QuestionDialog::text(unsigned number) const {
  return Tr(texts_, number);
}

void QuestionDialog::onCommand(int id) {
  if (id == buttons_.yes) onYes();
  if (id == buttons_.no) onNo();
  if (id == buttons_.cancel) onCancel();
  if (id == buttons_.no || id == buttons_.cancel) reject();
  platform::CeDialog::onCommand(id);
}

}  // namespace kelvor::kit
