// One link cycle at a time on an in-memory port: what is read, what is written.
#include <gtest/gtest.h>

#include "panel/model/link/controller_link.h"
#include "support/status_frames.h"

namespace kelvor::link {
namespace {

using kelvor::testing::kPollRequest;
using kelvor::testing::kReconnectRequest;
using kelvor::testing::StatusFrame;

// Runs single link cycles on the test's own thread: bytes fed to the port are what the next cycle
// reads, and the write it leaves is what the test compares. Members are initialised in declaration
// order, so `shared` has to stand before the link that is built on it.
class LinkCycleTest : public ::testing::Test {
 protected:
  std::vector<uint8_t> Cycle() {
    link.RunCycle(port);
    auto writes = port.TakeWrites();
    EXPECT_EQ(writes.size(), 1u) << "one write per cycle";
    // With no write, an empty vector goes back, so the caller's comparison fails instead of
    // `back()` being called on an empty list.
    return writes.empty() ? std::vector<uint8_t>{} : writes.back();
  }
  LinkShared shared;
  ControllerLink link{shared};
  platform::MemorySerialPort port;
};

TEST_F(LinkCycleTest, OnlyAWholeValidFrameRefreshesTheLinkAliveCounter) {
  const std::vector<uint8_t> valid = StatusFrame({{100, 0x42}});
  std::vector<uint8_t> corrupted = valid;
  corrupted[200] ^= 0x10;
  std::vector<uint8_t> crcHighFirst = valid;
  std::swap(crcHighFirst[329], crcHighFirst[330]);
  // The CRC is computed over its 330 data bytes, so this frame is consistent in itself and just
  // one byte longer than a status frame.
  std::vector<uint8_t> longFrame(332, 0);
  AppendFrameCrc(longFrame.data(), 330);
  std::vector<uint8_t> noiseFirst = {0x55, 0xAA, 0x13};
  noiseFirst.insert(noiseFirst.end(), valid.begin(), valid.end());
  std::vector<uint8_t> validThenNoise = valid;
  validThenNoise.insert(validThenNoise.end(), {0x99, 0x98});

  struct Case {
    const char* name;
    std::vector<uint8_t> input;
    bool refreshes;
  };
  const Case cases[] = {
      {"nothing", {}, false},
      {"valid frame", valid, true},
      {"330 bytes", std::vector<uint8_t>(valid.begin(), valid.end() - 1), false},
      {"one byte corrupted", corrupted, false},
      {"CRC high byte first", crcHighFirst, false},
      {"332-byte frame", longFrame, false},
      {"noise before the frame", noiseFirst, false},
      {"noise after the frame", validThenNoise, true},
  };
  for (const auto& c : cases) {
    // 3 is neither 0 nor the refresh value 10, so an untouched counter can be told from a
    // refreshed one.
    shared.link.linkAlive.store(3);
    port.Feed(c.input);
    EXPECT_EQ(Cycle(), kPollRequest) << c.name;
    EXPECT_EQ(shared.link.linkAlive.load(), c.refreshes ? 10u : 3u) << c.name;
    uint8_t rest[8];
    EXPECT_EQ(port.Read(rest), 0) << c.name << ": the purge before the write empties the input";
  }
}

TEST_F(LinkCycleTest, TenSecondsWithoutAFrameLoseTheLinkAndOneFrameRestoresIt) {
  for (int second = 0; second < 9; ++second) shared.link.LowerLinkAlive();
  EXPECT_FALSE(shared.link.Lost());
  shared.link.LowerLinkAlive();
  EXPECT_TRUE(shared.link.Lost());
  shared.link.LowerLinkAlive();
  EXPECT_EQ(shared.link.linkAlive.load(), 0u) << "never below 0";
  port.Feed(StatusFrame());
  Cycle();
  EXPECT_EQ(shared.link.linkAlive.load(), 10u);
}

// The flag is raised before each cycle, so the spacing comes from the hold-off alone. Cycle 1
// sends and sets it to 10, cycles 2 to 10 lower it to 1, and cycle 11 lowers it to 0 and sends
// again.
TEST_F(LinkCycleTest, ReconnectRequestAtMostOnceInTenCycles) {
  std::vector<std::vector<uint8_t>> written;
  for (int cycle = 1; cycle <= 21; ++cycle) {
    shared.link.reconnectFlag.store(1);  // the warning window paints while the link is lost
    written.push_back(Cycle());
  }
  for (int cycle = 1; cycle <= 21; ++cycle) {
    const bool reconnect = cycle == 1 || cycle == 11 || cycle == 21;
    EXPECT_EQ(written[cycle - 1], reconnect ? kReconnectRequest : kPollRequest)
        << "cycle " << cycle;
  }
}

TEST_F(LinkCycleTest, ReconnectWaitsForTheHoldOffAfterAFlagClearedMeanwhile) {
  shared.link.reconnectFlag.store(1);
  EXPECT_EQ(Cycle(), kReconnectRequest);
  EXPECT_EQ(shared.link.reconnectHoldOff.load(), 10u);
  for (int cycle = 0; cycle < 5; ++cycle) EXPECT_EQ(Cycle(), kPollRequest);
  EXPECT_EQ(shared.link.reconnectHoldOff.load(), 5u);
  // Raised with 5 cycles of hold-off left and not raised again: the flag has to survive four polls
  // and be honoured in the fifth cycle.
  shared.link.reconnectFlag.store(1);
  for (int cycle = 0; cycle < 4; ++cycle) EXPECT_EQ(Cycle(), kPollRequest);
  EXPECT_EQ(Cycle(), kReconnectRequest) << "hold-off reached 0 in this cycle";
}

}  // namespace
}  // namespace kelvor::link
