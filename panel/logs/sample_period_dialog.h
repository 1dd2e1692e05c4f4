#pragma once

#include <array>

#include "panel/kit/panel_context.h"
#include "platform/widgets/ce_dialog.h"

class QRadioButton;

namespace kelvor::logs {

inline constexpr int kSamplePeriodButtons[4] = {1011, 1012, 1013, 1014};  // 1, 5, 10, 15 min
inline constexpr int kSamplePeriodAccept = 1019;
inline constexpr int kSamplePeriodClearTable = 1020;
inline constexpr uint8_t kSamplePeriods[4] = {1, 5, 10, 15};
inline constexpr uint8_t kFallbackSamplePeriod = 5;

// "Select Data Log Sample Time": minutes between two short-term records. A choice applies at
// once; ACCEPT / EXIT stores it and has the next active tick write a record; CLEAR TABLE asks
// the clear-table question instead.
class SamplePeriodDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  SamplePeriodDialog(QWidget* owner, kit::PanelContext context);

  int markedChoice() const;  // index into kSamplePeriods, -1: none

 protected:
  void onCommand(int id) override;

 private:
  void Mark(int choice);

  kit::PanelContext context_;
  QWidget* owner_;
  std::array<QRadioButton*, 4> indicators_{};
};

}  // namespace kelvor::logs
