// The step machine against answers a real board would not give: the node programmer must not
// take them for success.
#include "bootloader/protocol/node_link.h"

#include <gtest/gtest.h>

#include <functional>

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
    case 1:
      return Frame({0x81, 2, c[2], c[3]});
    case 2:
      return Frame({0x82, 3, 0, 0, 1});
    case 3:
      return Frame({0x83, 2, 0, 1});
    case 4:
      return Frame({0x84, 1, 1});
    default:
      return {};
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
      {"a good board", [](auto&) { return std::vector<uint8_t>{}; }, NodeOutcome::kProgrammed,
       nullptr},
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
      {"link failed status",
       [](const std::vector<uint8_t>& c) {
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

namespace kelvor::boot {
namespace {

// A node of one block run up to its write command, which is left unanswered.
struct AtTheWrite {
  AtTheWrite() : link(&port, clock, lists) {
    link.StartNode(5, image);
    for (int i = 0; i < 200 && written.empty(); ++i) {
      Tick(link, clock);
      for (const auto& w : port.TakeWrites()) {
        if (w[0] == kWriteCommand) {
          written.push_back(w);
          break;
        }
        port.Feed(GoodBoard(w));
      }
    }
  }
  // Feeds bytes and lets the link handle them at once, the clock standing still.
  void Arrive(std::vector<uint8_t> bytes) {
    port.Feed(bytes);
    link.Service();
  }
  // Moves the clock on by ms without a tick, handling what falls due.
  void Wait(uint64_t ms) {
    clock.Advance(ms);
    link.Service();
  }

  ProgrammerLists lists;
  platform::MemorySerialPort port;
  platform::FakeClock clock;
  NodeLink link;
  const std::vector<uint8_t> image = std::vector<uint8_t>(200, 0x5A);
  std::vector<std::vector<uint8_t>> written;
};

TEST(NodeLink, AnAnswerIsJudgedOnlyWhenWhole) {
  const std::vector<uint8_t> answer = Frame({0x84, 1, 1});
  struct Case {
    const char* what;
    std::vector<size_t> parts;  // lengths of the pieces that arrive, one after another
  } cases[] = {
      {"whole at once", {5}},
      {"the first byte, then the rest", {1, 4}},
      {"up to its verdict, then the CRC", {3, 2}},
      {"byte by byte", {1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AtTheWrite node;
    ASSERT_EQ(node.written.size(), 1u);
    size_t at = 0;
    for (size_t part : c.parts) {
      EXPECT_TRUE(node.link.awaitingAnswer());
      node.Arrive({answer.begin() + static_cast<ptrdiff_t>(at),
                   answer.begin() + static_cast<ptrdiff_t>(at + part)});
      at += part;
      node.Wait(1000);  // however long a piece takes, nothing goes out on part of an answer
      if (at < answer.size()) {
        EXPECT_TRUE(node.port.TakeWrites().empty());
      }
    }
    // Whole: after the line has settled the close request goes out, without a tick.
    const auto next = node.port.TakeWrites();
    const CommandFrame close = LinkCommand(5, false);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0], std::vector<uint8_t>(close.wire().begin(), close.wire().end()));
  }
}

TEST(NodeLink, AnAnswerCutShortIsAskedForAgain) {
  AtTheWrite node;
  const std::vector<uint8_t> answer = Frame({0x84, 1, 1});
  node.Arrive({answer.begin(), answer.end() - 1});
  int ticks = 0;
  std::vector<std::vector<uint8_t>> next;
  for (; ticks < 100 && next.empty(); ++ticks) {
    Tick(node.link, node.clock);
    next = node.port.TakeWrites();
  }
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0], node.written[0]);  // the same block again, after the resend time
  EXPECT_NEAR(ticks, kResendTicks, 1);
  // The short answer itself logs nothing; the resend says so.
  ASSERT_GE(node.lists.log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(node.lists.log.end() - 3, node.lists.log.end()),
            (std::vector<std::string>{" >> File Upload Progress:  100.0 %", "  ",
                                      "No Response... Trying Again."}));
  node.Arrive(answer);
  node.Wait(kLineSettleMillis);
  const auto close = node.port.TakeWrites();
  ASSERT_EQ(close.size(), 1u);
  EXPECT_EQ(close[0][0], kLinkCommand);
}

// Bytes that follow a whole answer (the board repeating it, noise) are read and dropped until
// the line has been quiet for the settle time; only then does the next command go out, so that
// they are never taken for its answer.
TEST(NodeLink, TheLineSettlesBeforeTheNextCommand) {
  AtTheWrite node;
  const std::vector<uint8_t> answer = Frame({0x84, 1, 1});
  node.Arrive(answer);
  for (int i = 0; i < 3; ++i) {
    node.Wait(kLineSettleMillis - 1);
    node.Arrive(answer);  // again and again, each time before the line settled
    EXPECT_TRUE(node.port.TakeWrites().empty());
  }
  node.Wait(kLineSettleMillis - 1);
  EXPECT_TRUE(node.port.TakeWrites().empty());
  node.Wait(1);
  const auto close = node.port.TakeWrites();
  ASSERT_EQ(close.size(), 1u);
  EXPECT_EQ(close[0][0], kLinkCommand);
  EXPECT_TRUE(node.link.awaitingAnswer())
      << "the repeats were dropped, not read as the close's answer";
}

// The pause after the start address is a deadline: the link sends nothing meanwhile, its resend
// timer stands still, and a node stopped during it sends nothing more.
TEST(NodeLink, ThePauseAfterTheStartAddressHoldsTheSteps) {
  for (const bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stopped during the pause" : "left to run");
    ProgrammerLists lists;
    platform::MemorySerialPort port;
    platform::FakeClock clock;
    NodeLink link(&port, clock, lists);
    const std::vector<uint8_t> image(300, 1);
    link.StartNode(14, image);
    uint64_t acceptedAt = 0;
    for (int i = 0; i < 20 && !acceptedAt; ++i) {
      Tick(link, clock);
      for (const auto& w : port.TakeWrites()) port.Feed(GoodBoard(w));
      link.Service();
      if (link.startAccepted()) acceptedAt = clock.MonotonicMillis();
    }
    ASSERT_NE(acceptedAt, 0u);
    ASSERT_EQ(link.wakeAtMillis(), acceptedAt + kStepFailurePauseMillis);
    if (stop) link.StopNode();
    // 2.4 s of ticks: more than the resend time, and nothing goes out.
    for (int i = 0; i < 48; ++i) {
      Tick(link, clock);
      EXPECT_TRUE(port.TakeWrites().empty());
    }
    EXPECT_EQ(link.resendCount(), 0);
    clock.Advance(acceptedAt + kStepFailurePauseMillis - clock.MonotonicMillis());
    link.Service();
    const auto first = port.TakeWrites();
    if (stop) {
      EXPECT_TRUE(first.empty());
      EXPECT_FALSE(link.nodeInProgress());
      continue;
    }
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0][0], kWriteCommand);
    EXPECT_EQ(first[0][2], 0);
  }
}

}  // namespace
}  // namespace kelvor::boot
