#pragma once
// TIMER_SELECT_WINDOW: four panels of timers (load startup delay, out-of-grain timer with the
// previous load's timer, fan delay and cool-down, unload cleanout delay), each a button that
// opens the timer keypad, the value in minutes and seconds and an explanation.

#include <array>

#include "panel/setpoints/full_screen_window.h"

namespace kelvor::platform {
class BitmapButton;
}
namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setpoints {

class SetpointPanel;

enum TimerItem : int {
  kLoadStartupDelay,
  kOutOfGrainTimer,
  kFanDelay,
  kCoolDownTimer,
  kUnloadCleanoutDelay,
  kTimerItemCount
};

class TimerSelectWindow : public FullScreenWindow {
  Q_OBJECT
 public:
  TimerSelectWindow(QWidget* parent, const main_screen::WindowPlace& place,
                    kit::PanelContext& context);

  void Refresh() override;
  platform::BitmapButton* button(TimerItem item) const { return buttons_[item]; }
  void Press(TimerItem item);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void PaintPanel(int panel, QPainter& painter);

  std::array<SetpointPanel*, 4> panels_{};
  std::array<platform::BitmapButton*, kTimerItemCount> buttons_{};
};

}  // namespace kelvor::setpoints
