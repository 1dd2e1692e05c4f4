#include "panel/app/startup.h"

#include <QTimer>
#include <cstdio>

#include "common/status_stream/stream_reader.h"
#include "panel/app/dialog_registry.h"
#include "panel/app/main_window.h"
#include "panel/app/message_loop.h"
#include "panel/app/panel_ticks.h"
#include "panel/app/window_request_pump.h"
#include "panel/kit/language_problem_line.h"

namespace kelvor::app {

Panel::~Panel() {
  // The link thread stops first: it wakes the window thread and reads what the windows set, so
  // nothing it calls may go away while it runs.
  link.Stop();
  // Then the history writer, which stores what the link thread queued before it stopped.
  historyWriter.Stop();
  // The publisher last: both of them hand it what they see.
  publisher.Stop();
  main.reset();
}

std::unique_ptr<Panel> StartPanel(const platform::CeFileSystem& fs, platform::Clock& clock,
                                  const StartOptions& options) {
  auto panel = std::make_unique<Panel>(fs, clock);
  // The stored view settings come before the windows that they shape.
  if (!options.settingsFile.empty()) {
    panel->settingsKey = platform::RegistryKey(options.settingsFile);
    logging::LoadPanelSettings(panel->settingsKey, panel->settings);
  }
  panel->logger.SetSamplePeriodMinutes(panel->settings.samplePeriodMinutes);
  // The windows are created in the stored view; the dryer's bit 6 decides from its first report.
  panel->state.graphView = panel->settings.screenViewSelection;
  const kit::PanelContext context{panel->shared,
                                  panel->link,
                                  panel->texts,
                                  clock,
                                  panel->logger,
                                  panel->state,
                                  fs,
                                  panel->history,
                                  panel->historyWriter,
                                  panel->settings,
                                  panel->settingsKey,
                                  &FindDialog};
  panel->main = std::make_unique<MainWindow>(context);
  panel->requests = new WindowRequestPump(*panel->main, panel->shared.windows);
  panel->main->CreatePermanentWindows();
  // The texts were loaded with the main window's buttons.
  kit::ShowLanguageProblemLine(panel->main.get(), panel->texts.problem());
  panel->ticks = new PanelTicks(*panel->main, panel->main->context());
  // Whatever the link thread calls is in place before it starts.
  panel->shared.shutdowns.SetClock(&clock);
  std::string error;
  if (options.publishStatus) {
    const std::string socketPath = status_stream::SocketPathInRoot(fs.root().string());
    if (panel->publisher.Start(socketPath, &error)) {
      panel->historyWriter.SetStoredObserver(
          [publisher = &panel->publisher](const history::ShutdownRecord& record) {
            publisher->RecordStored(record);
          });
    } else {
      // The panel runs the dryer without it; only the programs beside it go without.
      std::fprintf(stderr, "KelvorDryer: no status stream: %s\n", error.c_str());
    }
  }
  if (!link::OpenControllerLink(panel->link, options.com1Device, &error)) {
    // No message box for the port: the panel runs on, shows the lost connection and connects
    // when the device appears.
    std::fprintf(stderr, "KelvorDryer: COM1 (%s) not available yet, trying again every 2 s: %s\n",
                 options.com1Device.c_str(), error.c_str());
  }
  if (options.startTimers) panel->ticks->Start();
  // The shutdown history is opened (its header and schema checked) on the writer's own thread.
  panel->historyWriter.Start();
  panel->pump = new DeferredCommandPump(*panel->main, panel->shared.deferred);
  panel->main->show();
  panel->main->update();
  // The check of the whole history file waits until the message loop runs, after the first
  // paints: it reads every page, which takes longer the more records there are.
  QTimer::singleShot(0, panel->main.get(),
                     [writer = &panel->historyWriter] { writer->CheckHistoryWhole(); });

  // The entry point's steps before the message loop.
  panel->main->raise();
  panel->main->activateWindow();
  panel->shared.image.Set(link::status::kMotionByteA, link::kMotionByteAStart);
  panel->texts.ReadLanguageConfig();
  return panel;
}

}  // namespace kelvor::app
