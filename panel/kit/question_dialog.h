#pragma once
// The form of the small yes/no questions: Yes, No and CANCEL and one or two lines. Yes does
// the question's action; No and CANCEL close, after what a question gives them to do.

#include <QString>

#include "panel/kit/dialog_texts.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {

struct QuestionButtons {
  int yes, no, cancel;
};

class QuestionDialog : public platform::CeDialog {
 public:
  QuestionDialog(const platform::DialogTemplate& dialogTemplate, QuestionButtons buttons,
                 QWidget* owner, language::LanguageTexts& texts);

 protected:
  virtual void onYes() = 0;
  virtual void onNo() {}
  virtual void onCancel() {}
  void onCommand(int id) override;
  language::LanguageTexts& texts() const { return texts_; }

 private:
  QuestionButtons buttons_;
  language::LanguageTexts& texts_;
};

// Controls of the small setup questions (220 x 80): the question across the top (its text
// number, or platform::kNoText for one the dialog chooses), the three buttons below it.
// clang-format off
#define KELVOR_SMALL_QUESTION_CONTROLS(question, questionText, yes, no, cancel)                 \
  {                                                                                             \
    {question, platform::ControlKind::kCentredText, "", 10, 10, 200, 30, questionText},         \
    {yes, platform::ControlKind::kPushButton, "Yes", 10, 50, 60, 20, kit::kTextYes},            \
    {no, platform::ControlKind::kPushButton, "No", 80, 50, 60, 20, kit::kTextNo},               \
    {cancel, platform::ControlKind::kPushButton, "CANCEL", 150, 50, 60, 20, kit::kTextCancel},  \
  }
// clang-format on

}  // namespace kelvor::kit
