// An upload driven through BootLoader's windows against the simulator running as a program of
// its own on a pseudo-terminal, answers handled as the port's notifier reports them: every
// board's flash, as the simulator dumps it, must hold its image byte for byte, and the
// simulator's record of the frames it received must be the one it made when the tick path
// uploaded the same (fixtures/windows_on_pty.txt, recorded before answers were handled on
// arrival).
#include <gtest/gtest.h>
#include <poll.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <chrono>
#include <fstream>
#include <sstream>

#include "bootloader/app/bootloader_window.h"
#include "bootloader/app/dialog_templates.h"
#include "hex_writer.h"
#include "platform/serial_port.h"
#include "platform/widgets/message_box.h"
#include "support/sim_process.h"
#include "support/temp_root.h"
#include "upload_record.h"

namespace kelvor::testing {
namespace {

using boot::BootLoaderWindow;
using platform::CeDialog;

// The frames the simulator received, from its trace ("<seconds> RX <hex>...").
std::vector<std::string> ReceivedFrames(const std::filesystem::path& trace) {
  std::vector<std::string> frames;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string seconds, what, hex;
    words >> seconds >> what;
    if (what != "RX") continue;
    std::vector<uint8_t> bytes;
    while (words >> hex) bytes.push_back(static_cast<uint8_t>(std::stoul(hex, nullptr, 16)));
    frames.push_back("RX " + FrameText(bytes));
  }
  return frames;
}

TEST(BootLoaderWindowOnPty, EveryImageReachesItsFlashWithTheFramesOfBefore) {
  TempRoot storage;
  TempRoot work;
  const auto di = FirmwareImage(70001, 81);  // more than 256 blocks: the block number wraps
  const auto fh = FirmwareImage(1000, 82);
  const auto mi = FirmwareImage(3000, 83);
  storage.Write("CAN_DRYER_P001/DI.HEX", ToIntelHex(di));
  storage.Write("CAN_DRYER_P001/FH.HEX", ToIntelHex(fh));
  storage.Write("CAN_DRYER_P001/MI.HEX", ToIntelHex(mi));
  work.Write("network.txt", "node 1\nnode 2\nnode 3\nnode 14\n");
  work.MakeFolder("flash");
  SimProcess sim(
      std::string(KELVOR_PROGRAM_DIR) + "/dryer-sim",
      {"--no-pace", "--scenario", (work.path() / "network.txt").string(), "--trace",
       (work.path() / "trace.txt").string(), "--dump-flash", (work.path() / "flash").string()});
  ASSERT_FALSE(sim.device().empty());
  std::string error;
  auto device = platform::PosixSerialPort::Open(sim.device(), &error);
  ASSERT_TRUE(device) << error;
  platform::SerialPort& port = *device;

  platform::MessageBoxScript boxes;  // the copy failures (no programs in the package) are answered
  platform::FakeClock clock;
  boot::BootLoaderSetup setup;
  setup.fs = &storage.fs();
  setup.clock = &clock;
  setup.port = &port;
  setup.portFd = device->fd();
  setup.startProgram = [](const std::filesystem::path&) { return true; };
  setup.quit = [] {};
  setup.runTimer = false;
  auto window = std::make_unique<BootLoaderWindow>(std::move(setup));
  window->Start();

  // The window as it runs: its notifier reads the port when the simulator's answer arrives (in
  // real time, so nothing else happens while an answer is on its way); between answers the fake
  // clock runs to the next wake-up or tick.
  const auto realLimit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  uint64_t nextTick = clock.MonotonicMillis() + boot::kTickMillis;
  auto driveUntil = [&](const std::function<bool()>& done) {
    while (!done() && std::chrono::steady_clock::now() < realLimit) {
      if (window->programmer().link().awaitingAnswer()) {
        pollfd p{device->fd(), POLLIN, 0};
        ::poll(&p, 1, 100);
        QApplication::processEvents();
        continue;
      }
      const uint64_t now = clock.MonotonicMillis();
      const auto wake = window->programmer().wakeAtMillis();
      if (wake && *wake < nextTick) {
        clock.Advance(*wake > now ? *wake - now : 0);
        window->Wake();
      } else {
        clock.Advance(nextTick > now ? nextTick - now : 0);
        window->Tick();
        nextTick = std::max(nextTick + boot::kTickMillis, clock.MonotonicMillis());
      }
      QApplication::processEvents();
    }
    return done();
  };
  auto command = [](int dialog, int id) {
    CeDialog* d = CeDialog::OpenDialog(dialog);
    ASSERT_NE(d, nullptr) << "dialog " << dialog;
    d->sendCommand(id);
    QApplication::processEvents();
  };

  window->button(BootLoaderWindow::kScanButton)->click();
  ASSERT_TRUE(driveUntil([&] { return window->programmer().link().scanComplete(); }));
  command(boot::kScanDialog, boot::kScanExitButton);
  window->button(BootLoaderWindow::kSelectButton)->click();
  command(boot::kSelectDialog, boot::kAcceptButton);
  window->button(BootLoaderWindow::kUploadButton)->click();
  ASSERT_NE(CeDialog::OpenDialog(boot::kUploadDialog), nullptr);
  ASSERT_TRUE(driveUntil([&] { return CeDialog::OpenDialog(boot::kUploadDialog) == nullptr; }));
  for (int node : {1, 2, 3, 14})
    EXPECT_EQ(window->programmer().result(node), boot::BoardResult::kProgrammed);
  window.reset();
  QApplication::processEvents();
  device.reset();
  ASSERT_EQ(sim.Stop(), 0);

  const std::vector<std::pair<const char*, const std::vector<uint8_t>*>> flashes = {
      {"NID_01.bin", &di}, {"NID_02.bin", &fh}, {"NID_03.bin", &fh}, {"NID_14.bin", &mi}};
  for (const auto& [file, image] : flashes) {
    SCOPED_TRACE(file);
    const std::string flash = work.Read(std::string("flash/") + file);
    ASSERT_EQ(flash.size(), 524288u);
    EXPECT_TRUE(std::equal(image->begin(), image->end(), flash.begin(),
                           [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); }));
    EXPECT_EQ(flash.find_first_not_of('\xFF', image->size()), std::string::npos);
  }
  const auto frames = ReceivedFrames(work.path() / "trace.txt");
  EXPECT_EQ(frames,
            FixtureRecord(
                "windows_on_pty.txt", frames,
                "What dryer-sim received from the tick path's BootLoader: a scan, then the upload\n"
                "of Display I/O (70001 bytes), Fan/Heater #1 and #2 (1000) and Main I/O (3000)."));
}

}  // namespace
}  // namespace kelvor::testing
