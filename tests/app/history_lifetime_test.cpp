// The panel and its shutdown history: a shutdown the board reports is in the history once the
// panel has stopped, however soon after the report the stop came, and is there after a restart.
#include <gtest/gtest.h>

#include "panel/model/history/shutdown_history.h"
#include "support/board_on_pty.h"
#include "support/panel_fixture.h"
#include "support/wait.h"
#include "tools/dryer-sim/scenario.h"

namespace kelvor::app {
namespace {

class HistoryLifetimeTest : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override {
    kelvor::testing::TestApp();
    root.MakeFolder("Hard Disk");
  }
};

TEST_F(HistoryLifetimeTest, AShutdownReportedJustBeforeTheStopIsStored) {
  const auto scenario = sim::ParseScenario(
      "set dryer_state 0x40\nset warning_node_id 14\nset warning_id 5\n", nullptr);
  ASSERT_TRUE(scenario);
  sim::SimOptions options;
  options.pace = false;
  kelvor::testing::BoardOnPty board(options, *scenario);
  for (int run = 0; run < 3; ++run) {
    Start(board.slavePath());
    ASSERT_TRUE(kelvor::testing::WaitUntil([&] {
      ticks().Tick175();
      ticks().Tick175();
      return !panel->shared.shutdowns.queue.Empty() || panel->historyWriter.stored() > 0;
    })) << "run "
        << run;
    // The first run lets the writer store it while the panel runs; the others stop at once,
    // when the writer may not have seen it yet.
    if (run == 0) {
      ASSERT_TRUE(kelvor::testing::WaitUntil([&] { return panel->historyWriter.stored() == 1; }));
    }
    panel.reset();
  }
  history::ShutdownHistory restarted(root.fs(), clock);
  uint64_t count = 0;
  ASSERT_TRUE(restarted.CountShutdownRecords(count).ok());
  EXPECT_EQ(count, 3u) << "one per start: each start sees the warning anew";
  history::ShutdownList list;
  ASSERT_TRUE(restarted.FillShutdownList(list, history::ShutdownSortOrder::kByTime).ok());
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0].shutdownId.substr(0, 4), u"0E05");
  EXPECT_EQ(list[0].nodeId, u"MAIN I/O");
  EXPECT_EQ(list[0].date, u"Dec 18, 2026");
}

}  // namespace
}  // namespace kelvor::app
