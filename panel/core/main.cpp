// KelvorDryer: the operator panel of the grain dryer.

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "panel/core/main_window.h"
#include "panel/core/single_instance.h"
#include "panel/core/startup.h"
#include "platform/ce_path.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/qt_platform.h"

namespace {

constexpr const char* kUsage = R"(Usage: KelvorDryer

The operator panel of the grain dryer: shows the running dryer, changes its settings, logs its
values and keeps its shutdown history. Talks to the Display I/O board over COM1.

Environment:
  KELVOR_ROOT      the directory that stands for the panel's file-system root "\"
                   (default: $XDG_DATA_HOME/kelvor, created on first start)
  KELVOR_COM1      the serial device of COM1 (default /dev/ttyS0)
  KELVOR_SHELL     the command that opens folders for the shell (default xdg-open)
  QT_QPA_PLATFORM  xcb, linuxfb, vnc or offscreen

Only one KelvorDryer runs per storage root: a second start brings the first to the front.
)";

}  // namespace

int main(int argc, char** argv) {
  using namespace kelvor;
  // Help is answered before the storage root, Qt or the lock is touched, so it needs no display
  // and works while another panel is running.
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  std::string error;
  const auto root = platform::StorageRootFromEnvironment(&error);
  if (!root) {
    std::fprintf(stderr, "KelvorDryer: %s\n", error.c_str());
    return 1;
  }
  // Has to run before the QApplication constructor, because that is where Qt loads its platform
  // plugin; a later choice would have no effect.
  platform::ChooseQtPlatform("KelvorDryer");
  QApplication app(argc, argv);
  platform::LoadPanelFonts();

  core::SingleInstance instance(QString::fromStdString(root->string()));
  // Leaves before StartPanel, so a second start builds no panel. The exit code is 0 because
  // handing over is no error.
  if (!instance.IsFirst()) return 0;

  const platform::CeFileSystem fs(*root);
  auto panel = core::StartPanel(fs, platform::PanelClock(), {platform::Com1DeviceName(), true});
  if (!panel) return 0;
  // The main window is the context object, so Qt drops the connection when that window is
  // destroyed and the lambda cannot run on it afterwards.
  QObject::connect(&instance, &core::SingleInstance::raiseRequested, panel->main.get(), [&] {
    panel->main->raise();
    panel->main->activateWindow();
  });
  // After the loop ends the locals go in reverse order: the panel first, then the instance, and
  // the QApplication after both, as widgets require.
  const int code = app.exec();
  return code;
}
