// A whole upload as a technician sees it: Display I/O, six Fan/Heaters, Main I/O and a Moisture
// Control, images of 60 KB to 200 KB, against the simulated network on a pseudo-terminal at the
// real line rate, ticked every 50 ms like the program's timer. Reports image bytes per second
// against what the line can carry and the time the technician waits. One iteration: it takes
// minutes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "bootloader/hex_writer.h"
#include "bootloader/upload/node_programmer.h"
#include "common/line_settings.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "support/temp_root.h"
#include "tools/dryer-sim/network/dryer_network.h"
#include "tools/dryer-sim/sim_board.h"

namespace {

using namespace kelvor;

void WholeNetworkUpload(benchmark::State& state) {
  testing::TempRoot root;
  const auto di = testing::FirmwareImage(120 * 1024, 1);
  const auto fh = testing::FirmwareImage(60 * 1024, 2);
  const auto mi = testing::FirmwareImage(150 * 1024, 3);
  const auto mc = testing::FirmwareImage(200 * 1024, 4);
  root.Write("CAN_DRYER_P001/DI.HEX", testing::ToIntelHex(di));
  root.Write("CAN_DRYER_P001/FH.HEX", testing::ToIntelHex(fh));
  root.Write("CAN_DRYER_P001/MI.HEX", testing::ToIntelHex(mi));
  root.Write("CAN_DRYER_P001/MC_GEN2.HEX", testing::ToIntelHex(mc));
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
  platform::SystemClock clock;
  boot::NodeProgrammer programmer(root.fs(), clock, port.get());

  // The window timer: a tick every 50 ms, at once after a tick that overran.
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  auto tick = [&] {
    programmer.Tick();
    next += std::chrono::milliseconds(boot::kTickMillis);
    if (next < Clock::now()) next = Clock::now();
    std::this_thread::sleep_until(next);
  };

  double seconds = 0;
  for (auto _ : state) {
    programmer.StartScan();
    while (!programmer.link().scanComplete()) tick();
    programmer.ListPackages();
    programmer.ChoosePackage(0);
    const auto start = Clock::now();
    programmer.StartUpload();
    while (programmer.uploadRunning()) tick();
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
  }
  stop = true;
  simulator.join();
  ::close(keepOpen);
  ::close(master);

  bool exact = true;
  const std::vector<const std::vector<uint8_t>*> images = {&di, &fh, &fh, &fh, &fh, &fh, &fh, &mi, &mc};
  for (size_t b = 0; b < images.size(); ++b) {
    const auto flash = network.Flash(b);
    exact = exact && std::equal(images[b]->begin(), images[b]->end(), flash.begin());
    exact = exact && programmer.result(boot::kUploadOrder[b]) == boot::BoardResult::kProgrammed;
  }
  if (!exact) state.SkipWithError("a board's flash differs from its image");
  const double lineLimit = static_cast<double>(line::kBaudRate) / line::kBitsPerCharacter;
  state.counters["image_bytes"] = imageBytes;
  state.counters["image_bytes_per_s"] = imageBytes / seconds;
  state.counters["line_limit_bytes_per_s"] = lineLimit;
  state.counters["share_of_line_pct"] = 100.0 * imageBytes / seconds / lineLimit;
  state.counters["technician_wait_s"] = seconds;
}

BENCHMARK(WholeNetworkUpload)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
