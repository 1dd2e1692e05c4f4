// The panel and its link thread together: a lost link is re-established whatever screen is
// shown, and a panel torn down while its link thread works stops cleanly.
#include <gtest/gtest.h>

#include "panel/app/command_ids.h"
#include "support/board_on_pty.h"
#include "support/panel_fixture.h"
#include "support/pty_pair.h"
#include "support/status_frames.h"
#include "support/wait.h"

namespace kelvor::app {
namespace {

using kelvor::testing::PtyPair;

// The next request the panel wrote on the line, cut by its first byte (a poll is 7 bytes, a
// reconnect request 4, a change request frame as long as its first byte says).
std::vector<uint8_t> NextRequest(const PtyPair& board) {
  std::vector<uint8_t> request = board.Receive(1, 3000);
  if (request.empty()) return request;
  const size_t length = request[0] == 0x07 ? 7 : request[0] == 0x06 ? 4 : request[0];
  const std::vector<uint8_t> rest = board.Receive(length - 1, 3000);
  request.insert(request.end(), rest.begin(), rest.end());
  return request;
}

class LinkLifetimeTest : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override { kelvor::testing::TestApp(); }
  // One link cycle: the 175 ms timer signals the poll event on every second tick.
  void Cycle() {
    ticks().Tick175();
    ticks().Tick175();
  }
};

TEST_F(LinkLifetimeTest, ReconnectIsRequestedWhileAFullScreenWindowCoversTheWarning) {
  PtyPair board;  // a board that never answers
  Start(board.slavePath());
  main().Command(kCommandTemps);
  ASSERT_TRUE(visible(kit::PanelWindow::kTempSelect));

  for (int second = 0; second < 10; ++second) ticks().Tick1s();
  ASSERT_TRUE(panel->shared.link.Lost());
  ticks().Tick100();

  // The requests of the cycles so far are polls and clock frames; then the reconnect request.
  std::vector<uint8_t> request;
  for (int cycle = 0; cycle < 8 && request != kelvor::testing::kReconnectRequest; ++cycle) {
    Cycle();
    request = NextRequest(board);
  }
  EXPECT_EQ(request, kelvor::testing::kReconnectRequest);
  EXPECT_TRUE(visible(kit::PanelWindow::kTempSelect)) << "the operator's screen stays";
  EXPECT_EQ(window(kit::PanelWindow::kWarning)->caption(), " CONNECTION TO DRYER LOST!");
}

TEST_F(LinkLifetimeTest, PanelTornDownWhileItsLinkThreadWorks) {
  sim::SimOptions options;
  options.pace = false;
  kelvor::testing::BoardOnPty board(options);
  for (int run = 0; run < 10; ++run) {
    Start(board.slavePath());
    const uint64_t seen = board.board().requestsSeen();
    ASSERT_TRUE(kelvor::testing::WaitUntil([&] {
      Cycle();
      return board.board().requestsSeen() > seen;
    })) << "run "
        << run;
    // Cycles are signalled faster than the link runs them, so one is under way at the end.
    for (int tick = 0; tick < 40; ++tick) ticks().Tick175();
    panel.reset();
  }
}

}  // namespace
}  // namespace kelvor::app
