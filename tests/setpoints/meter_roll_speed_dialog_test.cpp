// The meter roll speed setpoints dialog as the operator and the dryer's knob use it: its choices
// by control scheme, held INCREASE, ACCEPT and CANCEL, and the knob's speeds while it is open.
#include "panel/setpoints/meter_roll_speed_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <functional>

#include "panel/app/command_ids.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setpoints/meter_roll_speed_rules.h"
#include "platform/widgets/message_box.h"
#include "support/board_on_pty.h"
#include "support/line_trace.h"
#include "support/panel_fixture.h"
#include "support/wait.h"
#include "tools/dryer-sim/scenario.h"

namespace kelvor::setpoints {
namespace {

namespace status = link::status;
using link::ChangeRequest;
using main_screen::MeterRollView;

// Walks the selection rule through the moisture control byte: bits 0-5 hold the scheme, bit 6
// means a single speed. 0xC1 is scheme 1 with bit 6 set, so low goes to high and high stays, while
// 0x81 swaps low and high. Speeds count 0 low, 1 medium, 2 high.
TEST(MeterRollSpeedRules, SelectActsOnlyInSchemeOne) {
  struct Case {
    uint8_t moistureControl, controlState;
    int selected, next;
  };
  const Case cases[] = {
      {0x81, 0x00, 0, 2},                      // low -> high
      {0x81, 0x00, 2, 0},                      // high -> low
      {0x81, 0x00, 1, 1},                      // medium stays
      {0xC1, 0x00, 0, 2},                      // single speed: high
      {0xC1, 0x00, 2, 2}, {0x81, 0x02, 0, 1},  // control state bit 1: medium
      {0x41, 0x00, 2, 2},                      // single speed, choices hidden: still scheme 1
      {0x82, 0x00, 0, 0},                      // scheme 2: nothing
      {0x83, 0x02, 2, 2},                      // scheme 3: nothing
      {0x89, 0x00, 0, 0},                      // bits 0-5 are 9: not scheme 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextSelectedSpeed(c.moistureControl, c.controlState, c.selected), c.next)
        << std::hex << int(c.moistureControl) << " " << int(c.controlState) << " " << c.selected;
  }
}

// Each row gives the paint plan expected for one combination of moisture control, drying mode and
// learning minutes. An empty optional means that the plan carries no value for the first choice or
// the mode text, which is different from a choice that is not pressed. All fields are compared, so
// a new plan field needs a column here too.
TEST(MeterRollSpeedRules, WhatEachSchemeShows) {
  struct Case {
    uint8_t moistureControl, dryingMode, learning;
    MeterRollView view;
    bool flag;
    ChoicesShown choices;
    std::optional<bool> firstPressed;
    std::optional<unsigned> modeText;
    bool tracking;
  };
  using C = ChoicesShown;
  // Rows to read in pairs: 0x22 is 0x02 plus bit 5, which keeps the three bars but turns on the
  // flag, the first choice and tracking. 0x83 loses its flag once learning is 20, and 0x03,
  // without bit 7, falls back to the medium bar. Byte 0x00 shows the medium bar in drying mode 1
  // and nothing in mode 0.
  const Case cases[] = {
      {0x83, 0, 0, MeterRollView::kAutomatic, true, C::kKeep, {}, {}, false},
      {0x83, 0, 20, MeterRollView::kAutomatic, false, C::kKeep, {}, {}, false},
      {0x03, 0, 0, MeterRollView::kMediumBar, false, C::kHidden, {}, {}, false},
      {0x01, 0, 0, MeterRollView::kMediumBar, false, C::kHidden, {}, {}, false},
      {0xC1, 0, 0, MeterRollView::kHighBar, false, C::kShown, true, 347u, false},
      {0x81, 0, 0, MeterRollView::kLowAndHigh, false, C::kShown, false, 354u, false},
      {0x22, 0, 0, MeterRollView::kThreeBars, true, C::kKeep, true, 348u, true},
      {0x02, 0, 0, MeterRollView::kThreeBars, false, C::kKeep, false, 348u, false},
      {0x04, 0, 0, MeterRollView::kMediumBar, false, C::kHidden, {}, {}, false},
      {0x05, 0, 0, MeterRollView::kMediumBar, false, C::kHidden, {}, {}, false},
      {0x00, 1, 0, MeterRollView::kMediumBar, false, C::kHidden, {}, {}, false},
      {0x06, 1, 0, MeterRollView::kMediumBar, false, C::kHidden, {}, {}, false},
      {0x00, 0, 0, MeterRollView::kNone, false, C::kKeep, {}, {}, false},
      {0x07, 0, 0, MeterRollView::kNone, false, C::kKeep, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << int(c.moistureControl) << " mode "
                                      << int(c.dryingMode) << " learning " << int(c.learning));
    const SpeedPaintPlan plan = PlanSpeedPaint(c.moistureControl, c.dryingMode, c.learning);
    EXPECT_EQ(plan.view, c.view);
    EXPECT_EQ(plan.flag, c.flag);
    EXPECT_EQ(plan.choices, c.choices);
    EXPECT_EQ(plan.firstChoicePressed, c.firstPressed);
    EXPECT_EQ(plan.modeText, c.modeText);
    EXPECT_EQ(plan.tracking, c.tracking);
  }
  EXPECT_EQ(TrackingHigh(90), 100) << "103 capped";
  EXPECT_EQ(TrackingLow(90), 76);
}

// Drives the dialog without a dryer: tests write the status image and the shared flags directly,
// open the dialog through the main window's command, then read the outgoing requests it leaves
// behind.
class SpeedDialogTest : public kelvor::testing::PanelFixture {
 protected:
  link::LinkShared& shared() { return panel->shared; }
  void SetImage(size_t offset, uint8_t value) { shared().image.Set(offset, value); }
  // Takes high first, as the dryer's codes do, whereas speeds() is indexed by selection, where low
  // is 0 and high is 2.
  void SetSpeeds(uint8_t high, uint8_t medium, uint8_t low) {
    SetImage(status::kMeteringRollHighSpeed, high);
    SetImage(status::kMeteringRollMediumSpeed, medium);
    SetImage(status::kMeteringRollLowSpeed, low);
  }
  // Returns the first outgoing byte whether or not the request is pending, so a test that cares
  // about sending must check IsChangeRequestPending as well.
  uint8_t Outgoing(ChangeRequest id) {
    uint8_t v = 0;
    link::ReadOutgoing(shared(), id, std::span(&v, 1));
    return v;
  }
  // Opens the dialog as the knob's command does and runs `use` while it is open.
  void WithDialog(const std::function<void(MeterRollSpeedDialog&)>& use) {
    bool ran = false;
    // Looks for the dialog until its loop runs: a box or a wait before it (the line is slow under
    // load) runs a loop of its own first. One that never opens ends whatever loop holds the
    // command instead of leaving the test in it.
    QTimer look;
    look.setInterval(10);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The command below does not return while the dialog is open, so the test body has to run from
    // this timer, inside the dialog's own loop. The captured locals stay valid because the timer
    // is stopped before this function returns.
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<MeterRollSpeedDialog*>(
          platform::CeDialog::OpenDialog(link::DialogId::kMeterRollSpeed));
      if (!dialog) {
        if (std::chrono::steady_clock::now() < giveUp) return;
        look.stop();
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        return;
      }
      // Stopped before the body runs: a body that processes events would otherwise let the timer
      // fire again and start the same body a second time inside itself.
      look.stop();
      ran = true;
      use(*dialog);
      // ACCEPT or CANCEL in the body has already closed the dialog; otherwise it is closed here so
      // that the command can return. A failed ASSERT in the body leaves only the body, so this
      // line still runs.
      if (dialog->isVisible()) dialog->reject();
    });
    look.start();
    main().Command(app::kCommandSpeedDialog);
    // Covers the command returning without ever opening the dialog, when the timer is still
    // looking.
    look.stop();
    EXPECT_TRUE(ran) << "the dialog did not open";
    // Checked after every way of closing: the shared open flag must be back to 0 once the command
    // returns.
    EXPECT_EQ(shared().meterRoll.speedDialogOpen.load(), 0);
  }
  // Gives null when the id is no button, and callers use the result unchecked, so pass button ids
  // only.
  static QAbstractButton* Button(MeterRollSpeedDialog& d, int id) {
    return qobject_cast<QAbstractButton*>(d.control(id));
  }
};

