#pragma once
// The start-up sequence of KelvorDryer and the objects a running panel is made of.

#include <filesystem>
#include <memory>
#include <string>

#include "panel/kit/panel_state.h"
#include "panel/model/history/history_writer.h"
#include "panel/model/history/shutdown_history.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/controller_link.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/logging/data_logger.h"
#include "panel/model/logging/panel_settings.h"
#include "panel/model/stream/status_publisher.h"
#include "platform/registry.h"

namespace kelvor::platform {
class CeFileSystem;
class Clock;
}  // namespace kelvor::platform

namespace kelvor::app {

class MainWindow;
class DeferredCommandPump;
class PanelTicks;
class WindowRequestPump;

struct Panel {
  Panel(const platform::CeFileSystem& fs, const platform::Clock& clock)
      : texts(fs),
        logger(fs),
        history(fs, clock),
        historyWriter(shared.shutdowns.queue, history, texts, clock),
        publisher(shared, texts, clock) {}
  ~Panel();
  link::LinkShared shared;
  link::ControllerLink link{shared};
  language::LanguageTexts texts;
  logging::DataLogger logger;
  logging::PanelSettings settings;  // the four view settings, read before the windows
  platform::RegistryKey settingsKey{std::filesystem::path()};  // where they are stored
  history::ShutdownHistory history;
  history::HistoryWriter historyWriter;
  // The read-only status stream for the programs beside the panel.
  stream::StatusPublisher publisher;
  kit::PanelState state;
  std::unique_ptr<MainWindow> main;
  // Children of the main window.
  PanelTicks* ticks = nullptr;
  WindowRequestPump* requests = nullptr;
  DeferredCommandPump* pump = nullptr;
};

struct StartOptions {
  std::string com1Device;   // the device that stands for "COM1:"
  bool startTimers = true;  // tests drive the ticks themselves
  // The registry file of the four view settings; empty: the settings start at their defaults
  // (tests that do not look at them).
  std::filesystem::path settingsFile;
  // Publish the status stream on its socket in the storage root.
  bool publishStatus = true;
};

// Main window and buttons, permanent windows, the controller link, the timers; then the steps
// of the entry point before its message loop. nullptr when the main window cannot be made.
std::unique_ptr<Panel> StartPanel(const platform::CeFileSystem& fs, platform::Clock& clock,
                                  const StartOptions& options);

}  // namespace kelvor::app
