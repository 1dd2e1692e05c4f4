// The setup menus as the operator uses them: SETUP, the entries each dryer offers, the small
// setup questions and the settings they change, the auto-start road, the language choice.
#include <gtest/gtest.h>

#include <QTimer>
#include <fstream>
#include <string>
#include <vector>

#include "panel/app/command_ids.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setup/extended_setup_selection_window.h"
#include "panel/setup/setup_selection_window.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "support/board_on_pty.h"
#include "support/line_trace.h"
#include "support/panel_fixture.h"
#include "support/wait.h"
#include "tools/dryer-sim/scenario.h"

namespace kelvor::app {
namespace {

namespace status = link::status;
using link::ChangeRequest;
using SetupMenu = setup::SetupSelectionWindow;
using Extended = setup::ExtendedSetupSelectionWindow;

// Answers the dialog `resource` with `control` as soon as it is open (a modal dialog runs its
// own loop, in which this timer fires).
void AnswerDialog(int resource, int control) {
  // Call this before the click that opens the dialog, because click() does not return until a
  // modal dialog is closed. The two numbers are captured by value since this function has returned
  // by the time the timer fires. A failed ASSERT leaves only the lambda, so the test records the
  // failure and goes on.
  QTimer::singleShot(0, [resource, control] {
    platform::CeDialog* dialog = platform::CeDialog::OpenDialog(resource);
    ASSERT_NE(dialog, nullptr) << "dialog " << resource << " is not open";
    dialog->sendCommand(control);
  });
}

// Gives the tests the two menu windows, the shared link state and short ways to read and write it.
// No dryer is connected in the tests that use this class directly: they write the status image
// themselves and look at what the panel would send.
class SetupMenusTest : public kelvor::testing::PanelFixture {
 protected:
  SetupMenu& setup() { return *main().windowAs<SetupMenu>(kit::PanelWindow::kSetupSelection); }
  Extended& extended() {
    return *main().windowAs<Extended>(kit::PanelWindow::kExtendedSetupSelection);
  }
  link::LinkShared& shared() { return panel->shared; }
  // Puts a byte into the status image as if the dryer had reported it. No frame is decoded, so
  // whatever the panel works out on a tick needs a tick afterwards.
  void SetImage(size_t offset, uint8_t value) { shared().image.Set(offset, value); }
  // Reads the first byte of a request's outgoing value whether or not the request is pending. The
  // batch counter has two bytes, so its test calls ReadOutgoing with its own array.
  uint8_t Outgoing(ChangeRequest id) {
    uint8_t v = 0;
    link::ReadOutgoing(shared(), id, std::span(&v, 1));
    return v;
  }
  // Goes through the real buttons, so the setup menu is opened first, as for the operator.
  void OpenExtendedMenu() {
    main().Command(kCommandSetup);
    setup().button(SetupMenu::kExtendedSetupButton)->click();
  }
};

// Walks down two levels and back up. The main screen mark must be 0 while a menu covers the dryer
// picture and 1 again only after the last exit.
TEST_F(SetupMenusTest, SetupLeadsToTheExtendedMenuAndBackToTheMainScreen) {
  main().Command(kCommandSetup);
  EXPECT_TRUE(visible(kit::PanelWindow::kSetupSelection));
  EXPECT_FALSE(visible(kit::PanelWindow::kDryerPicture));
  EXPECT_EQ(shared().marks.mainScreenShown.load(), 0);

  setup().button(SetupMenu::kExtendedSetupButton)->click();
  EXPECT_FALSE(visible(kit::PanelWindow::kSetupSelection));
  EXPECT_TRUE(visible(kit::PanelWindow::kExtendedSetupSelection));

  extended().button(Extended::kExitButton)->click();
  EXPECT_TRUE(visible(kit::PanelWindow::kSetupSelection));
  EXPECT_FALSE(visible(kit::PanelWindow::kExtendedSetupSelection));

  setup().button(SetupMenu::kExitButton)->click();
  EXPECT_FALSE(visible(kit::PanelWindow::kSetupSelection));
  EXPECT_TRUE(visible(kit::PanelWindow::kDryerPicture));
  EXPECT_EQ(shared().marks.mainScreenShown.load(), 1);
}

TEST_F(SetupMenusTest, EntriesFollowTheDryersOptions) {
  struct Case {
    uint8_t dryingMode, family, autoStartOptions, meterRoll;
    bool autoStart, burnerMode, clearBatch, dataLogger, reverse;
  };
  // Auto-start needs option bit 0x40, drying mode 0 and family 0. Burner mode is offered for
  // family 0 and hidden for 0x20. Clearing the batch count goes with mode 1. In the meter roll
  // byte 0x04 brings the data logger for either family, while 0x02 brings the reverse entry for
  // family 0 but not for 0x20: compare the first and fourth rows.
  const Case cases[] = {
      {0, 0x00, 0x40, 0x06, true, true, false, true, true},
      {0, 0x00, 0x00, 0x00, false, true, false, false, false},
      {1, 0x00, 0x40, 0x04, false, true, true, true, false},
      {0, 0x20, 0x40, 0x02, false, false, false, false, false},  // no burner mode, no reverse
      {0, 0x20, 0x40, 0x04, false, false, false, true, false},
  };
  // The setup menu is opened once for all cases, so its entries must appear and disappear while it
  // is on screen.
  main().Command(kCommandSetup);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "mode " << int(c.dryingMode) << " family " << int(c.family) << " options "
                 << int(c.autoStartOptions) << " meter roll " << int(c.meterRoll));
    SetImage(status::kDryingMode, c.dryingMode);
    SetImage(status::kDryerFamily, c.family);
    SetImage(status::kAutoStartOptions, c.autoStartOptions);
    SetImage(status::kMeterRollByte, c.meterRoll);
    // The entries are checked after a one-second tick, which gives the menus the chance to follow
    // the new image.
    ticks().Tick1s();
    // isVisibleTo asks whether the button would show if its window did. The extended menu is not
    // open here, so a plain visibility check on its buttons would fail in every case.
    EXPECT_EQ(setup().button(SetupMenu::kAutoStartButton)->isVisibleTo(&setup()), c.autoStart);
    EXPECT_EQ(setup().button(SetupMenu::kBurnerModeButton)->isVisibleTo(&setup()), c.burnerMode);
    EXPECT_EQ(extended().button(Extended::kClearBatchCountButton)->isVisibleTo(&extended()),
              c.clearBatch);
    EXPECT_EQ(extended().button(Extended::kDataLoggerButton)->isVisibleTo(&extended()),
              c.dataLogger);
    EXPECT_EQ(extended().button(Extended::kMeteringRollReverseButton)->isVisibleTo(&extended()),
              c.reverse);
  }
}