TEST_F(SpeedDialogTest, HeldIncreaseRepeatsAndAcceptSendsTheHighSpeed) {
  shared().meterRoll.panelKeys.store(1);
  SetImage(status::kMoistureControl, 0x81);  // scheme 1, two speeds
  SetSpeeds(70, 50, 20);
  const uint8_t low[1] = {0};
  // The one-byte span reaches only the head of the speed block, the selected speed; the high,
  // medium and low speeds follow it.
  link::SetWorkingValue(shared(), ChangeRequest::kSpeedBlock, low);  // low selected
  WithDialog([&](MeterRollSpeedDialog& d) {
    EXPECT_EQ(d.selected(), main_screen::kHighSpeed) << "opening advances the selection once";
    EXPECT_TRUE(link::IsChangeRequestPending(shared(), ChangeRequest::kSelectedSpeed));
    EXPECT_EQ(d.plan().view, MeterRollView::kLowAndHigh);
    EXPECT_TRUE(Button(d, kSpeedIncrease)->isEnabled());
    // setDown emits neither pressed nor clicked, so every step counted here comes from the 100 ms
    // tick finding the button down. The release adds no step either, which makes the total exact:
    // 20 ticks less 5 of delay is 15 steps, 70 to 85.
    Button(d, kSpeedIncrease)->setDown(true);
    for (int tick = 0; tick < 20; ++tick) ticks().Tick100();  // two seconds
    Button(d, kSpeedIncrease)->setDown(false);
    // Five ticks' delay, then one step every tick.
    EXPECT_EQ(d.speeds()[main_screen::kHighSpeed], 70 + 15);
    d.sendCommand(kSpeedAccept);
  });
  EXPECT_TRUE(link::IsChangeRequestPending(shared(), ChangeRequest::kMeteringRollHighSpeed));
  EXPECT_EQ(Outgoing(ChangeRequest::kMeteringRollHighSpeed), 85);
  EXPECT_FALSE(link::IsChangeRequestPending(shared(), ChangeRequest::kMeteringRollMediumSpeed))
      << "unchanged speeds are not sent";
  EXPECT_TRUE(link::IsChangeRequestPending(shared(), ChangeRequest::kStatusSpeedBlock));
  uint8_t block[4] = {};
  link::ReadOutgoing(shared(), ChangeRequest::kStatusSpeedBlock, block);
  EXPECT_EQ(block[0], 2) << "the working selected speed";
  // The block still carries 70, not the edited 85: the new speed travels in its own request,
  // checked above.
  EXPECT_EQ(block[1], 70) << "with the dryer's speeds";
}

