#pragma once
// The form of the shutdown history's three yes/no questions (clear, export, no USB drive): Yes,
// No and CANCEL and one line, their texts from the language. Yes accepts, No and CANCEL reject;
// the history window, which asked, does what Yes stands for once the question has closed, so
// one question never opens over another.

#include "panel/kit/question_dialog.h"

namespace kelvor::history_window {

struct HistoryQuestionForm {
  const platform::DialogTemplate& dialogTemplate;
  int yes, no, cancel;  // control ids
};

class HistoryQuestionDialog : public kit::QuestionDialog {
  Q_OBJECT
 public:
  HistoryQuestionDialog(const HistoryQuestionForm& form, QWidget* owner,
                        language::LanguageTexts& texts);

 protected:
  void onYes() override { accept(); }
};

// Controls of a question of this size: the line across the top (text number lineText), the
// three buttons below it.
// clang-format off
#define KELVOR_HISTORY_QUESTION_CONTROLS(cx, yes, no, cancel, line, lineText)                     \
  {                                                                                               \
    {line, platform::ControlKind::kCentredText, "", 7, 12, (cx)-14, 24, lineText},                \
    {yes, platform::ControlKind::kPushButton, "Yes", (cx) / 2 - 105, 48, 60, 22, kit::kTextYes},  \
    {no, platform::ControlKind::kPushButton, "No", (cx) / 2 - 30, 48, 60, 22, kit::kTextNo},      \
    {cancel, platform::ControlKind::kPushButton, "CANCEL", (cx) / 2 + 45, 48, 60, 22,             \
     kit::kTextCancel},                                                                           \
  }
// clang-format on

}  // namespace kelvor::history_window
