/*
 * Routes the three button ids given at construction to the hooks that a particular question
 * overrides.
 */
#include "panel/kit/question_dialog.h"

#include "panel/kit/dialog_texts.h"

namespace kelvor::kit {

QuestionDialog::QuestionDialog(const platform::DialogTemplate& dialogTemplate,
                               QuestionButtons buttons, QWidget* owner,
                               language::LanguageTexts& texts)
    : platform::CeDialog(dialogTemplate, owner, TemplateTexts(texts)),
      buttons_(buttons),
      texts_(texts) {
  centreOverOwner();
}

void QuestionDialog::onCommand(int id) {
  if (id == buttons_.yes) onYes();
  if (id == buttons_.no) onNo();
  if (id == buttons_.cancel) onCancel();
  // No and CANCEL close after their hooks have run; Yes is not closed here, so that is left to
  // onYes or the base class.
  if (id == buttons_.no || id == buttons_.cancel) reject();
  platform::CeDialog::onCommand(id);
}

}  // namespace kelvor::kit
