#pragma once
// The three window timers of the panel and their work, in the order the panel does it: 175 ms
// (button layout, status bar, blink phase, poll signal, delayed redraw), 1 s (housekeeping) and
// 100 ms (warning window, dryer picture animation, held buttons).

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "panel/kit/hold_to_repeat.h"
#include "panel/kit/panel_context.h"

namespace kelvor::app {

class MainWindow;

class PanelTicks : public QObject {
  Q_OBJECT
 public:
  PanelTicks(MainWindow& main, kit::PanelContext context);

  // Start-up step 7: ids 36865 every 175 ms, 36866 every second, 36894 every 100 ms.
  void Start();

  // The work of each timer (the timers call these; tests and panel-shot call them directly).
  void Tick175();
  void Tick1s();
  void Tick100();

  kit::HoldToRepeat& holdToRepeat() { return holdToRepeat_; }

 private:
  void OfferBatchTimerRestarts();
  void AnnounceAutoStartFinished();

  MainWindow& main_;
  kit::PanelContext context_;
  kit::HoldToRepeat holdToRepeat_;
  QTimer timer175_, timer1s_, timer100_;
  // The auto-start state byte as the 175 ms tick last saw it; its change lays the buttons out.
  std::optional<uint8_t> layoutAutoStartState_;
  // A batch timer restart question is waiting for its answer: no other is asked meanwhile.
  bool batchRestartAsking_ = false;
  // The end-of-auto-start message has been shown in this run.
  bool autoStartFinishedShown_ = false;
};

}  // namespace kelvor::app
