// A whole upload as a technician sees it: Display I/O, six Fan/Heaters, Main I/O and a Moisture
// Control, images of 60 KB to 200 KB (849,920 bytes in all), through BootLoader's window (its
// port notifier, its timers) against the simulated network on a pseudo-terminal at the real
// line rate, the simulator on a thread of its own.
//
// It reports the time from START UPLOAD to the upload's end, the floor of that time (the wire
// time of every byte written and read, 11 bits a character at 38400 baud, plus every pause the
// boards were given) and their ratio. One iteration: it takes minutes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "bootloader/app/bootloader_window.h"
#include "bootloader/app/dialog_templates.h"
#include "bootloader/hex_writer.h"
#include "common/line_settings.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "support/temp_root.h"
#include "tools/dryer-sim/network/dryer_network.h"
#include "tools/dryer-sim/sim_board.h"

namespace {

using namespace kelvor;

// Counts the bytes that cross the port, for the floor.
class CountingPort final : public platform::SerialPort {
 public:
  explicit CountingPort(platform::SerialPort& port) : port_(port) {}
  ptrdiff_t Read(std::span<uint8_t> b) override {
    const ptrdiff_t n = port_.Read(b);
    if (n > 0) read += static_cast<uint64_t>(n);
    return n;
  }
  ptrdiff_t Write(std::span<const uint8_t> b) override {
    ++frames;
    const ptrdiff_t n = port_.Write(b);
    if (n > 0) written += static_cast<uint64_t>(n);
    return n;
  }
  void Purge() override { port_.Purge(); }
  void PurgeOutput() override { port_.PurgeOutput(); }

  uint64_t written = 0, read = 0, frames = 0;

 private:
  platform::SerialPort& port_;
};

// Runs the window's event loop until done().
template <typename Done>
void RunUntil(Done done) {
  while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WholeNetworkUpload(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "upload_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);

  testing::TempRoot root;
  const auto di = testing::FirmwareImage(120 * 1024, 1);
  const auto fh = testing::FirmwareImage(60 * 1024, 2);
  const auto mi = testing::FirmwareImage(150 * 1024, 3);
  const auto mc = testing::FirmwareImage(200 * 1024, 4);
  root.Write("CAN_DRYER_P001/DI.HEX", testing::ToIntelHex(di));
  root.Write("CAN_DRYER_P001/FH.HEX", testing::ToIntelHex(fh));
  root.Write("CAN_DRYER_P001/MI.HEX", testing::ToIntelHex(mi));
  root.Write("CAN_DRYER_P001/MC_GEN2.HEX", testing::ToIntelHex(mc));
  for (const char* program : {"Dryer.exe", "Sequor.exe", "KelvorDryer.exe"}) {
    root.Write(std::string("CAN_DRYER_P001/") + program, std::string("new ") + program);
  }
  const double imageBytes = static_cast<double>(di.size() + 6 * fh.size() + mi.size() + mc.size());

  std::vector<sim::SimNodeConfig> nodes;
  for (int id : {1, 2, 3, 4, 5, 6, 7, 14, 15}) {
    std::string error;
    nodes.push_back(*sim::ParseNodeLine(std::to_string(id), &error));
  }
  sim::DryerNetwork network(nodes);

  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  grantpt(master);
  unlockpt(master);
  termios tio{};
  tcgetattr(master, &tio);
  cfmakeraw(&tio);
  tcsetattr(master, TCSANOW, &tio);
  const std::string device = ptsname(master);
  const int keepOpen = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);

  sim::SimBoard board(master, sim::DefaultScenario(), {true, {}, {}});
  board.SetNodeCommandHandler(&network);
  std::atomic<bool> stop{false};
  std::thread simulator([&] { board.Run(stop); });

  std::string error;
  auto port = platform::PosixSerialPort::Open(device, &error);
  if (!port) {
    state.SkipWithError(error.c_str());
    stop = true;
    simulator.join();
    return;
  }
  CountingPort counting(*port);
  platform::SystemClock clock;
  boot::BootLoaderSetup setup;
  setup.fs = &root.fs();
  setup.clock = &clock;
  setup.port = &counting;
  setup.portFd = port->fd();
  setup.startProgram = [](const std::filesystem::path&) { return true; };
  setup.quit = [] {};
  auto window = std::make_unique<boot::BootLoaderWindow>(std::move(setup));
  boot::NodeProgrammer& programmer = window->programmer();
  window->Start();

  using Steady = std::chrono::steady_clock;
  double seconds = 0, floorSeconds = 0;
  for (auto _ : state) {
    window->ScanNetwork();
    RunUntil([&] { return programmer.link().scanComplete(); });
    if (auto* scan = platform::CeDialog::OpenDialog(boot::kScanDialog))
      scan->sendCommand(boot::kScanExitButton);
    programmer.ChoosePackage(0);
    counting.written = counting.read = counting.frames = 0;
    const uint64_t pausedBefore = programmer.pausedMillis();
    const auto start = Steady::now();
    window->StartUpload();  // every board has its file: the upload window opens at once
    RunUntil([&] { return !programmer.uploadRunning(); });
    seconds = std::chrono::duration<double>(Steady::now() - start).count();
    const double wire =
        static_cast<double>(line::WireTimeMicros(counting.written + counting.read)) / 1e6;
    floorSeconds = wire + static_cast<double>(programmer.pausedMillis() - pausedBefore) / 1000.0;
    state.SetIterationTime(seconds);
  }
  const uint64_t frames = counting.frames;
  bool allProgrammed = true;
  for (int node : boot::kUploadOrder)
    allProgrammed = allProgrammed && programmer.result(node) == boot::BoardResult::kProgrammed;
  window.reset();
  stop = true;
  simulator.join();
  port.reset();
  ::close(keepOpen);
  ::close(master);

  bool exact = true;
  const std::vector<const std::vector<uint8_t>*> images = {&di, &fh, &fh, &fh, &fh,
                                                           &fh, &fh, &mi, &mc};
  for (size_t b = 0; b < images.size(); ++b) {
    const auto flash = network.Flash(b);
    exact = exact && std::equal(images[b]->begin(), images[b]->end(), flash.begin());
  }
  if (!exact || !allProgrammed)
    state.SkipWithError("a board's flash differs from its image, or it was not programmed");
  const double lineLimit = static_cast<double>(line::kBaudRate) / line::kBitsPerCharacter;
  state.counters["image_bytes"] = imageBytes;
  state.counters["frames_sent"] = static_cast<double>(frames);
  state.counters["elapsed_s"] = seconds;
  state.counters["floor_s"] = floorSeconds;
  state.counters["ratio_to_floor"] = seconds / floorSeconds;
  state.counters["share_of_line_pct"] = 100.0 * imageBytes / seconds / lineLimit;
  std::fprintf(stderr, "whole network: elapsed %.1f s, floor %.1f s, ratio %.3f\n", seconds,
               floorSeconds, seconds / floorSeconds);
}

BENCHMARK(WholeNetworkUpload)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
