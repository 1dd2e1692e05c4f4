/*
 * Unpacks a form into the template and the three button ids that the shared question dialog takes.
 */
#include "panel/history/history_question.h"

namespace kelvor::history_window {

HistoryQuestionDialog::HistoryQuestionDialog(const HistoryQuestionForm& form, QWidget* owner,
                                             language::LanguageTexts& texts)
    : kit::QuestionDialog(form.dialogTemplate, {form.yes, form.no, form.cancel}, owner, texts) {}

}  // namespace kelvor::history_window
