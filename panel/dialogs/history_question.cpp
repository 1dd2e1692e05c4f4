/*
 * Fills a yes/no question from the form it is given and turns the pressed button into the dialog's
 * result, leaving the action to the caller.
 */
#include "panel/dialogs/history_question.h"

#include "panel/language/language_texts.h"

namespace kelvor::dialogs {
namespace {

constexpr unsigned kTextYes = 134;
constexpr unsigned kTextNo = 135;
constexpr unsigned kTextCancel = 10;

}  // namespace

// The form is kept by reference for onCommand, so it must outlive the dialog; the texts are needed
// only here.
HistoryQuestionDialog::HistoryQuestionDialog(const HistoryQuestionForm& form, QWidget* owner,
                                             language::LanguageTexts& texts)
    : platform::CeDialog(form.dialogTemplate, owner), form_(form) {
  // The texts cannot change while the question is up: set once, not on every paint.
  auto text = [&](unsigned number) { return QString::fromStdU16String(texts.Text(number)); };
  setCaption(text(form.captionText));
  setControlText(form.line, text(form.lineText));
  setControlText(form.yes, text(kTextYes));
  setControlText(form.no, text(kTextNo));
  setControlText(form.cancel, text(kTextCancel));
  centreOverOwner();
}

// No and CANCEL give the same result, so the caller cannot tell them apart.
void HistoryQuestionDialog::onCommand(int id) {
  if (id == form_.yes) {
    accept();
  } else if (id == form_.no || id == form_.cancel) {
    reject();
  }
  platform::CeDialog::onCommand(id);
}

}  // namespace kelvor::dialogs
