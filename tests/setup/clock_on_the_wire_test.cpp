// The time set in the clock dialog reaches the dryer: the simulated board on a pseudo-terminal
// keeps the clock that the panel's clock request carried.
#include <gtest/gtest.h>

#include "panel/app/dialog_registry.h"
#include "panel/kit/panel_context.h"
#include "panel/setup/set_time_dialog.h"
#include "support/board_on_pty.h"
#include "support/panel_fixture.h"
#include "support/wait.h"

namespace kelvor::setup {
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
    kit::PanelContext& context = main().context();
    SetTimeDialog d(&main(), context.texts, context.clock);
    d.sendCommand(kMonthDown);   // November
    d.sendCommand(kYearUp);      // 2027
    d.sendCommand(kHourUp);      // 11
    d.sendCommand(kMinuteDown);  // 59
    d.sendCommand(kSetTimeAccept);
  }
  const std::array<uint8_t, 5> expected{59, 11, 18, 11, 27};
  // The panel sends its clock once a second. A loaded machine may cut a request in two on the
  // line, and the board drops a request left incomplete too long, as a real one does; so the
  // seconds go on until the board has kept the clock set (or the wait gives up).
  kelvor::testing::WaitUntil([&] {
    ticks().Tick1s();
    ticks().Tick175();
    ticks().Tick175();
    return board.board().lastClockSetting() == expected;
  });
  EXPECT_EQ(board.board().lastClockSetting(), expected);
  EXPECT_EQ(clock.Now(), (platform::LocalTime{2027, 11, 18, 11, 59, 0}));
}

}  // namespace
}  // namespace kelvor::setup