// Each question's Yes changes only its own bits; the other bits go out as the dryer holds them.
TEST_F(SetupMenusTest, SmallSetupDialogsChangeOnlyTheirBits) {
  // imageValue is the byte the dryer holds before the click, sent the byte that must go out after
  // the answer.
  struct Case {
    const char* name;
    Extended::Command button;
    int dialog, yes;
    size_t imageOffset;
    uint8_t imageValue;
    ChangeRequest request;
    uint8_t sent;
  };
  // For the units 0x47 gains bit 7 and becomes 0xC7, and without bits 0 and 1 it goes out as 0xC4.
  // The reverse question flips bit 4, 0x25 to 0x35 and back. Storing sets bit 1 and drops a bit 0
  // found in the image, so 0x41 gives 0x42; restoring sets bit 0, so 0xC0 gives 0xC1.
  const Case cases[] = {
      {"to SI units", Extended::kTemperatureScaleButton, 597, 1379, status::kPanelOptions, 0x47,
       ChangeRequest::kPanelOptions, 0xC4},  // one-shot bits 0, 1 never taken from the image
      {"reverse on", Extended::kMeteringRollReverseButton, 598, 1383, status::kMeteringRollOptions,
       0x25, ChangeRequest::kMeteringRollOptions, 0x35},
      {"reverse off", Extended::kMeteringRollReverseButton, 598, 1383, status::kMeteringRollOptions,
       0x35, ChangeRequest::kMeteringRollOptions, 0x25},
      {"store user settings", Extended::kUserDefaultsButton, 479, 2, status::kPanelOptions, 0x41,
       ChangeRequest::kPanelOptions, 0x42},
      {"restore user settings", Extended::kUserDefaultsButton, 479, 3, status::kPanelOptions, 0xC0,
       ChangeRequest::kPanelOptions, 0xC1},
  };
  // Bit 0x02 makes the dryer one that offers the reverse entry used by two of the cases.
  SetImage(status::kMeterRollByte, 0x02);
  OpenExtendedMenu();
  ticks().Tick1s();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Several cases share one request. Without this a request left pending by the case before
    // would satisfy the check below even if the click did nothing.
    link::WithdrawChangeRequest(shared(), c.request);
    SetImage(c.imageOffset, c.imageValue);
    AnswerDialog(c.dialog, c.yes);
    extended().button(c.button)->click();
    EXPECT_TRUE(link::IsChangeRequestPending(shared(), c.request));
    EXPECT_EQ(Outgoing(c.request), c.sent);
  }
}

