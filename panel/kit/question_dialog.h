#pragma once
// The form of the small yes/no questions: Yes, No and CANCEL and one or two lines. Yes does
// the question's action; No and CANCEL close, after what a question gives them to do.

#include <QString>

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}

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
  QString text(unsigned number) const;

 private:
  QuestionButtons buttons_;
  language::LanguageTexts& texts_;
};

// Controls of the small setup questions (220 x 80): the question across the top, the three
// buttons below it.
#define KELVOR_SMALL_QUESTION_CONTROLS(question, yes, no, cancel)                \
  {                                                                              \
    {question, platform::ControlKind::kCentredText, "", 10, 10, 200, 30},        \
        {yes, platform::ControlKind::kPushButton, "Yes", 10, 50, 60, 20},        \
        {no, platform::ControlKind::kPushButton, "No", 80, 50, 60, 20},          \
        {cancel, platform::ControlKind::kPushButton, "CANCEL", 150, 50, 60, 20}, \
  }

}  // namespace kelvor::kit
