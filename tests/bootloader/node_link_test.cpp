// The step machine against answers a real board would not give: the node programmer must not
// take them for success.
#include <gtest/gtest.h>

#include <functional>

#include "bootloader/protocol/node_link.h"
#include "common/crc16.h"

namespace kelvor::boot {
namespace {

using Answer = std::function<std::vector<uint8_t>(const std::vector<uint8_t>& command)>;

std::vector<uint8_t> Frame(std::vector<uint8_t> head) {
  const size_t n = head.size();
  head.resize(n + 2);
  AppendFrameCrc(head.data(), n);
  return head;
}

// A board that does everything right, unless `twist` answers first.
std::vector<uint8_t> GoodBoard(const std::vector<uint8_t>& c) {
  switch (c[0]) {
    case 1: return Frame({0x81, 2, c[2], c[3]});
    case 2: return Frame({0x82, 3, 0, 0, 1});
    case 3: return Frame({0x83, 2, 0, 1});
    case 4: return Frame({0x84, 1, 1});
    default: return {};
  }
}

// One 50 ms tick of the link on the fake clock.
void Tick(NodeLink& link, platform::FakeClock& clock) {
  clock.Advance(kTickMillis);
  link.Service();
  link.ReceiveTimeout();
  link.StepMachine();
  link.ScanStep();
  link.SendPending();
}

NodeOutcome RunNode(const Answer& twist, ProgrammerLists* lists, int ticks = 2000) {
  platform::MemorySerialPort port;
  platform::FakeClock clock;
  NodeLink link(&port, clock, *lists);
  const std::vector<uint8_t> image(600, 0x3C);
  link.StartNode(5, image);
  for (int i = 0; i < ticks && link.nodeInProgress(); ++i) {
    Tick(link, clock);
    for (const auto& w : port.TakeWrites()) {
      auto a = twist(w);
      if (a.empty()) a = GoodBoard(w);
      port.Feed(a);
    }
  }
  return link.outcome();
}

TEST(NodeLink, OnlyAFullyConfirmedNodeCountsAsProgrammed) {
  struct Case {
    const char* what;
    Answer twist;
    NodeOutcome outcome;
    const char* logLine;  // a line the log must hold, or nullptr
  } cases[] = {
      {"a good board", [](auto&) { return std::vector<uint8_t>{}; }, NodeOutcome::kProgrammed, nullptr},
      {"the link opens for another board",
       [](const std::vector<uint8_t>& c) {
         return c[0] == 1 && c[3] == 1 ? Frame({0x81, 2, 6, 1}) : std::vector<uint8_t>{};
       },
       NodeOutcome::kAbandoned, " >> Link with Fan/Heater #4 Failed."},
      {"a write answered by a link answer",
       [](const std::vector<uint8_t>& c) {
         return c[0] == 4 && c[2] == 1 ? Frame({0x81, 2, 5, 1}) : std::vector<uint8_t>{};
       },
       NodeOutcome::kUnconfirmed, nullptr},
      {"a write refused six times, then written",
       [n = std::make_shared<int>(0)](const std::vector<uint8_t>& c) {
         return c[0] == 4 && c[2] == 2 && (*n)++ < 6 ? Frame({0x84, 1, 0}) : std::vector<uint8_t>{};
       },
       NodeOutcome::kProgrammed, " >> Flash Write Failed! [03]"},
      {"the start address refused seven times",
       [](const std::vector<uint8_t>& c) {
         return c[0] == 3 ? Frame({0x83, 2, 0, 0}) : std::vector<uint8_t>{};
       },
       NodeOutcome::kAbandoned, "PROGRAMMING TERMINATED... MOVING ON TO NEXT NODE."},
      {"noise instead of every answer",
       [](auto&) { return std::vector<uint8_t>{0x42, 0x42, 0x42, 0x42, 0x42, 0x42}; },
       NodeOutcome::kAbandoned, "PROGRAMMING TERMINATED... MOVING ON TO NEXT NODE."},
      {"link failed status", [](const std::vector<uint8_t>& c) {
         return c[0] == 1 && c[3] == 1 ? Frame({0x81, 2, 5, 7}) : std::vector<uint8_t>{};
       },
       NodeOutcome::kAbandoned, " >> Link with Fan/Heater #4 Failed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgrammerLists lists;
    EXPECT_EQ(RunNode(c.twist, &lists), c.outcome);
    if (c.logLine) {
      EXPECT_NE(std::find(lists.log.begin(), lists.log.end(), c.logLine), lists.log.end());
    }
  }
}

TEST(NodeLink, ASilentBoardGetsTenResendsThenIsGivenUp) {
  ProgrammerLists lists;
  platform::MemorySerialPort port;
  platform::FakeClock clock;
  NodeLink link(&port, clock, lists);
  const std::vector<uint8_t> image(10, 1);
  link.StartNode(2, image);
  int sent = 0, ticks = 0;
  for (; ticks < 5000 && link.nodeInProgress(); ++ticks) {
    Tick(link, clock);
    sent += static_cast<int>(port.TakeWrites().size());
  }
  EXPECT_EQ(link.outcome(), NodeOutcome::kNoAnswer);
  EXPECT_EQ(sent, 11);
  EXPECT_EQ(std::count(lists.log.begin(), lists.log.end(), "No Response... Trying Again."), 10);
  EXPECT_EQ(std::count(lists.log.begin(), lists.log.end(), "No Response From Display I/O."), 1);
  // Ten resends 2.5 s apart, then the last frame's five seconds: 30 s of ticks.
  EXPECT_NEAR(ticks, 10 * kResendTicks + kReceiveTimeoutTicks, 3);
}

}  // namespace
}  // namespace kelvor::boot
