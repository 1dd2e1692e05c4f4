// The link thread on a real pseudo-terminal, against the board simulator.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "panel/model/link/controller_link.h"
#include "support/board_on_pty.h"
#include "support/status_frames.h"
#include "support/temp_root.h"
#include "support/wait.h"
#include "tools/dryer-sim/sim_board.h"

namespace kelvor::link {
namespace {

using kelvor::testing::kPollRequest;
using kelvor::testing::PtyPair;
using kelvor::testing::WaitUntil;

TEST(LinkThread, PollEventOnEveryEvenTick) {
  LinkShared shared;
  ControllerLink link(shared);
  auto memory = std::make_unique<platform::MemorySerialPort>();
  platform::MemorySerialPort* port = memory.get();
  ASSERT_TRUE(link.Start(std::move(memory)));
  std::vector<std::vector<uint8_t>> writes;
  auto collect = [&](size_t count) {
    return WaitUntil([&] {
      for (auto& w : port->TakeWrites()) writes.push_back(w);
      return writes.size() >= count;
    });
  };
  link.CountTick();
  link.CountTick();
  ASSERT_TRUE(collect(1));
  link.CountTick();
  link.CountTick();
  ASSERT_TRUE(collect(2));
  link.CountTick();  // an odd count signals nothing
  EXPECT_EQ(link.cycleCounter(), 5u);
  EXPECT_EQ(writes, (std::vector<std::vector<uint8_t>>{kPollRequest, kPollRequest}));
}

// The device path the panel is given: a symbolic link that a test points at a simulated
// board's pseudo-terminal, or leaves dangling, as udev does with a USB serial adapter.
class DevicePath {
 public:
  DevicePath() : path_(root_.path() / "kelvor-com1") {}
  const std::string path() const { return path_.string(); }
  void PointAt(const std::string& device) const {
    const auto next = root_.path() / "kelvor-com1.new";
    std::filesystem::remove(next);
    std::filesystem::create_symlink(device, next);
    std::filesystem::rename(next, path_);
  }

 private:
  kelvor::testing::TempRoot root_;
  std::filesystem::path path_;
};

sim::SimOptions Unpaced() {
  sim::SimOptions options;
  options.pace = false;
  return options;
}

// Drives the poll signal as the 175 ms timer would until a valid frame has arrived.
bool TicksUntilAFrameArrives(ControllerLink& link, LinkShared& shared) {
  shared.link.linkAlive.store(0);
  return WaitUntil([&] {
    link.CountTick();
    link.CountTick();
    return shared.link.linkAlive.load() == kLinkAliveRefresh;
  });
}

TEST(LinkThread, ADeviceThatAppearsLaterIsConnected) {
  DevicePath com1;
  com1.PointAt("/dev/kelvor-not-plugged-in");
  LinkShared shared;
  ControllerLink link(shared);
  std::string error;
  EXPECT_FALSE(OpenControllerLink(link, com1.path(), &error));
  EXPECT_TRUE(link.started()) << "the link keeps trying";
  for (int tick = 0; tick < 20; ++tick) link.CountTick();

  kelvor::testing::BoardOnPty board(Unpaced(),
                                    *sim::ParseScenario("set plenum_setpoint_1 222", nullptr));
  com1.PointAt(board.slavePath());
  ASSERT_TRUE(TicksUntilAFrameArrives(link, shared));
  EXPECT_TRUE(link.connected());
  EXPECT_EQ(shared.image.U16LowFirst(status::PerFanHeater(status::kPlenumSetpoints, 1, 2)), 222);
}

TEST(LinkThread, ABoardThatVanishesAndReturnsOnTheSamePathIsConnectedAgain) {
  DevicePath com1;
  LinkShared shared;
  ControllerLink link(shared);
  auto first = std::make_unique<kelvor::testing::BoardOnPty>(
      Unpaced(), *sim::ParseScenario("set plenum_setpoint_1 180", nullptr));
  com1.PointAt(first->slavePath());
  std::string error;
  ASSERT_TRUE(OpenControllerLink(link, com1.path(), &error)) << error;
  ASSERT_TRUE(TicksUntilAFrameArrives(link, shared));

  // The adapter is pulled out: its device goes away and the next read fails.
  first.reset();
  ASSERT_TRUE(WaitUntil([&] {
    link.CountTick();
    link.CountTick();
    return !link.connected();
  }));
  // ... and plugged in again, as a new device behind the same name.
  kelvor::testing::BoardOnPty second(Unpaced(),
                                     *sim::ParseScenario("set plenum_setpoint_1 200", nullptr));
  com1.PointAt(second.slavePath());
  ASSERT_TRUE(TicksUntilAFrameArrives(link, shared));
  EXPECT_EQ(shared.image.U16LowFirst(status::PerFanHeater(status::kPlenumSetpoints, 1, 2)), 200);
}

TEST(LinkThread, PollsTheSimulatedBoardAndTakesItsFrames) {
  sim::SimOptions options;
  options.pace = false;
  options.faults.corruptEvery = 3;  // every third answer is damaged
  kelvor::testing::BoardOnPty simulated(options);
  sim::SimBoard& board = simulated.board();

  LinkShared shared;
  ControllerLink link(shared);
  std::string error;
  ASSERT_TRUE(OpenControllerLink(link, simulated.slavePath(), &error)) << error;
  // Cycle n reads the answer to cycle n - 1: answers 1 and 2 are good, 3 is corrupt.
  for (uint64_t cycle = 1; cycle <= 4; ++cycle) {
    shared.link.linkAlive.store(4);
    link.CountTick();
    link.CountTick();
    // The board has answered before the next cycle reads.
    ASSERT_TRUE(WaitUntil([&] { return board.requestsServed() >= cycle; })) << "cycle " << cycle;
    const bool previousAnswerGood = cycle == 2 || cycle == 3;
    if (cycle > 1) {
      EXPECT_EQ(shared.link.linkAlive.load(), previousAnswerGood ? 10u : 4u) << "cycle " << cycle;
    }
  }
}

}  // namespace
}  // namespace kelvor::link