TEST_F(SpeedDialogTest, StepsStopAtTheEndsAndThePanelKeysOffDisableThem) {
  shared().meterRoll.panelKeys.store(1);
  SetImage(status::kMoistureControl, 0x81);
  SetSpeeds(100, 50, 0);
  const uint8_t low[1] = {0};
  link::SetWorkingValue(shared(), ChangeRequest::kSpeedBlock, low);
  // Low is selected beforehand, so opening advances to high, already at 100. SELECT then returns
  // to low, already at 0, and each end is tried with one step beyond it.
  WithDialog([&](MeterRollSpeedDialog& d) {
    d.sendCommand(kSpeedIncrease);  // high at 100
    EXPECT_EQ(d.speeds()[main_screen::kHighSpeed], 100);
    d.sendCommand(kSpeedSelect);  // high -> low
    EXPECT_EQ(d.selected(), main_screen::kLowSpeed);
    d.sendCommand(kSpeedDecrease);
    EXPECT_EQ(d.speeds()[main_screen::kLowSpeed], 0);
  });
  // The keys are switched off between two openings, so this part checks the state the dialog takes
  // up when it opens.
  shared().meterRoll.panelKeys.store(0);
  WithDialog([&](MeterRollSpeedDialog& d) {
    for (int id : {kSpeedIncrease, kSpeedDecrease, kSpeedSelect, kSpeedAdjustGroup}) {
      EXPECT_FALSE(d.control(id)->isEnabled()) << id;
    }
  });
}

