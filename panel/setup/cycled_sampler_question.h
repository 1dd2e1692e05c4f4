#pragma once

#include <optional>

#include "panel/kit/question_dialog.h"

namespace kelvor::setup {

inline constexpr int kCycledSamplerLine = 1436;
inline constexpr int kCycledSamplerYes = 1437;
inline constexpr int kCycledSamplerNo = 1438;
inline constexpr int kCycledSamplerCancel = 1439;

// Whether a cycled moisture sampler is fitted. The hardware setup acts on the answer: Yes
// enables the sampler, No disables it, CANCEL leaves it as it was (no answer).
class CycledSamplerQuestion : public kit::QuestionDialog {
 public:
  CycledSamplerQuestion(QWidget* owner, language::LanguageTexts& texts);

  std::optional<bool> answer() const { return answer_; }

 protected:
  void onYes() override;
  void onNo() override { answer_ = false; }

 private:
  std::optional<bool> answer_;
};

}  // namespace kelvor::setup
