// Dryer: the start menu a panel shows at power-up. Starts the dryer program (Sequor), the node
// programmer (BootLoader) or the shell, and installs program packages from a USB flash drive.

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "common/program_options.h"
#include "platform/ce_path.h"
#include "platform/program_copy.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/qt_platform.h"
#include "platform/widgets/termination_signals.h"
#include "startmenu/app/dryer_settings.h"
#include "startmenu/app/start_menu_window.h"

namespace {

constexpr const char* kUsage = R"(Usage: Dryer [--help | --version]

The start menu of the panel. KELVOR_ROOT is the storage root (default
$XDG_DATA_HOME/kelvor, ~/.local/share/kelvor); KELVOR_SHELL the program that opens folders
(default xdg-open). Program packages are installed only when they are signed with the key that
PACKAGE_PUBLIC_KEY_FILE in the [Dryer] group of DryerSettings.ini (in the storage root, or the
file KELVOR_DRYER_SETTINGS names) points to.
)";

}  // namespace

int main(int argc, char** argv) {
  if (const auto code = kelvor::HandleStandardOptions(argc, argv, "Dryer", kUsage)) return *code;
  // The start menu of a later USB update runs in place of the package's.
  if (std::string ignored;
      const auto root = kelvor::platform::StorageRootFromEnvironment(&ignored)) {
    kelvor::platform::RunStorageCopyInstead(kelvor::platform::CeFileSystem(*root), "Dryer.exe",
                                            argv);
  }
  if (!kelvor::platform::ChooseQtPlatform("Dryer")) return 1;
  QApplication app(argc, argv);
  // The kiosk service stops the panel with SIGTERM: the start menu ends as closing it does.
  kelvor::platform::QuitOnTerminationSignals(app);
  kelvor::platform::LoadPanelFonts();
  std::string error;
  const auto root = kelvor::platform::StorageRootFromEnvironment(&error);
  if (!root) {
    std::fprintf(stderr, "Dryer: %s\n", error.c_str());
    return 1;
  }
  kelvor::platform::CeFileSystem fs(*root);
  kelvor::startmenu::DryerSetup setup;
  setup.fs = &fs;
  setup.settingsFile = kelvor::startmenu::DefaultSettingsFile(*root);
  kelvor::startmenu::StartMenuWindow window(std::move(setup));
  window.Start();
  return app.exec();
}
