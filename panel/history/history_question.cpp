#include "panel/history/history_question.h"

namespace kelvor::dialogs {

HistoryQuestionDialog::HistoryQuestionDialog(const HistoryQuestionForm& form, QWidget* owner,
                                             language::LanguageTexts& texts)
    : kit::QuestionDialog(form.dialogTemplate, {form.yes, form.no, form.cancel}, owner, texts) {
  // The texts cannot change while the question is up: set once, not on every paint.
  setCaption(text(form.captionText));
  setControlText(form.line, text(form.lineText));
}

}  // namespace kelvor::dialogs