// The panel's own units must change on the click itself, before any frame from the dryer shows the
// new bit. With 0x40 in the image Yes selects SI units; with 0xC0 it goes back and sends 0x40.
TEST_F(SetupMenusTest, UnitsSwitchFlipsThePanelsUnitsAtOnceBothWays) {
  OpenExtendedMenu();
  SetImage(status::kPanelOptions, 0x40);
  AnswerDialog(597, 1379);
  extended().button(Extended::kTemperatureScaleButton)->click();
  EXPECT_EQ(shared().derived.siUnits.load(), 1);

  link::WithdrawChangeRequest(shared(), ChangeRequest::kPanelOptions);
  SetImage(status::kPanelOptions, 0xC0);
  AnswerDialog(597, 1379);
  extended().button(Extended::kTemperatureScaleButton)->click();
  EXPECT_EQ(shared().derived.siUnits.load(), 0);
  EXPECT_EQ(Outgoing(ChangeRequest::kPanelOptions), 0x40);

  // Cleared once more so that the checks in the loop can tell whether No or CANCEL raised a
  // request.
  link::WithdrawChangeRequest(shared(), ChangeRequest::kPanelOptions);
  for (int answer : {1381, 1380}) {  // No, CANCEL
    AnswerDialog(597, answer);
    extended().button(Extended::kTemperatureScaleButton)->click();
    EXPECT_EQ(shared().derived.siUnits.load(), 0);
    EXPECT_FALSE(link::IsChangeRequestPending(shared(), ChangeRequest::kPanelOptions));
  }
}

TEST_F(SetupMenusTest, ClearBatchCounterSendsZero) {
  // Drying mode 1 is the one in which the extended menu offers this entry.
  SetImage(status::kDryingMode, 1);
  SetImage(status::kBatchCounter, 7);
  OpenExtendedMenu();
  AnswerDialog(599, 1394);  // No
  extended().button(Extended::kClearBatchCountButton)->click();
  EXPECT_FALSE(link::IsChangeRequestPending(shared(), ChangeRequest::kBatchCounter));
  const uint8_t seven[2] = {0, 7};
  link::RaiseChangeRequest(shared(), ChangeRequest::kBatchCounter, seven);
  // After this the request is not pending, so the one found after Yes must have been raised by
  // that answer.
  link::WithdrawChangeRequest(shared(), ChangeRequest::kBatchCounter);

  AnswerDialog(599, 1393);  // Yes
  extended().button(Extended::kClearBatchCountButton)->click();
  EXPECT_TRUE(link::IsChangeRequestPending(shared(), ChangeRequest::kBatchCounter));
  // Filled with 0xFF so that the zeros below can only have come from ReadOutgoing.
  uint8_t sent[2] = {0xFF, 0xFF};
  link::ReadOutgoing(shared(), ChangeRequest::kBatchCounter, sent);
  EXPECT_EQ(sent[0], 0);
  EXPECT_EQ(sent[1], 0);
}

