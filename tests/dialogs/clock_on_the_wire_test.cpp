// The time set in the clock dialog reaches the dryer: the simulated board on a pseudo-terminal
// keeps the clock that the panel's clock request carried.
#include <gtest/gtest.h>

#include "panel/core/dialog_registry.h"
#include "panel/core/panel_context.h"
#include "panel/dialogs/set_time_dialog.h"
#include "panel/link/change_requests.h"
#include "support/board_on_pty.h"
#include "support/panel_fixture.h"
#include "support/wait.h"

namespace kelvor::dialogs {
namespace {

class ClockOnTheWireTest : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override { kelvor::testing::TestApp(); }
};

TEST_F(ClockOnTheWireTest, TheNextClockRequestCarriesTheTimeSet) {
  sim::SimOptions options;
  options.pace = false;
  kelvor::testing::BoardOnPty board(options);
  Start(board.slavePath());
  clock.SetLocalTime({2026, 12, 18, 10, 0, 0});
  {
    core::PanelContext& context = main().context();
    SetTimeDialog d(&main(), context.texts, context.clock);
    d.sendCommand(kMonthDown);   // November
    d.sendCommand(kYearUp);      // 2027
    d.sendCommand(kHourUp);      // 11
    d.sendCommand(kMinuteDown);  // 59
    d.sendCommand(kSetTimeAccept);
  }
  const std::array<uint8_t, 5> expected{59, 11, 18, 11, 27};
  // The board's count of served requests is the one thing read across threads until the link
  // goes quiet; the clock it kept is read after that. The clock request is a one-shot: it is
  // done once a frame has carried it, which a loaded machine may take several cycles to build
  // (an answer not yet whole is no answer). Two more answers after that, the board has it.
  const auto cycleUntil = [&](const auto& done) {
    return kelvor::testing::WaitUntil([&] {
      ticks().Tick175();
      ticks().Tick175();
      return done();
    });
  };
  ticks().Tick1s();
  ASSERT_TRUE(cycleUntil([&] {
    return !link::IsChangeRequestPending(panel->shared, link::ChangeRequest::kPanelClock);
  }));
  const uint64_t served = board.board().requestsServed();
  ASSERT_TRUE(cycleUntil([&] { return board.board().requestsServed() >= served + 2; }));
  panel.reset();  // no more requests: the board is idle from here
  EXPECT_EQ(board.board().model().panelClock(), expected);
  EXPECT_EQ(clock.Now(), (platform::LocalTime{2027, 11, 18, 11, 59, 0}));
}

}  // namespace
}  // namespace kelvor::dialogs
