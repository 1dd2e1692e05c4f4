// The work of the three timers of the main window, in the order the panel does it.
#include "panel/core/main_window.h"
#include "panel/core/warning_window.h"
#include "panel/language/language_texts.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "panel/link/change_requests.h"
#include "panel/link/controller_link.h"
#include "panel/link/link_shared.h"
#include "panel/link/status_offsets.h"
#include "platform/widgets/ce_window.h"

namespace kelvor::core {
namespace {

namespace status = link::status;

constexpr int kSystemInformationDialog = 440;
constexpr size_t kHelpTextLimit = 1999;

}  // namespace

void MainWindow::Tick175() {
  link::LinkShared& shared = context_.shared;
  const uint8_t autoStart = shared.image.Get(status::kAutoStartState);
  if (!state_.layoutStateRemembered) {
    state_.layoutStateRemembered = true;
    state_.layoutAutoStartState = autoStart;
  } else if (autoStart != state_.layoutAutoStartState) {
    state_.layoutAutoStartState = autoStart;
    ApplyButtonLayout();
  }

  // About six repaints a second keep the status bar's timers counting.
  window(PanelWindow::kRightStatusBar)->update();

  state_.blinkCounter = (state_.blinkCounter + 1) % 8;
  if (state_.blinkCounter == 0 || state_.blinkCounter == 3) {
    state_.blinkPhase = state_.blinkCounter == 3 ? 1 : 0;
    if (shared.image.Get(status::kWarningNodeId) != 0 || shared.image.Get(status::kWarningId) != 0) {
      window(PanelWindow::kWarning)->update();
    }
  }

  context_.link.CountTick();

  if (state_.delayedRedrawRequest) {
    if (state_.delayedRedrawCountdown > 0) --state_.delayedRedrawCountdown;
    if (state_.delayedRedrawCountdown == 0) {
      state_.delayedRedrawRequest = 0;
      state_.delayedRedrawCountdown = kDelayedRedrawTicks;
      window(PanelWindow::kLineGraph)->update();
      window(PanelWindow::kCustomView)->update();
    }
  }
}

void MainWindow::Tick1s() {
  link::LinkShared& shared = context_.shared;
  // 1. The panel's clock goes to the dryer once a second.
  link::RaisePanelClockRequest(shared, context_.clock.Now());
  // 2. The hold-off against recording the same shutdown twice runs down.
  shared.shutdowns.LowerHoldOff();
  // 3. The link-alive counter runs down while no valid status frame arrives.
  shared.link.LowerLinkAlive();

  // 4. Data logs, 5. the status chart's countdown, 6. the setup menus' buttons by the dryer's
  // options: they join here with their screens.

  // 7. The system information dialog shows live figures.
  if (auto* info = platform::CeDialog::OpenDialog(kSystemInformationDialog)) info->update();

  // 8. The history window's exit gesture, 9. the batch timer restart offers: with their screens.

  // 10. The end of auto-start.
  AnnounceAutoStartFinished();
}

void MainWindow::AnnounceAutoStartFinished() {
  const bool finished = context_.shared.image.Get(status::kAutoStartOptions) & 0x80;
  if (!finished || state_.autoStartFinishedShown) return;
  // Marked before the box is shown: ticks go on while the operator reads it.
  state_.autoStartFinishedShown = 1;
  const bool celsius = context_.shared.derived.siUnits.load(std::memory_order_relaxed);
  char16_t text[kHelpTextLimit + 2] = {};
  context_.texts.ReadHelpText(celsius ? "AutoStartFinishedMessageC.txt"
                                      : "AutoStartFinishedMessageF.txt",
                              text, kHelpTextLimit);
  const QString message = QString::fromStdU16String(text);
  // The box runs its own loop; the tick that found the end returns first.
  QTimer::singleShot(0, this, [this, message] {
    if (platform::ShowMessageBox(this, message, "Auto-Start Finished...",
                                 platform::BoxButtons::kOk) == platform::BoxAnswer::kOk) {
      // The accepted auto-start goes into the shutdown history once it exists.
      emit autoStartAccepted();
    }
  });
}

void MainWindow::Tick100() {
  // 1. The warning window shows while the dryer reports a warning or the link is lost.
  link::LinkShared& shared = context_.shared;
  const bool warning = shared.image.Get(status::kWarningNodeId) != 0 || shared.image.Get(status::kWarningId) != 0;
  const bool lost = shared.link.Lost();
  auto* w = static_cast<WarningWindow*>(window(PanelWindow::kWarning));
  w->ShowLinkState(lost);
  if (!warning && !lost) {
    w->hide();
  } else if (!w->isVisible()) {
    ShowWindow(PanelWindow::kWarning);
  }
  // While the link is lost the link thread is asked for reconnect requests, whether or not the
  // warning window can be seen (a full-screen window may cover it); it sends one at most every
  // ten cycles.
  if (lost) shared.link.reconnectFlag.store(1, std::memory_order_release);
  // 2. Every third tick the cable marker of the connection-lost view steps.
  if (++state_.tick100Count % 3 == 0) w->StepCableMarker();

  // 3. The dryer picture's animation comes with that window.

  // 4. Held step buttons of the calibration and speed dialogs repeat.
  holdToRepeat_.Tick();
}

void MainWindow::ApplyWindowRequests() {
  link::WindowRequests& requests = context_.shared.windows;
  const uint32_t layout = requests.TakeLayout();
  if (layout & link::kApplyScreenMode) ApplyScreenMode();
  // kArrangeBatchButtons: the batch drying window arranges its buttons once it has them.
  const uint32_t repaints = requests.TakeRepaints();
  struct Target {
    uint32_t bit;
    PanelWindow window;
  };
  static constexpr Target kTargets[] = {
      {link::kRepaintDryerPicture, PanelWindow::kDryerPicture},
      {link::kRepaintRightStatusBar, PanelWindow::kRightStatusBar},
      {link::kRepaintPlenum, PanelWindow::kCustomView},
      {link::kRepaintGrainMoisture, PanelWindow::kLineGraph},
      {link::kRepaintUnloadStatus, PanelWindow::kUnloadStatus},
      {link::kRepaintBatchDrying, PanelWindow::kBatchDrying},
      {link::kRepaintSetupWindow, PanelWindow::kSetupSelection},
      {link::kRepaintStatusChart, PanelWindow::kAverageValues},
      {link::kRepaintAutoStartConfig, PanelWindow::kAutoStartConfig},
      {link::kRepaintTimerWindow, PanelWindow::kTimerSelect},
      {link::kRepaintTempWindow, PanelWindow::kTempSelect},
  };
  for (const Target& t : kTargets) {
    if ((repaints & t.bit) && window(t.window)->isVisible()) window(t.window)->update();
  }
}

}  // namespace kelvor::core
