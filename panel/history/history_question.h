#pragma once
// The form of the shutdown history's three yes/no questions (clear, export, no USB drive): Yes,
// No and CANCEL and one line, their texts from the language. Yes accepts, No and CANCEL reject;
// the history window, which asked, does what Yes stands for once the question has closed, so
// one question never opens over another.

#include "panel/kit/question_dialog.h"

namespace kelvor::dialogs {

struct HistoryQuestionForm {
  const platform::DialogTemplate& dialogTemplate;
  int yes, no, cancel, line;       // control ids
  unsigned captionText, lineText;  // text numbers
};

class HistoryQuestionDialog : public kit::QuestionDialog {
  Q_OBJECT
 public:
  HistoryQuestionDialog(const HistoryQuestionForm& form, QWidget* owner,
                        language::LanguageTexts& texts);

 protected:
  void onYes() override { accept(); }
};

// Controls of a question of this size: the line across the top, the three buttons below it.
#define KELVOR_HISTORY_QUESTION_CONTROLS(cx, yes, no, cancel, line)                        \
  {                                                                                        \
    {line, platform::ControlKind::kCentredText, "", 7, 12, (cx)-14, 24},                   \
        {yes, platform::ControlKind::kPushButton, "Yes", (cx) / 2 - 105, 48, 60, 22},      \
        {no, platform::ControlKind::kPushButton, "No", (cx) / 2 - 30, 48, 60, 22},         \
        {cancel, platform::ControlKind::kPushButton, "CANCEL", (cx) / 2 + 45, 48, 60, 22}, \
  }

}  // namespace kelvor::dialogs
