// The 1 s and 100 ms housekeeping steps that belong to the panel core.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>

#include "panel/kit/hold_to_repeat.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"
#include "support/utf16_file.h"
#include "support/wait.h"

namespace kelvor::app {
namespace {

// Drives the one-second tick and the hold-to-repeat helper by hand, so that the outcome depends on
// the number of ticks and not on elapsed time. The tests write the shared image and counters in
// place of a board, tick, and read what follows: message boxes, history records, dialog commands
// or the next frame to send. Real waiting is needed just for the history, whose writer works on
// its own thread.
class HousekeepingTest : public kelvor::testing::PanelFixture {};

TEST_F(HousekeepingTest, AutoStartFinishedIsAnnouncedOncePerRunInTheShownUnits) {
  root.Write("Languages/EN/AutoStartFinishedMessageF.txt",
             kelvor::testing::Utf16File({u"Done, in F."}));
  root.Write("Languages/EN/AutoStartFinishedMessageC.txt",
             kelvor::testing::Utf16File({u"Done, in C."}));
  platform::MessageBoxScript boxes;
  // Reads the stored history and not the writer's queue, so an acceptance counts here only once
  // the writer has stored it.
  auto accepted = [&] {
    int n = 0;
    panel->history.ReadShutdowns(
        history::ShutdownSortOrder::kByTime, [&](const history::ShutdownRecord& r) {
          n += r.shutdownText == u"User Accepted Auto-Start MC Setup" && r.nodeName == u"Global";
        });
    return n;
  };

  ticks().Tick1s();
  // Lets queued events run first, so that a box put off by the tick would be seen by the check.
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes.shown().empty());

  panel->shared.derived.siUnits.store(1);  // temperatures in degrees Celsius
  panel->shared.image.Set(280, 0x80);      // auto-start finished
  ticks().Tick1s();
  ticks().Tick1s();  // a tick while the box waits asks nothing more
  QCoreApplication::processEvents();
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].caption, "Auto-Start Finished...");
  EXPECT_TRUE(boxes.shown()[0].text.contains("Done, in C."));
  // The OK went to the history's writer, which stores it on its own thread.
  EXPECT_TRUE(kelvor::testing::WaitUntil([&] { return panel->historyWriter.stored() >= 1; }));
  EXPECT_EQ(accepted(), 1);

  // Clearing and setting the flag gives the tick a new rising edge, so a count that stays at one
  // shows that the announcement itself is remembered and not just the flag's last value.
  panel->shared.image.Set(280, 0x00);
  ticks().Tick1s();
  panel->shared.image.Set(280, 0x80);
  ticks().Tick1s();
  QCoreApplication::processEvents();
  EXPECT_EQ(boxes.shown().size(), 1u) << "reported twice in one run, shown once";
  EXPECT_EQ(accepted(), 1);
}

constexpr platform::ControlTemplate kSpeedControls[] = {
    {1047, platform::ControlKind::kPushButton, "INCREASE", 10, 10, 60, 20},
    {1046, platform::ControlKind::kPushButton, "DECREASE", 80, 10, 60, 20},
};
constexpr platform::DialogTemplate kSpeedTemplate{166,      200, 100,           "speed",
                                                  "System", 8,   kSpeedControls};

TEST_F(HousekeepingTest, HeldButtonRepeatsEveryTickFromItsSixthTick) {
  platform::CeDialog dialog(kSpeedTemplate, &main());
  std::vector<int> commands;
  QObject::connect(&dialog, &platform::CeDialog::commandSent,
                   [&](int id) { commands.push_back(id); });
  dialog.show();
  // The helper is handed neither dialog nor button: it finds the open dialog and the held button
  // by itself.
  kit::HoldToRepeat repeat;
  repeat.Tick();  // nothing held: the delay becomes 5
  auto* increase = qobject_cast<QAbstractButton*>(dialog.control(1047));
  increase->setDown(true);
  // Ticks 1 to 5 use up the delay without a command; ticks 6 to 10 send one each, hence five.
  for (int tick = 1; tick <= 5; ++tick) repeat.Tick();
  EXPECT_TRUE(commands.empty());
  for (int tick = 6; tick <= 10; ++tick) repeat.Tick();
  EXPECT_EQ(commands, std::vector<int>(5, 1047));
  increase->setDown(false);
  repeat.Tick();
  EXPECT_EQ(repeat.delay(1), kit::kRepeatDelayTicks) << "one tick released resets the delay";
  // Both held: the first in the order of examination repeats.
  qobject_cast<QAbstractButton*>(dialog.control(1046))->setDown(true);
  increase->setDown(true);
  commands.clear();
  // The release has restored the delay, so of seven ticks five pass silently and two send 1047;
  // the other held button sends nothing.
  for (int tick = 0; tick < 7; ++tick) repeat.Tick();
  EXPECT_EQ(commands, std::vector<int>(2, 1047));
  dialog.hide();
  // The delay has run out by now, so with the dialog still shown the next tick would send a
  // command.
  commands.clear();
  repeat.Tick();
  EXPECT_TRUE(commands.empty()) << "a closed dialog is not looked at";
}

}  // namespace
}  // namespace kelvor::app

#include "panel/model/link/change_request_builder.h"
#include "panel/model/link/change_requests.h"

namespace kelvor::app {
namespace {

TEST_F(HousekeepingTest, EverySecondTheClockGoesOutAndTheHoldOffsRunDown) {
  clock.SetLocalTime({2015, 12, 25, 14, 7, 30});
  panel->shared.shutdowns.holdOff.store(100);
  panel->shared.link.linkAlive.store(10);
  ticks().Tick1s();
  uint8_t frame[link::kSendBufferLength] = {};
  ASSERT_TRUE(link::BuildChangeRequestFrame(frame, panel->shared));
  // The first byte is the frame's length, 12, of which the last two bytes, the CRC, are not
  // compared. The clock starts at the sixth byte: minute 7 (0x07), hour 14 (0x0E), day 25 (0x19),
  // month 12 (0x0C) and year 15 (0x0F), counted from 2000. The 30 seconds are not sent.
  EXPECT_EQ(std::vector<uint8_t>(frame, frame + 10),
            (std::vector<uint8_t>{0x0C, 0x01, 0x00, 0x35, 0x05, 0x07, 0x0E, 0x19, 0x0C, 0x0F}));
  EXPECT_EQ(panel->shared.shutdowns.holdOff.load(), 99u);
  EXPECT_EQ(panel->shared.link.linkAlive.load(), 9u);
  EXPECT_FALSE(link::BuildChangeRequestFrame(frame, panel->shared)) << "one-shot: sent once";
}

}  // namespace
}  // namespace kelvor::app
