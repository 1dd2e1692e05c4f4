// The 175 ms, 1 s and 100 ms ticks and the deferred commands of the message loop.
#include <gtest/gtest.h>

#include <QTimer>

#include "panel/app/command_ids.h"
#include "panel/app/message_loop.h"
#include "panel/main_screen/warning_window.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/service/dipswitch_reminder_dialog.h"
#include "support/panel_fixture.h"
#include "support/pty_pair.h"
#include "support/status_frames.h"

namespace kelvor::app {
namespace {

using W = kit::PanelWindow;

// Calls the three ticks by hand and checks after how many of them something happens, so the
// periods are exact counts and not measured times. Effects are read from the panel's state, from
// the window shown or from the bytes on a pseudo-terminal. The last test runs the deferred
// commands through a pump of its own, since a dialog opened there holds up the caller until it is
// closed.
class TicksTest : public kelvor::testing::PanelFixture {};

TEST_F(TicksTest, BlinkPhaseIsShownFiveTicksAndHiddenThree) {
  std::string phases;
  for (int tick = 0; tick < 16; ++tick) {
    ticks().Tick175();
    phases += state().blink.phase ? '1' : '0';
  }
  // Two hidden ticks come first, the rest of a hidden spell; then five shown, three hidden, five
  // shown and one hidden, 16 in all.
  EXPECT_EQ(phases, "0011111000111110");
}

TEST_F(TicksTest, DelayedRedrawRunsOutAfter25Ticks) {
  state().delayedRedraw.request = 1;
  // The 25th tick clears the request and also sets the countdown back to 25 for the next one.
  for (int tick = 0; tick < 24; ++tick) ticks().Tick175();
  EXPECT_EQ(state().delayedRedraw.request, 1);
  ticks().Tick175();
  EXPECT_EQ(state().delayedRedraw.request, 0);
  EXPECT_EQ(state().delayedRedraw.countdown, 25u);
}

TEST_F(TicksTest, EverySecond175MsTickPollsTheBoard) {
  kelvor::testing::PtyPair pty;
  Start(pty.slavePath());
  // The count starts with this panel, so its first tick is odd and its second sends the poll.
  ticks().Tick175();
  EXPECT_TRUE(pty.Receive(7, 100).empty()) << "an odd count sends nothing";
  ticks().Tick175();
  EXPECT_EQ(pty.Receive(7), kelvor::testing::kPollRequest);
  ticks().Tick175();
  ticks().Tick175();
  EXPECT_EQ(pty.Receive(7), kelvor::testing::kPollRequest);
}

TEST_F(TicksTest, TenSecondsWithoutFramesShowTheConnectionLostWindow) {
  // The link's counter loses one a second: nine ticks leave 1 of 10 and the tenth reaches 0.
  // Tick100 then shows or hides the window accordingly.
  for (int second = 0; second < 9; ++second) ticks().Tick1s();
  ticks().Tick100();
  EXPECT_FALSE(visible(W::kWarning));
  ticks().Tick1s();
  ticks().Tick100();
  ASSERT_TRUE(visible(W::kWarning));
  window(W::kWarning)->grab();  // the window paints
  EXPECT_EQ(panel->shared.link.reconnectFlag.load(), 1) << "painting asks for a reconnect";
  EXPECT_EQ(window(W::kWarning)->caption(), " CONNECTION TO DRYER LOST!");

  panel->shared.link.linkAlive.store(10);  // a valid frame arrived
  ticks().Tick100();
  EXPECT_FALSE(visible(W::kWarning));
}

TEST_F(TicksTest, CableMarkerRunsToAndFroEveryThirdTick) {
  panel->shared.link.linkAlive.store(0);
  auto* warning = static_cast<main_screen::WarningWindow*>(window(W::kWarning));
  std::vector<int> positions;
  // One step is three ticks. The marker goes from 0 to 13 in 13 steps, rests there for one,
  // returns to 0 in 13 and rests again, so a round takes 28 steps and positions[28] equals
  // positions[0].
  for (int step = 0; step < 30; ++step) {
    for (int tick = 0; tick < 3; ++tick) ticks().Tick100();
    warning->grab();
    positions.push_back(warning->markerPosition());
  }
  EXPECT_EQ(positions[0], 1);
  EXPECT_EQ(positions[12], 13);
  EXPECT_EQ(positions[13], 13) << "turns at the end";
  EXPECT_EQ(positions[14], 12);
  EXPECT_EQ(positions[26], 0);
  EXPECT_EQ(positions[27], 0);
  EXPECT_EQ(positions[28], 1);
}

TEST_F(TicksTest, DipswitchReminderOpensOnceUntilTheProgramRestarts) {
  link::DeferredCommands& d = panel->shared.deferred;
  DeferredCommandPump pump(main(), panel->shared.deferred);
  int opened = 0;
  // RunDue() does not return while the dialog is open, so the press is queued beforehand: the zero
  // timer fires in the event loop that runs inside RunDue().
  auto pressExitWhenOpen = [&] {
    QTimer::singleShot(0, [&] {
      auto* dialog = platform::CeDialog::OpenDialog(link::DialogId::kDipswitchReminder);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->caption(), "Please turn off DEFAULTS dipswitch! - 33");
      ++opened;
      dialog->sendCommand(service::kDipswitchExit);
    });
  };
  d.dipswitchReminderRequest.store(1);
  pressExitWhenOpen();
  pump.RunDue();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(d.dipswitchReminderRequest.load(), 0);
  EXPECT_EQ(d.dipswitchReminderDismissed.load(), 1);
  // No press is queued this time, as no dialog is expected to wait for one.
  d.dipswitchReminderRequest.store(1);
  pump.RunDue();
  EXPECT_EQ(opened, 1) << "dismissed for the rest of the run";
}

}  // namespace
}  // namespace kelvor::app
