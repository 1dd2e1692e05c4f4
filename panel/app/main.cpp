// KelvorDryer: the operator panel of the grain dryer.

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/version.h"
#include "panel/app/main_window.h"
#include "panel/app/permanent_windows.h"
#include "panel/app/single_instance.h"
#include "panel/app/startup.h"
#include "platform/ce_path.h"
#include "platform/clock.h"
#include "platform/offset_clock.h"
#include "platform/registry.h"
#include "platform/serial_port.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/qt_platform.h"
#include "platform/widgets/termination_signals.h"

namespace {

// Also printed to stderr after a wrong option, while --help sends it to stdout.
constexpr const char* kUsage = R"(Usage: KelvorDryer [--help | --version | --show-window CLASS]

The operator panel of the grain dryer: shows the running dryer and talks to its Display I/O
board over COM1.

Options:
  --help           this text
  --version        the program's version
  --show-window CLASS
                   also show a window the main screen keeps hidden, for service staff:
                   LINE_GRAPH_WINDOW (grain temperature and moisture readings) or
                   UNLOAD_STATUS_WINDOW (unload rate, speed settings, bushels)

Environment:
  KELVOR_ROOT      the directory that stands for the panel's file-system root "\"
                   (default: $XDG_DATA_HOME/kelvor, created on first start)
  KELVOR_COM1      the serial device of COM1 (default /dev/ttyS0); a device that is missing or
                   fails is opened again every 2 s until it answers
  KELVOR_SHELL     the program that opens the manuals folder (default xdg-open)
  KELVOR_SETTINGS  the file of the stored view settings and the clock offset
                   (default: the current user's QSettings file of Torvia/KelvorDryer)
  KELVOR_CLOCK_MODE  "system" sets the machine's clock from the set time dialog; otherwise
                   the panel keeps its own offset to it
  QT_QPA_PLATFORM  xcb, linuxfb or offscreen

Only one KelvorDryer runs per storage root: a second start brings the first to the front.
SIGTERM and SIGINT end the panel as closing it does.
)";

}  // namespace

// Exit codes: 2 for a wrong command line, 1 when the storage root, COM1, the Qt platform or the
// instance claim fails, 0 for help, version, a second start or no panel, else the event loop's
// code.
int main(int argc, char** argv) {
  using namespace kelvor;
  std::vector<kit::PanelWindow> extraWindows;
  // Arguments are taken left to right before QApplication exists, so --help and --version work
  // without a display. Qt's own options, such as -platform, are refused here as unknown.
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--show-window")) {
      // With --show-window as the last argument, i + 1 equals argc and no name is looked up; a
      // missing and an unknown class name end in the same message.
      const app::PanelWindowSpec* spec = i + 1 < argc ? app::SpecOfClass(argv[i + 1]) : nullptr;
      if (!spec) {
        std::fprintf(stderr, "KelvorDryer: --show-window needs a window class name\n%s", kUsage);
        return 2;
      }
      extraWindows.push_back(spec->window);
      // Steps over the class name, which would otherwise be read as the next option and refused.
      ++i;
      continue;
    }
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (!std::strcmp(argv[i], "--version")) {
      std::printf("KelvorDryer %s\n", ProgramVersion());
      return 0;
    }
    std::fprintf(stderr, "KelvorDryer: unknown option %s\n%s", argv[i], kUsage);
    return 2;
  }
  std::string error;
  const auto root = platform::StorageRootFromEnvironment(&error);
  if (!root) {
    std::fprintf(stderr, "KelvorDryer: %s\n", error.c_str());
    return 1;
  }
  const auto com1 = platform::Com1DeviceName(&error);
  if (!com1) {
    std::fprintf(stderr, "KelvorDryer: %s\n", error.c_str());
    return 1;
  }
  // Must come before the QApplication below, since Qt loads its platform plugin while that object
  // is built.
  if (!platform::ChooseQtPlatform("KelvorDryer")) return 1;
  QApplication app(argc, argv);
  platform::QuitOnTerminationSignals(app);
  platform::LoadPanelFonts();

  // Keyed by the storage root, so panels on different roots can run side by side. It is claimed
  // before StartPanel, so a second start ends without building a panel.
  app::SingleInstance instance(QString::fromStdString(root->string()));
  switch (instance.Claim()) {
    case app::SingleInstance::Start::kFirst:
      break;
    case app::SingleInstance::Start::kAlreadyRunning:
      std::fprintf(stderr,
                   "KelvorDryer: a KelvorDryer already runs on the storage root %s; it was asked "
                   "to come to the front.\n",
                   root->c_str());
      return 0;
    case app::SingleInstance::Start::kRefused:
      std::fprintf(stderr,
                   "KelvorDryer: %s: not started, since another program could hold the panel off "
                   "this way. Remove it, or give the panel an XDG_RUNTIME_DIR of its own.\n",
                   instance.problem().toLocal8Bit().constData());
      return 1;
  }

  // fs and clock are declared before the panel and so are destroyed after it.
  const platform::CeFileSystem fs(*root);
  // The operator's clock setting: the machine's clock, or a kept offset from it (README).
  const std::unique_ptr<platform::Clock> clock =
      platform::MakePanelClock(platform::ClockModeFromEnvironment(), platform::PanelRegistryFile());
  // Hands over a plain pointer; the unique_ptr above keeps the ownership.
  platform::SetPanelClock(clock.get());
  auto panel = app::StartPanel(fs, *clock, {*com1, true, platform::PanelRegistryFile()});
  if (!panel) return 0;
  // Done after start-up, when the windows exist. Each call raises its window, so of several named
  // ones the last lies on top, below any visible full-screen window.
  for (kit::PanelWindow w : extraWindows) panel->main->ShowWindow(w);
  // The main window is the connection's context: Qt drops the connection when that window is
  // destroyed, so the lambda is not called on a panel that is gone.
  QObject::connect(&instance, &app::SingleInstance::raiseRequested, panel->main.get(), [&] {
    panel->main->raise();
    panel->main->activateWindow();
  });
  const int code = app.exec();
  // The panel goes before the application object: the link thread stops first, then the windows.
  panel.reset();
  // Cleared after the panel has gone but before clock is destroyed at the end of main.
  platform::SetPanelClock(nullptr);
  return code;
}