// Leaving the menu must treat the outgoing byte in two ways: a pending request keeps its value,
// while without one the byte follows the dryer. The values 0x83 and 0x81 differ so that the test
// can tell which one was kept.
TEST_F(SetupMenusTest, ExitKeepsAPendingDryingCriteriaChangeAndDropsAnUnsentEdit) {
  SetImage(status::kDryingCriteria, 0x81);
  // An accepted change the dryer has not confirmed yet goes on being sent unchanged.
  const uint8_t accepted = 0x83;
  link::RaiseChangeRequest(shared(), ChangeRequest::kDryingCriteria, std::span(&accepted, 1));
  main().Command(kCommandSetup);
  setup().button(SetupMenu::kExitButton)->click();
  EXPECT_TRUE(link::IsChangeRequestPending(shared(), ChangeRequest::kDryingCriteria));
  EXPECT_EQ(Outgoing(ChangeRequest::kDryingCriteria), 0x83);

  // Withdrawn (never confirmed): the outgoing value is the dryer's own again.
  link::WithdrawChangeRequest(shared(), ChangeRequest::kDryingCriteria);
  // The second visit starts with nothing pending. Exit must leave 0x81 from the image, not the
  // withdrawn 0x83, and must not raise a request of its own.
  main().Command(kCommandSetup);
  setup().button(SetupMenu::kExitButton)->click();
  EXPECT_EQ(Outgoing(ChangeRequest::kDryingCriteria), 0x81);
  EXPECT_FALSE(link::IsChangeRequestPending(shared(), ChangeRequest::kDryingCriteria));
}

// The three steps share one panel and one image, so each step sets the state bytes it depends on
// or builds on those left by the step before. Their order matters.
TEST_F(SetupMenusTest, AutoStartSetupRoad) {
  // Option bit 0x40 makes the entry appear; drying mode and family are left as the fixture has
  // them.
  SetImage(status::kAutoStartOptions, 0x40);
  main().Command(kCommandSetup);
  ASSERT_TRUE(setup().button(SetupMenu::kAutoStartButton)->isVisibleTo(&setup()));

  {  // Not active, dryer running: the requirements, then the refusal.
    // Each step has its own script object, so message boxes of one step are not counted in the
    // next.
    platform::MessageBoxScript boxes;
    SetImage(status::kDryerState, 0x40);
    // Command 1491 goes on from the requirements dialog. The refusal comes only after it, so the
    // dialog has to be answered first.
    AnswerDialog(614, 1491);
    setup().button(SetupMenu::kAutoStartButton)->click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Cannot initiate auto-start with dryer running.");
    EXPECT_EQ(boxes.shown()[0].caption, "ATTENTION");
    EXPECT_TRUE(visible(kit::PanelWindow::kSetupSelection));
  }
  {  // Active: straight to the status dialog, no requirements dialog.
    platform::MessageBoxScript boxes;
    // Bit 0 marks auto-start as active. The dryer state is still 0x40 from the step above, so this
    // also shows that the running dryer is no obstacle here.
    SetImage(status::kAutoStartState, 0x01);
    bool requirementsShown = false, statusShown = false;
    // AnswerDialog would fail if its dialog were not open, while this step has to show that dialog
    // 614 is absent. The lambda therefore looks for both dialogs and closes the status dialog so
    // that the click can return.
    QTimer::singleShot(0, [&] {
      requirementsShown = platform::CeDialog::OpenDialog(614) != nullptr;
      if (platform::CeDialog* status = platform::CeDialog::OpenDialog(612)) {
        statusShown = true;
        status->reject();
      }
    });
    setup().button(SetupMenu::kAutoStartButton)->click();
    // Lets the timer fire even if the click opened no dialog and ran no loop. It must fire inside
    // this block, because it writes to the two local flags by reference.
    QApplication::processEvents();
    EXPECT_FALSE(requirementsShown);
    EXPECT_TRUE(statusShown);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(visible(kit::PanelWindow::kSetupSelection));
  }
  {  // Not active, dryer stopped: the configuration window takes the screen.
    // Both bytes still hold the values of the earlier steps and would lead to the status dialog or
    // the refusal.
    SetImage(status::kAutoStartState, 0x00);
    SetImage(status::kDryerState, 0x00);
    SetImage(status::kAutoStartGrain, 0x05);
    AnswerDialog(614, 1491);
    setup().button(SetupMenu::kAutoStartButton)->click();
    EXPECT_FALSE(visible(kit::PanelWindow::kSetupSelection));
    EXPECT_FALSE(visible(kit::PanelWindow::kBatchDrying));
    EXPECT_FALSE(visible(kit::PanelWindow::kDryerPicture));
    EXPECT_TRUE(visible(kit::PanelWindow::kAutoStartConfig));
    EXPECT_EQ(shared().marks.mainScreenShown.load(), 0);
    // The configuration window starts from the grain the dryer reported, 0x05.
    EXPECT_EQ(Outgoing(ChangeRequest::kAutoStartGrain), 0x05);
  }
}

