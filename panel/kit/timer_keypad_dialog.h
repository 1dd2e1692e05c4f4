#pragma once

#include "panel/kit/keypad_entry.h"
#include "panel/kit/keypads.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {

// Dialog 165: two digit pads, the left for the first part of a time (minutes or hours), the
// right for the second (seconds or minutes), and the default and limits beside the entry.
class TimerKeypadDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  TimerKeypadDialog(QWidget* owner, kit::PanelContext& context, TimerKeypadRequest& request);

  const TimerEntry& entry() const { return entry_; }

 protected:
  void onCommand(int id) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  kit::PanelContext& context_;
  TimerKeypadRequest& request_;
  TimerEntry entry_;
};

}  // namespace kelvor::kit