// The dryer's meter roll setup changed while the dialog is open (here: the panel keys came on):
// the dialog enables its buttons again without being reopened.
TEST_F(SpeedDialogTest, MeterRollSetupChangeReappliesTheEnableStep) {
  SetImage(status::kMoistureControl, 0x81);
  WithDialog([&](MeterRollSpeedDialog& d) {
    ASSERT_FALSE(d.control(kSpeedIncrease)->isEnabled());
    // Storing the keys alone must change nothing at the next tick. The dialog reacts to
    // meterRollSetupChanged, and the tick that handles it also clears it, so each change is
    // applied once.
    shared().meterRoll.panelKeys.store(1);
    ticks().Tick100();
    EXPECT_FALSE(d.control(kSpeedIncrease)->isEnabled()) << "nothing changed on the dryer";
    shared().derived.meterRollSetupChanged.store(1);
    ticks().Tick100();
    EXPECT_TRUE(d.control(kSpeedIncrease)->isEnabled());
    EXPECT_EQ(shared().derived.meterRollSetupChanged.load(), 0);
  });
}

// In 0x22 tracking derives both outer speeds from the medium one as the dialog opens: medium 90
// replaces high 95 with 100 and low 60 with 76. Both now differ from the dryer's values, so ACCEPT
// sends them.
TEST_F(SpeedDialogTest, TrackingAndAcceptInSchemeTwoKeepTheDryingCriteriaBits) {
  SetImage(status::kMoistureControl, 0x22);
  SetImage(status::kDryingCriteria, 0x81);  // auto-centering on
  SetSpeeds(95, 90, 60);
  WithDialog([&](MeterRollSpeedDialog& d) {
    EXPECT_EQ(d.speeds()[main_screen::kHighSpeed], 100);
    EXPECT_EQ(d.speeds()[main_screen::kLowSpeed], 76);
    EXPECT_TRUE(Button(d, kSpeedFirstChoice)->isChecked());
    d.sendCommand(kSpeedAccept);
  });
  // 0x81 becomes 0x83: ACCEPT sets bit 1 and leaves bits 0 and 7 as the dryer had them.
  EXPECT_EQ(Outgoing(ChangeRequest::kDryingCriteria), 0x83);
  EXPECT_EQ(Outgoing(ChangeRequest::kMeteringRollHighSpeed), 100);
  EXPECT_EQ(Outgoing(ChangeRequest::kMeteringRollLowSpeed), 76);
}

TEST_F(SpeedDialogTest, ModeButtonAsksBeforeTrackingAndSendsTheMoistureControlByte) {
  SetImage(status::kMoistureControl, 0x02);
  platform::MessageBoxScript boxes;
  // Answers are queued in the order the boxes appear, before the dialog opens, since each press of
  // the mode button waits for its box: the first gets No, the second Yes.
  boxes.Answer(platform::BoxAnswer::kNo);
  boxes.Answer(platform::BoxAnswer::kYes);
  WithDialog([&](MeterRollSpeedDialog& d) {
    d.sendCommand(kSpeedMode);
    EXPECT_EQ(Outgoing(ChangeRequest::kMoistureControl), 0x02) << "No: unchanged copy";
    d.sendCommand(kSpeedMode);
    EXPECT_EQ(Outgoing(ChangeRequest::kMoistureControl), 0x22);
    // With no dryer attached the test plays its reply: first the image byte, then statusChanged(),
    // which makes the dialog plan again from the image. The order matters, because the plan would
    // otherwise be made from the old 0x02.
    SetImage(status::kMoistureControl, 0x22);  // the dryer's echo
    d.statusChanged();
    EXPECT_TRUE(Button(d, kSpeedFirstChoice)->isChecked());
    EXPECT_EQ(d.plan().view, MeterRollView::kThreeBars);
    EXPECT_TRUE(d.plan().flag);
  });
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0].caption, kTrackingCaption);
}

