// The link thread on a real pseudo-terminal, against the board simulator.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "panel/link/controller_link.h"
#include "support/board_on_pty.h"
#include "support/status_frames.h"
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

TEST(LinkThread, NoPortNoThread) {
  LinkShared shared;
  ControllerLink link(shared);
  std::string error;
  EXPECT_FALSE(OpenControllerLink(link, "/dev/kelvor-no-such-port", &error));
  EXPECT_FALSE(link.started());
  link.CountTick();
  link.CountTick();  // nothing to signal, nothing breaks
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
