#pragma once

#include "panel/kit/question_dialog.h"

namespace kelvor::link {
struct LinkShared;
}

namespace kelvor::service {

inline constexpr int kSensorShutdownYes = 1458;
inline constexpr int kSensorShutdownNo = 1459;
inline constexpr int kSensorShutdownCancel = 1460;

// Suspends (or restores) the dryer's shutdown on a metering roll sensor failure.
class SensorShutdownQuestionDialog : public kit::QuestionDialog {
 public:
  SensorShutdownQuestionDialog(QWidget* owner, link::LinkShared& shared,
                               language::LanguageTexts& texts);

 protected:
  void onYes() override;

 private:
  bool suspended() const;

  link::LinkShared& shared_;
};

}  // namespace kelvor::service
