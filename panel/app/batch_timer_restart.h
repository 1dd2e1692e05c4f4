#pragma once
// The restart offer of the batch timers: holding a timer's button in the batch drying window for
// two ticks of the 1 s timer asks whether to restart the timer at its setpoint; it asks again
// every second tick while the button stays down.

#include <array>
#include <cstdint>
#include <vector>

#include "panel/setpoints/batch_timers.h"

class QWidget;

namespace kelvor::setpoints {
class BatchDryingWindow;
}

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::app {

struct BatchRestartOffer {
  setpoints::BatchTimer timer;
  unsigned question;  // the text of the button that is held
  bool operator==(const BatchRestartOffer&) const = default;
};

// One tick of the hold counters (one per timer, 1 when released) from the buttons' pushed
// state; returns the questions due now, in timer order, with the counters already set back.
std::vector<BatchRestartOffer> CountBatchTimerHolds(const setpoints::BatchDryingWindow& window,
                                                    std::array<uint32_t, 4>& holdCounters);

// Asks the Yes/No question; Yes loads the setpoint into the timer's current value and raises
// the timer's restart request.
void AskBatchTimerRestart(QWidget* parent, kit::PanelContext& context,
                          const BatchRestartOffer& offer);

}  // namespace kelvor::app
