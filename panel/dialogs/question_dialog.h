#pragma once
// The form of the small yes/no questions: Yes, No and CANCEL and one or two lines. No and
// CANCEL close; Yes does the question's action.

#include <QString>

#include "platform/widgets/ce_dialog.h"

namespace kelvor::language {
class LanguageTexts;
}

namespace kelvor::dialogs {

struct QuestionButtons {
  int yes, no, cancel;
};

class QuestionDialog : public platform::CeDialog {
 public:
  QuestionDialog(const platform::DialogTemplate& dialogTemplate, QuestionButtons buttons,
                 QWidget* owner, language::LanguageTexts& texts);

 protected:
  virtual void onYes() = 0;
  void onCommand(int id) override;
  QString text(unsigned number) const;

 private:
  QuestionButtons buttons_;
  language::LanguageTexts& texts_;
};

}  // namespace kelvor::dialogs
