#pragma once

#include "panel/kit/question_dialog.h"

namespace kelvor::link {
struct LinkShared;
}

namespace kelvor::service {

inline constexpr int kAirSwitchYes = 1462;
inline constexpr int kAirSwitchNo = 1463;
inline constexpr int kAirSwitchCancel = 1464;
inline constexpr int kAirSwitchLine = 1465;

// Switches the air switch testing of the fitted fan/heaters off (two Yes presses) or back on
// (one).
class AirSwitchQuestionDialog : public kit::QuestionDialog {
 public:
  AirSwitchQuestionDialog(QWidget* owner, link::LinkShared& shared, language::LanguageTexts& texts);

 protected:
  void onYes() override;

 private:
  void ShowLine();

  link::LinkShared& shared_;
  bool confirmedOnce_ = false;
};

}  // namespace kelvor::service
