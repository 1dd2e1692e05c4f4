#pragma once
// A panel's storage and a simulated dryer network on one line that keeps the real line's times
// on a fake clock: the node programmer under test runs as in the window (answers handled when
// they arrive, a tick every 50 ms) against the simulator's boards.

#include <functional>
#include <string>
#include <vector>

#include "bootloader/upload/node_programmer.h"
#include "hex_writer.h"
#include "platform/clock.h"
#include "programmer_loop.h"
#include "support/temp_root.h"
#include "tools/dryer-sim/network/dryer_network.h"
#include "tools/dryer-sim/network/simulated_line.h"
#include "tools/dryer-sim/scenario.h"

namespace kelvor::testing {

// Passes everything to the line and keeps a copy of every write.
class TappedPort final : public platform::SerialPort {
 public:
  explicit TappedPort(platform::SerialPort& line) : line_(line) {}
  ptrdiff_t Read(std::span<uint8_t> b) override { return line_.Read(b); }
  ptrdiff_t Write(std::span<const uint8_t> b) override {
    writes.emplace_back(b.begin(), b.end());
    return line_.Write(b);
  }
  void Purge() override { line_.Purge(); }
  void PurgeOutput() override { line_.PurgeOutput(); }

  // Writes that start with this command code (and node id, for link commands).
  size_t Count(uint8_t code, int node = -1, int open = -1) const {
    size_t n = 0;
    for (const auto& w : writes) {
      if (w.empty() || w[0] != code) continue;
      if (node >= 0 && (w.size() < 3 || w[2] != node)) continue;
      if (open >= 0 && (w.size() < 4 || w[3] != open)) continue;
      ++n;
    }
    return n;
  }
  std::vector<std::vector<uint8_t>> writes;

 private:
  platform::SerialPort& line_;
};

inline sim::SimNodeConfig Node(const std::string& line) {
  std::string error;
  auto c = sim::ParseNodeLine(line, &error);
  if (!c) throw std::runtime_error(error);
  return *c;
}

class UploadBench {
 public:
  explicit UploadBench(std::vector<sim::SimNodeConfig> nodes)
      : network(std::move(nodes)),
        board(-1, scenario, {false, {}, {}}),
        line(board, clock),
        port(line),
        programmer(root.fs(), clock, &port),
        loop(programmer, clock, line) {
    board.SetNodeCommandHandler(&network);
    programmer.events.closeUploadWindow = [this] { ++windowClosed; };
    programmer.events.highlightBoard = [this](int l) { highlighted.push_back(l); };
    programmer.events.message = [this](const std::string& t, const std::string& c) {
      messages.push_back(c + " | " + t);
    };
  }

  // Runs until done() or an hour of the panel's time; true when done() came true.
  bool RunUntil(const std::function<bool()>& done) { return loop.RunUntil(done); }

  void Scan() {
    programmer.StartScan();
    if (!loop.RunUntil([&] { return programmer.link().scanComplete(); }, 10'000)) {
      throw std::runtime_error("scan did not complete");
    }
    programmer.ListPackages();
  }

  // Writes a firmware file of the package from an image.
  void AddFirmware(const std::string& name, const std::vector<uint8_t>& image,
                   const std::string& package = "CAN_DRYER_P001") {
    root.Write(package + "/" + name, ToIntelHex(image));
  }
  void AddPrograms(const std::string& package = "CAN_DRYER_P001") {
    for (const char* p : {"Dryer.exe", "Sequor.exe", "KelvorDryer.exe"}) {
      root.Write(package + "/" + p, std::string("new ") + p);
    }
  }

  bool Upload() {
    programmer.ListPackages();
    programmer.ChoosePackage(0);
    programmer.StartUpload();
    return RunUntil([&] { return !programmer.uploadRunning(); });
  }

  // The flash of a board holds the image and erased bytes after it.
  ::testing::AssertionResult FlashHolds(size_t boardIndex,
                                        const std::vector<uint8_t>& image) const {
    const auto flash = network.Flash(boardIndex);
    for (size_t i = 0; i < flash.size(); ++i) {
      const uint8_t want = i < image.size() ? image[i] : 0xFF;
      if (flash[i] != want) {
        return ::testing::AssertionFailure() << "board " << boardIndex << " differs at " << i;
      }
    }
    return ::testing::AssertionSuccess();
  }

  TempRoot root;
  platform::FakeClock clock;
  sim::Scenario scenario = sim::DefaultScenario();
  sim::DryerNetwork network;
  sim::SimBoard board;
  sim::SimulatedLine line;
  TappedPort port;
  boot::NodeProgrammer programmer;
  ProgrammerLoop loop;
  int windowClosed = 0;
  std::vector<int> highlighted;
  std::vector<std::string> messages;
};

}  // namespace kelvor::testing