using kelvor::testing::ReceivedRequests;

class SetupOnTheLineTest : public SetupMenusTest {
 protected:
  // The base set-up is deliberately not called: the test calls Start itself, once the simulated
  // board exists and its line has a path.
  void SetUp() override { kelvor::testing::TestApp(); }
};

// The operator's Yes goes to the dryer over the line with bit 7 changed and every other bit as
// the dryer holds it (graph view, safety bits), and stops once the dryer shows it.
TEST_F(SetupOnTheLineTest, UnitsSwitchSendsTheOptionsByteWithOnlyBit7Changed) {
  std::string error;
  // 0x64 has bits 2, 5 and 6 set and bit 7 clear, so the switch to SI units must give 0xE4.
  const auto scenario = sim::ParseScenario("set panel_options 0x64\n", &error);
  ASSERT_TRUE(scenario) << error;
  const std::string trace = (root.path() / "trace.txt").string();
  sim::SimOptions options;
  options.pace = false;
  options.traceFile = trace;
  auto board = std::make_unique<kelvor::testing::BoardOnPty>(options, *scenario);
  Start(board->slavePath());
  uint64_t cycles = 0;
  // One link cycle is two 175 ms ticks. The wait compares the board's total of served requests
  // with the number of cycles begun, so a slow answer delays the test but does not put it out of
  // step.
  auto cycle = [&] {
    ticks().Tick175();
    ticks().Tick175();
    ++cycles;
    return kelvor::testing::WaitUntil([&] { return board->board().requestsServed() >= cycles; });
  };
  // The menu builds its byte from the image, so the dryer's real options must have arrived before
  // the click.
  ASSERT_TRUE(kelvor::testing::WaitUntil([&] {
    cycle();
    return shared().image.Get(status::kPanelOptions) == 0x64;
  }));

  OpenExtendedMenu();
  AnswerDialog(597, 1379);
  extended().button(Extended::kTemperatureScaleButton)->click();
  EXPECT_EQ(shared().derived.siUnits.load(), 1);
  // Both conditions are needed: the panel has dropped the request, and the image shows that the
  // dryer took the value.
  ASSERT_TRUE(kelvor::testing::WaitUntil([&] {
    cycle();
    return !link::IsChangeRequestPending(shared(), ChangeRequest::kPanelOptions) &&
           shared().image.Get(status::kPanelOptions) == 0xE4;
  })) << "the dryer holds SI units";
  // Further cycles after the confirmation give a request that is wrongly repeated the chance to
  // appear in the trace.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(cycle());
  panel.reset();
  board.reset();  // the trace is complete once the board has stopped

  // Items are code (high, low), byte count, bytes: the panel options are 266 = 01 0A.
  int sent = 0;
  for (const std::string& request : ReceivedRequests(trace)) {
    // The leading space keeps the match on a byte boundary. The pattern is ten characters long, so
    // the two digits of the value start at item + 10.
    const size_t item = request.find(" 01 0A 01 ");
    // A frame starting with 07 is seven bytes long. Length, item count and CRC take four of them,
    // which leaves no room for an item with a data byte.
    if (item == std::string::npos || request.rfind("07 ", 0) == 0) continue;
    EXPECT_EQ(request.substr(item + 10, 2), "E4") << request;
    ++sent;
  }
  EXPECT_GE(sent, 1);
  EXPECT_LE(sent, 3) << "sent until the dryer showed it, then no more";
}

}  // namespace
}  // namespace kelvor::app