TEST_F(SpeedDialogTest, LearningPeriodIsAskedFirstInSchemeThree) {
  SetImage(status::kMoistureControl, 0x03);
  SetImage(status::kLearningPeriodMinutes, 30);
  SetImage(status::kControlState, 0x04);
  platform::MessageBoxScript boxes;
  boxes.Answer(platform::BoxAnswer::kNo);
  bool opened = false;
  // Guards against a hang: should the dialog open despite the No, this closes it and records that
  // it did.
  QTimer::singleShot(0, [&] {
    if (auto* d = platform::CeDialog::OpenDialog(link::DialogId::kMeterRollSpeed)) {
      opened = true;
      d->reject();
    }
  });
  main().Command(app::kCommandSpeedDialog);
  // Runs the single shot now if the command returned without a loop of its own, while the local it
  // captures still exists.
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].caption, "MOISTURE CONTROL LEARNING PERIOD STILL ACTIVE");

  // The same state with Yes must open the dialog; the empty body is enough because WithDialog
  // itself checks that it ran.
  boxes.Answer(platform::BoxAnswer::kYes);
  WithDialog([](MeterRollSpeedDialog&) {});
}

using kelvor::testing::ReceivedRequests;

// These tests run the panel against a simulated dryer board on a pseudo-terminal and read the
// board's trace afterwards.
class SpeedDialogOnTheLineTest : public SpeedDialogTest {
 protected:
  // Replaces the inherited set-up, so no panel exists until the test calls Start with the path of
  // a board it has already created.
  void SetUp() override { kelvor::testing::TestApp(); }
};

// The knob turns the high speed to 90 while the dialog is open: the bars follow, the dryer's
// setpoint stays at 80. CANCEL gives the knob back the speeds it had at the opening, until the
// dryer shows them, and then no more.
TEST_F(SpeedDialogOnTheLineTest, KnobMovesTheBarsAndCancelRestoresTheOpeningSpeeds) {
  std::string error;
  // Codes 156 to 158 are the speed setpoints and 160 to 162 the knob's speeds, both high, medium,
  // low. The timed lines then move only the knob's high speed and select high: the low six bits of
  // 0x82 are 2.
  const auto scenario = sim::ParseScenario(
      "set moisture_control 0x02\nset 156 80\nset 157 50\nset 158 20\n"
      "set 160 80\nset 161 50\nset 162 20\nset 230 50\n"
      "at 1 set knob_high_speed 90\nat 1 set selected_speed 0x82\n",
      &error);
  ASSERT_TRUE(scenario) << error;
  const std::string trace = (root.path() / "trace.txt").string();
  sim::SimOptions options;
  options.pace = false;
  options.traceFile = trace;
  auto board = std::make_unique<kelvor::testing::BoardOnPty>(options, *scenario);
  Start(board->slavePath());
  uint64_t cycles = 0;
  // One exchange with the board: two 175 ms ticks, then a wait until the board has served as many
  // requests as cycles were run. The count is cumulative, so every exchange must go through this
  // helper to keep the two in step.
  auto cycle = [&] {
    ticks().Tick175();
    ticks().Tick175();
    ++cycles;
    const bool served =
        kelvor::testing::WaitUntil([&] { return board->board().requestsServed() >= cycles; });
    QApplication::processEvents();  // the link thread's repaint requests
    return served;
  };
  // Waits for the first status to reach the image, so that the dialog opens with the dryer's
  // speeds and CANCEL has 80, 50, 20 to restore.
  ASSERT_TRUE(kelvor::testing::WaitUntil([&] {
    cycle();
    return shared().image.Get(status::kMeteringRollHighSpeed) == 80;
  }));

  size_t requestsBeforeCancel = 0;
  WithDialog([&](MeterRollSpeedDialog& d) {
    EXPECT_EQ(d.speeds()[main_screen::kHighSpeed], 80);
    ASSERT_TRUE(kelvor::testing::WaitUntil([&] {
      cycle();
      return d.speeds()[main_screen::kHighSpeed] == 90;
    })) << "the knob's speed reaches the open dialog";
    EXPECT_EQ(d.plan().view, MeterRollView::kThreeBars);
    // Taken just before CANCEL, so the trace can be shown to hold requests made after it.
    requestsBeforeCancel = board->board().requestsSeen();
    d.sendCommand(kSpeedCancel);
  });
  ASSERT_TRUE(kelvor::testing::WaitUntil([&] {
    cycle();
    return !link::IsChangeRequestPending(shared(), ChangeRequest::kOpeningSpeeds);
  })) << "confirmed once the dryer shows the opening speeds";
  EXPECT_EQ(shared().image.Get(status::kMeteringRollHighSpeed), 80);
  uint8_t knob[4] = {};
  link::ReadOutgoing(shared(), ChangeRequest::kSpeedBlock, knob);
  EXPECT_EQ(knob[1], 80) << "the knob's high speed is back";
  // Four more exchanges give a request that is wrongly still pending the chance to show up in the
  // trace.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(cycle());
  // The panel goes first, while its line still exists, then the board; the trace is read only when
  // neither can add to it.
  panel.reset();
  board.reset();

  const std::vector<std::string> requests = ReceivedRequests(trace);
  ASSERT_GT(requests.size(), requestsBeforeCancel);
  // Hex as traced: 00 A0 is code 160, 03 the number of values, then 50 32 14 for 80, 50, 20.
  const std::string opening = "00 A0 03 50 32 14";  // code 160: 80, 50, 20
  size_t sent = 0, last = 0;
  for (size_t i = 0; i < requests.size(); ++i) {
    if (requests[i].find(opening) != std::string::npos) {
      ++sent;
      last = i;
    }
  }
  EXPECT_GE(sent, 1u);
  // Repeats are allowed because the request stays pending until a status shows the speeds, but
  // only a few exchanges may pass before that.
  EXPECT_LE(sent, 3u);
  // At least four requests must follow the last one that carried the opening speeds, matching the
  // four exchanges run after the confirmation.
  EXPECT_LT(last + 4, requests.size()) << "no longer sent after the dryer showed the speeds";
}

