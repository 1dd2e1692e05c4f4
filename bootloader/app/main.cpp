// BootLoader: the node programmer. Scans the dryer network, uploads a program package's
// firmware into its boards, copies the package's programs and leaves to the dryer program.
// Its command line is either empty or one fault word, compared exactly (see README.md); any
// other word is an ordinary start, as on the panel. --help and --version are answered before
// the window opens or the serial port is touched; any other option is refused.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bootloader/app/bootloader_window.h"
#include "common/program_options.h"
#include "platform/ce_path.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/qt_platform.h"
#include "platform/widgets/termination_signals.h"

namespace {

constexpr const char* kUsage = R"(Usage: BootLoader [FAULT_WORD]

The node programmer: scans the dryer network on COM1 and uploads the firmware of a program
package of the storage root into its boards, copies the package's programs to the storage root
and leaves to Sequor. FAULT_WORD (DISPLAY_IO_MISSING, MAIN_IO_MISSING, NO_FAN_HEATER_PRESENT,
INVALID_FH_ADDRESS, CONFLICTING_FH_ADDRESS or DIFFERING_SW_VERSIONS, exactly so) opens the
network scan at the start.

Options:
  --help           this text
  --version        the program's version

Environment:
  KELVOR_ROOT      the directory that stands for the panel's file-system root ""
  KELVOR_COM1      the serial device of COM1 (default /dev/ttyS0)
  QT_QPA_PLATFORM  xcb, linuxfb or offscreen
)";

// The command line as CE hands it over: everything after the program name.
std::string CommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const auto words = [](std::string_view arg) { return !arg.starts_with("-"); };
  if (const auto code = kelvor::HandleStandardOptions(argc, argv, "BootLoader", kUsage, words))
    return *code;
  const std::string commandLine = CommandLine(argc, argv);
  if (!kelvor::platform::ChooseQtPlatform("BootLoader")) return 1;
  QApplication app(argc, argv);
  // The kiosk service stops the panel with SIGTERM: the node programmer ends as closing it does.
  kelvor::platform::QuitOnTerminationSignals(app);
  kelvor::platform::LoadPanelFonts();

  std::string error;
  const auto root = kelvor::platform::StorageRootFromEnvironment(&error);
  if (!root) {
    std::fprintf(stderr, "BootLoader: %s\n", error.c_str());
    return 1;
  }
  kelvor::platform::CeFileSystem fs(*root);
  const auto com1 = kelvor::platform::Com1DeviceName(&error);
  if (!com1) {
    std::fprintf(stderr, "BootLoader: %s\n", error.c_str());
    return 1;
  }

  std::unique_ptr<kelvor::platform::PosixSerialPort> port =
      kelvor::platform::PosixSerialPort::Open(*com1, &error);
  if (!port) std::fprintf(stderr, "BootLoader: %s\n", error.c_str());

  kelvor::boot::BootLoaderSetup setup;
  setup.commandLine = commandLine;
  setup.fs = &fs;
  setup.clock = &kelvor::platform::PanelClock();
  setup.port = port.get();
  setup.portFd = port ? port->fd() : -1;
  setup.closePort = [&port] { port.reset(); };
  kelvor::boot::BootLoaderWindow window(std::move(setup));
  window.Start();
  return app.exec();
}
