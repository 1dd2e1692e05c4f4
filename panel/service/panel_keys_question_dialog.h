#pragma once

#include "panel/kit/question_dialog.h"

namespace kelvor::link {
struct LinkShared;
}

namespace kelvor::service {

inline constexpr int kPanelKeysYes = 1453;
inline constexpr int kPanelKeysNo = 1454;
inline constexpr int kPanelKeysCancel = 1455;

// Whether the screen (flag set) or the knob (clear) sets the metering roll speeds.
class PanelKeysQuestionDialog : public kit::QuestionDialog {
 public:
  PanelKeysQuestionDialog(QWidget* owner, link::LinkShared& shared, language::LanguageTexts& texts);

 protected:
  void onYes() override;

 private:
  link::LinkShared& shared_;
};

}  // namespace kelvor::service