// Held INCREASE for two seconds, ACCEPT: the new high speed goes to the dryer as code 156.
TEST_F(SpeedDialogOnTheLineTest, AcceptSendsTheHeldHighSpeed) {
  std::string error;
  const auto scenario =
      sim::ParseScenario("set moisture_control 0x81\nset 156 60\nset 157 50\nset 158 20\n", &error);
  ASSERT_TRUE(scenario) << error;
  const std::string trace = (root.path() / "trace.txt").string();
  sim::SimOptions options;
  options.pace = false;
  options.traceFile = trace;
  auto board = std::make_unique<kelvor::testing::BoardOnPty>(options, *scenario);
  Start(board->slavePath());
  // Set after Start, which creates the panel that owns this state; without the keys INCREASE would
  // be disabled.
  shared().meterRoll.panelKeys.store(1);
  uint64_t cycles = 0;
  auto cycle = [&] {
    ticks().Tick175();
    ticks().Tick175();
    ++cycles;
    const bool served =
        kelvor::testing::WaitUntil([&] { return board->board().requestsServed() >= cycles; });
    QApplication::processEvents();
    return served;
  };
  ASSERT_TRUE(kelvor::testing::WaitUntil([&] {
    cycle();
    return shared().image.Get(status::kMeteringRollHighSpeed) == 60;
  }));
  const uint8_t low[1] = {0};
  link::SetWorkingValue(shared(), ChangeRequest::kSpeedBlock, low);
  WithDialog([&](MeterRollSpeedDialog& d) {
    ASSERT_EQ(d.selected(), main_screen::kHighSpeed);
    Button(d, kSpeedIncrease)->setDown(true);
    // Only the 100 ms tick runs during the hold, so no exchange with the dryer mixes in and the
    // speed rises by 15, from 60 to 75.
    for (int tick = 0; tick < 20; ++tick) ticks().Tick100();
    Button(d, kSpeedIncrease)->setDown(false);
    d.sendCommand(kSpeedAccept);
  });
  // The image was last seen at 60, so 75 here means the full round trip: ACCEPT's request reached
  // the board, was stored there and came back in its status.
  ASSERT_TRUE(kelvor::testing::WaitUntil([&] {
    cycle();
    return shared().image.Get(status::kMeteringRollHighSpeed) == 75;
  })) << "the dryer holds the new high speed";
  panel.reset();
  board.reset();
  bool sent = false;
  for (const std::string& request : ReceivedRequests(trace)) {
    // 00 9C is code 156, 01 the number of values and 4B the speed 75.
    sent |= request.find("00 9C 01 4B") != std::string::npos;  // 156: 75
  }
  EXPECT_TRUE(sent);
}

}  // namespace
}  // namespace kelvor::setpoints
