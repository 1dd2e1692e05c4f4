#include "panel/app/panel_ticks.h"

#include <QGuiApplication>

#include "panel/app/batch_timer_restart.h"
#include "panel/app/dialog_registry.h"
#include "panel/app/main_window.h"
#include "panel/kit/menu_window.h"
#include "panel/logs/graph_window.h"
#include "panel/logs/size_warning.h"
#include "panel/logs/status_chart_window.h"
#include "panel/main_screen/dryer_picture_window.h"
#include "panel/main_screen/status_window.h"
#include "panel/main_screen/warning_help_dialog.h"
#include "panel/main_screen/warning_window.h"
#include "panel/model/history/history_writer.h"
#include "panel/model/language/help_text_reflow.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/controller_link.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/model/logging/data_logger.h"
#include "panel/setpoints/batch_drying_window.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/ce_window.h"
#include "platform/widgets/message_box.h"

namespace kelvor::app {
namespace {

namespace status = link::status;

constexpr size_t kHelpTextLimit = 1999;

// The open dialogs whose rows ask for this refresh take their step.
void RefreshOpenDialogs(kit::RefreshCadence cadence, const link::StatusDerived& derived) {
  for (const kit::DialogEntry& entry : DialogTable()) {
    const kit::DialogRefresh& refresh = entry.refresh;
    if (refresh.cadence != cadence) continue;
    if (refresh.flag && !(derived.*refresh.flag).load(std::memory_order_relaxed)) continue;
    if (platform::CeDialog* dialog = platform::CeDialog::OpenDialog(entry.resource)) {
      refresh.step(*dialog);
    }
  }
}

}  // namespace

PanelTicks::PanelTicks(MainWindow& main, kit::PanelContext context)
    : QObject(&main), main_(main), context_(context) {}

void PanelTicks::Start() {
  connect(&timer175_, &QTimer::timeout, this, &PanelTicks::Tick175);
  connect(&timer1s_, &QTimer::timeout, this, &PanelTicks::Tick1s);
  connect(&timer100_, &QTimer::timeout, this, &PanelTicks::Tick100);
  timer175_.start(175);
  timer1s_.start(1000);
  timer100_.start(100);
}

void PanelTicks::Tick175() {
  kit::PanelState& state = context_.state;
  const link::StatusView dryer(context_.shared.image);
  const uint8_t autoStart = dryer.AutoStartState();
  if (!layoutAutoStartState_) {
    layoutAutoStartState_ = autoStart;
  } else if (autoStart != *layoutAutoStartState_) {
    layoutAutoStartState_ = autoStart;
    main_.ApplyButtonLayout();
  }

  if (state.blink.Step()) {
    if (dryer.WarningPresent()) {
      main_.window(kit::PanelWindow::kWarning)->update();
    }
  }
  // About six times a second the status bar looks at its message, so its timers count and its
  // alarms blink; it repaints when the message or its blink state changed. (It looks after the
  // blink step, as the repaint it stands for would only run after this tick.)
  if (auto* bar = main_.windowAs<main_screen::StatusWindow>(kit::PanelWindow::kRightStatusBar)) {
    bar->Refresh();
  }

  context_.link.CountTick();

  if (state.delayedRedraw.Step()) {
    main_.window(kit::PanelWindow::kLineGraph)->update();
    main_.window(kit::PanelWindow::kCustomView)->update();
  }
}

void PanelTicks::Tick1s() {
  link::LinkShared& shared = context_.shared;
  // 1. The panel's clock goes to the dryer once a second.
  link::RaisePanelClockRequest(shared, context_.clock.Now());
  // 2. The hold-off against recording the same shutdown twice runs down.
  shared.shutdowns.LowerHoldOff();
  // 3. The link-alive counter runs down while no valid status frame arrives.
  shared.link.LowerLinkAlive();

  // 4. The data logs; their size warning is asked once this tick has returned.
  const logging::LoggerTickResult logs = context_.logger.Tick(shared.image, context_.clock);
  if (logs.askSizeWarning) {
    QTimer::singleShot(0, this, [this] {
      if (logging::AskDataLogSizeWarning(&main_)) main_.OpenDialog(link::DialogId::kDataLogger);
    });
  }
  if (logs.repaintStatusChart) {
    if (auto* chart = main_.windowAs<logs::StatusChartWindow>(kit::PanelWindow::kAverageValues)) {
      chart->RefreshAfterTick();
    }
  }
  if (logs.repaintGraphPlot) {
    if (auto* graph = main_.windowAs<logs::GraphWindow>(kit::PanelWindow::kGraph)) graph->Refresh();
  }
  if (logs.repaintDataLoggerDialog) {
    RefreshOpenDialogs(kit::RefreshCadence::kAfterLogRecord, shared.derived);
  }
  // 5. The status chart's countdown.
  context_.logger.LowerStatusChartCountdown();

  // 6. The setup menus' buttons by the dryer's options.
  for (const kit::PanelWindow window :
       {kit::PanelWindow::kExtendedSetupSelection, kit::PanelWindow::kSetupSelection}) {
    if (auto* menu = main_.windowAs<kit::MenuWindow>(window)) menu->AdaptToDryer();
  }

  // 7. The open dialog's step of each second (the system information's live figures, the
  // history window's held EXIT counting towards the hidden clear).
  RefreshOpenDialogs(kit::RefreshCadence::kEverySecond, shared.derived);

  // 8. A batch timer button held down offers to restart its timer: asked once this tick has
  // returned, one question at a time, the hold counters already set back.
  OfferBatchTimerRestarts();

  // 9. The end of auto-start.
  AnnounceAutoStartFinished();
}

void PanelTicks::OfferBatchTimerRestarts() {
  auto* batch = main_.windowAs<setpoints::BatchDryingWindow>(kit::PanelWindow::kBatchDrying);
  if (!batch || !batch->isVisible() || batchRestartAsking_) return;
  std::vector<BatchRestartOffer> offers = CountBatchTimerHolds(*batch, batch->holdCounters());
  if (offers.empty()) return;
  batchRestartAsking_ = true;
  QTimer::singleShot(0, this, [this, batch, offers = std::move(offers)] {
    for (const BatchRestartOffer& offer : offers) AskBatchTimerRestart(batch, context_, offer);
    batchRestartAsking_ = false;
    // The pointer's release went to the box, never to the button pressed before it: the button
    // is let up unless the pointer is still held down.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) batch->LetUpButtons();
  });
}

void PanelTicks::AnnounceAutoStartFinished() {
  const bool finished = link::StatusView(context_.shared.image).AutoStartFinished();
  if (!finished || autoStartFinishedShown_) return;
  // Marked before the box is shown: ticks go on while the operator reads it.
  autoStartFinishedShown_ = true;
  const bool celsius = context_.shared.derived.siUnits.load(std::memory_order_relaxed);
  char16_t text[kHelpTextLimit + 2] = {};
  context_.texts.ReadHelpText(
      celsius ? "AutoStartFinishedMessageC.txt" : "AutoStartFinishedMessageF.txt", text,
      kHelpTextLimit);
  const QString message = QString::fromStdU16String(language::ReflowHelpText(text));
  // The box runs its own loop; the tick that found the end returns first.
  QTimer::singleShot(0, this, [this, message] {
    if (platform::ShowMessageBox(&main_, message, "Auto-Start Finished...",
                                 platform::BoxButtons::kOk) == platform::BoxAnswer::kOk) {
      // Queued for the history's writer: the window thread never waits on the storage.
      context_.historyWriter.RecordAutoStartAccepted();
    }
  });
}

void PanelTicks::Tick100() {
  // 1. The warning window shows while the dryer reports a warning or the link is lost.
  link::LinkShared& shared = context_.shared;
  const bool warning = link::StatusView(shared.image).WarningPresent();
  const bool lost = shared.link.Lost();
  auto* w = main_.windowAs<main_screen::WarningWindow>(kit::PanelWindow::kWarning);
  w->ShowLinkState(lost);
  auto* help = static_cast<main_screen::WarningHelpDialog*>(
      platform::CeDialog::OpenDialog(link::DialogId::kWarningHelp));
  if (!warning && !lost) {
    w->hide();
    // The warning has cleared: its help goes too, unless the shutdown history opened it.
    if (help && !context_.state.helpOpenedByHistory) {
      help->sendCommand(main_screen::kWarningHelpClose);
      help = nullptr;
    }
  } else if (!w->isVisible()) {
    main_.ShowWindow(kit::PanelWindow::kWarning);
  }
  // The rear-discharge help steps through its pictures.
  if (help) help->StepPictureFrame();
  // While the link is lost the link thread is asked for reconnect requests, whether or not the
  // warning window can be seen (a full-screen window may cover it); it sends one at most every
  // ten cycles.
  if (lost) shared.link.reconnectFlag.store(1, std::memory_order_release);
  // 2. Every third tick the cable marker of the connection-lost view steps.
  w->CountCableMarkerTick();

  // 3. The dryer picture's moving parts take their next frames.
  if (auto* picture =
          main_.windowAs<main_screen::DryerPictureWindow>(kit::PanelWindow::kDryerPicture)) {
    picture->Animate();
  }

  // 4. Held step buttons of the calibration and speed dialogs repeat.
  holdToRepeat_.Tick();
  // An open dialog whose flag the status decoding raised (the meter roll setup changed) looks
  // at the dryer again.
  RefreshOpenDialogs(kit::RefreshCadence::kOnDerivedFlag, shared.derived);
}

}  // namespace kelvor::app
