// The drying mode and drying criteria dialogs on a running panel: what they show for the
// dryer's bytes, what each button sends at once, what ACCEPT sends, and what they refuse.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "panel/app/dialog_registry.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setup/bracket_setup_dialog.h"
#include "panel/setup/continuous_flow_setup_dialog.h"
#include "panel/setup/drying_mode_dialog.h"
#include "panel/setup/staged_batch_setup_dialog.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"
#include "support/utf16_file.h"

namespace kelvor::setup {
namespace {

namespace status = link::status;
using link::ChangeRequest;
using platform::BoxAnswer;

// Control ids of the two keypads that the setup dialogs open.
constexpr int kTemperatureClear = 1015, kTemperatureAccept = 1013;
// Indexed by the digit on the key, as the ids do not follow the digits: 1, 7 and 5 are 1003, 1005
// and 1009.
constexpr int kTemperatureDigits[10] = {1002, 1003, 1007, 1008, 1004, 1009, 1011, 1005, 1010, 1012};
constexpr int kTimerDefault = 1066, kTimerAccept = 1090;

// A test sets the dryer's bytes, opens a dialog on them and tells apart two moments: what a button
// sends at once and what waits for ACCEPT. Both are read from the pending flags and the outgoing
// bytes in the shared link state.
class DryingDialogsTest : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override {
    kelvor::testing::TestApp();
    StartInEnglish();
  }
  kit::PanelContext& context() { return main().context(); }
  link::LinkShared& shared() { return panel->shared; }
  // Writes one byte. Temperatures take two and are set with SetU16LowFirst.
  void SetImage(size_t offset, uint8_t value) { shared().image.Set(offset, value); }

  std::unique_ptr<platform::CeDialog> Open(int resource) {
    const kit::DialogEntry* entry = app::FindDialog(resource);
    // An unregistered dialog gives null, and the tests use the result without a check, so the
    // resource must be a registered one.
    if (!entry) return nullptr;
    auto dialog = entry->make(&main(), context());
    dialog->show();
    return dialog;
  }
  static bool Marked(platform::CeDialog& d, int id) {
    auto* b = qobject_cast<QAbstractButton*>(d.control(id));
    // A control that is no button, or is not there, counts as unmarked.
    return b && b->isChecked();
  }
  static bool Enabled(platform::CeDialog& d, int id) { return d.control(id)->isEnabled(); }
  static QString TextOf(platform::CeDialog& d, int id) {
    if (auto* e = qobject_cast<QLineEdit*>(d.control(id))) return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(d.control(id))) return b->text();
    if (auto* l = qobject_cast<QLabel*>(d.control(id))) return l->text();
    // Matches none of the expected texts, so a control of another kind fails the comparison with a
    // message that says why.
    return "<no box>";
  }
  bool Pending(ChangeRequest id) const { return link::IsChangeRequestPending(panel->shared, id); }
  // Counts over the whole table of requests, so it also catches one that a test does not name.
  int PendingCount() const {
    int n = 0;
    for (const auto& p : panel->shared.pending) n += p.load() != 0;
    return n;
  }
  // An outgoing byte can hold a value with no request raised, as SetWorkingValue leaves one in a
  // test below. The value alone therefore does not prove that anything is sent; Pending tells
  // that.
  uint8_t Outgoing(ChangeRequest id) const {
    uint8_t b = 0;
    link::ReadOutgoing(panel->shared, id, {&b, 1});
    return b;
  }
  // A temperature has its low byte first, so 175 reads {175, 0}. A batch time has the part before
  // the colon first, so 255:00 reads {255, 0}.
  std::array<uint8_t, 2> OutgoingPair(ChangeRequest id) const {
    std::array<uint8_t, 2> b{};
    link::ReadOutgoing(panel->shared, id, b);
    return b;
  }
  // Needed in loops, where requests of one case would otherwise be counted in the next.
  void WithdrawAll() {
    for (size_t i = 0; i < static_cast<size_t>(ChangeRequest::kCount); ++i) {
      link::WithdrawChangeRequest(panel->shared, static_cast<ChangeRequest>(i));
    }
  }
  // Presses keys of a keypad once it runs modally under the next command.
  static void PressWhenOpen(int keypad, std::vector<int> keys) {
    // Call this before the command that opens the keypad: that command does not return until the
    // keypad closes, and the timer fires inside its loop. The keys are captured by value because
    // this function has returned by then.
    QTimer::singleShot(0, [keypad, keys] {
      platform::CeDialog* d = platform::CeDialog::OpenDialog(keypad);
      ASSERT_NE(d, nullptr) << keypad;
      for (int k : keys) d->sendCommand(k);
      // If the keys did not close the keypad, the command under test would wait in its loop for
      // good, so it is closed here and the test fails on its values instead.
      if (platform::CeDialog::OpenDialog(keypad)) d->reject();
    });
  }

  // Records the message boxes shown during a test. The list grows over a whole test, so loops look
  // at its last entry or at how much it has grown.
  platform::MessageBoxScript boxes;
};

TEST_F(DryingDialogsTest, HelpButtonsShowTheirHelpTextsUnderTheirCaptions) {
  struct Case {
    int dialog, help;
    const char* file;
    const char* caption;
  };
  const Case cases[] = {
      {link::DialogId::kDryingMode, kDryingModeHelp, "DryingModeSelectionHelp.txt",
       "DRYING MODE HELP"},
      {link::DialogId::kContinuousFlowSetup, kFlowHelp, "SelectDryingCriteriaHelp.txt",
       "DRYING CRITERIA HELP"},
      {link::DialogId::kStagedBatchSetup, kBatchHelp, "AvailableDryingModesHelp.txt",
       "AVAILABLE DRYING MODES"},
  };
  for (const Case& c : cases) {
    // The text holds the file's own name, so a dialog that shows another help file, or a box left
    // from the case before, fails the comparison.
    const std::u16string text = u"Help of " + QString(c.file).toStdU16String();
    root.Write(std::string("Languages/EN/") + c.file,
               kelvor::testing::Utf16File({text}, u"", false));
    auto d = Open(c.dialog);
    d->sendCommand(c.help);
    ASSERT_FALSE(boxes.shown().empty()) << c.file;
    const platform::ShownBox& box = boxes.shown().back();
    EXPECT_EQ(box.text.toStdU16String(), text);
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.buttons, platform::BoxButtons::kOkCancel);
    EXPECT_TRUE(d->isVisible()) << c.file;
    // Asking for help neither closes the dialog nor raises a request.
    EXPECT_EQ(PendingCount(), 0) << c.file;
  }
}

// A help file written with hard line breaks reaches the box as paragraphs, which the box wraps
// at its own width.
TEST_F(DryingDialogsTest, HelpFileLinesAreJoinedIntoParagraphs) {
  // The blank line stays as a paragraph break, a numbered line starts a paragraph of its own, and
  // an indented line joins the one above with a single space in place of its indent.
  root.Write("Languages/EN/DryingModeSelectionHelp.txt",
             kelvor::testing::Utf16File({u"DRYING MODES", u"", u"Continuous flow dries while",
                                         u"the grain moves.", u"1. Press a mode button (the",
                                         u"   chosen one is marked).", u"2. Press ACCEPT."}));
  auto d = Open(link::DialogId::kDryingMode);
  d->sendCommand(kDryingModeHelp);
  ASSERT_FALSE(boxes.shown().empty());
  EXPECT_EQ(boxes.shown().back().text.toStdU16String(),
            u"DRYING MODES\n\nContinuous flow dries while the grain moves.\n"
            u"1. Press a mode button (the chosen one is marked).\n2. Press ACCEPT.\n");
}

// ---- Continuous flow setup -------------------------------------------------------------------

TEST_F(DryingDialogsTest, SchemeNotOfferedShowsAsTwoSpeedAndIsLeftToTheDryer) {
  // The scheme is in the low three bits, so these are schemes 2, 6, 0 and 7, the last with bit 7
  // set. The dialog offers 1, 3, 4 and 5.
  for (uint8_t scheme : {0x02, 0x06, 0x00, 0x87}) {
    SetImage(status::kMoistureControl, scheme);
    auto d = Open(link::DialogId::kContinuousFlowSetup);
    // Draws the dialog, so the checks below also cover what painting does to the marks and the
    // requests.
    d->grab();
    EXPECT_TRUE(Marked(*d, kFlowTemperatureMark)) << int(scheme);
    EXPECT_TRUE(Marked(*d, kFlowTemperatureTwoSpeedMark)) << int(scheme);
    for (int other : {kFlowMoistureMark, kFlowTemperatureFiveSpeedMark, kFlowMoistureVariableMark,
                      kFlowMoistureFiveSpeedMark}) {
      EXPECT_FALSE(Marked(*d, other)) << int(scheme) << " " << other;
    }
    // The buttons follow the scheme shown: the temperature speeds are enabled, the moisture speeds
    // are not, and auto centering belongs to five-speed.
    EXPECT_TRUE(Enabled(*d, kFlowTemperatureFiveSpeed));
    EXPECT_FALSE(Enabled(*d, kFlowMoistureVariable));
    EXPECT_FALSE(Enabled(*d, kFlowAutoCentering));
    EXPECT_EQ(PendingCount(), 0) << "opening with scheme " << int(scheme);
    d->sendCommand(kFlowAccept);
    EXPECT_FALSE(d->isVisible());
    // Two-speed is marked, yet scheme 1 is not sent: the mark is for display and the dryer keeps
    // its own scheme until a button is pressed.
    EXPECT_EQ(PendingCount(), 0) << "accepting scheme " << int(scheme) << " untouched";
  }
}

TEST_F(DryingDialogsTest, SchemeButtonsSendTheSchemeAtOnceKeepingTheOtherBits) {
  // From 0x82 the low three bits are replaced and bit 7 stays: 0x80 with scheme 5 gives 0x85. The
  // two criterion buttons pick a speed as well, two-speed for temperature and five-speed for
  // moisture.
  struct Case {
    int button;
    uint8_t sent;
    int markedSpeed;
    // The temperature speed buttons are expected to be enabled exactly when the moisture ones are
    // not.
    bool moistureGroup, fiveSpeedGroup;
  };
  const Case cases[] = {
      {kFlowTemperature, 0x81, kFlowTemperatureTwoSpeedMark, false, false},
      {kFlowTemperatureTwoSpeed, 0x81, kFlowTemperatureTwoSpeedMark, false, false},
      {kFlowTemperatureFiveSpeed, 0x85, kFlowTemperatureFiveSpeedMark, false, true},
      {kFlowMoisture, 0x84, kFlowMoistureFiveSpeedMark, true, true},
      {kFlowMoistureVariable, 0x83, kFlowMoistureVariableMark, true, false},
      {kFlowMoistureFiveSpeed, 0x84, kFlowMoistureFiveSpeedMark, true, true},
  };
  for (const Case& c : cases) {
    WithdrawAll();
    // Scheme 2 is not offered, so even the two-speed press is a change and must send 0x81,
    // although two-speed was marked already.
    SetImage(status::kMoistureControl, 0x82);
    auto d = Open(link::DialogId::kContinuousFlowSetup);
    d->sendCommand(c.button);
    EXPECT_TRUE(Pending(ChangeRequest::kMoistureControl)) << c.button;
    EXPECT_EQ(Outgoing(ChangeRequest::kMoistureControl), c.sent) << c.button;
    EXPECT_EQ(PendingCount(), 1) << c.button;
    EXPECT_TRUE(Marked(*d, c.markedSpeed)) << c.button;
    EXPECT_EQ(Enabled(*d, kFlowMoistureVariable), c.moistureGroup) << c.button;
    EXPECT_EQ(Enabled(*d, kFlowTemperatureTwoSpeed), !c.moistureGroup) << c.button;
    EXPECT_EQ(Enabled(*d, kFlowAutoCentering), c.fiveSpeedGroup) << c.button;
  }
}

TEST_F(DryingDialogsTest, ContinuousFlowAcceptSendsOnlyWhatChanged) {
  // One value for each thing the dialog can send, so that an untouched one can be told from a
  // changed one after ACCEPT.
  SetImage(status::kMoistureControl, 0x81);
  SetImage(status::kDryingCriteria, 0x02);
  SetImage(status::kPanelOptions, 0x40);  // graph view, safety parameters off
  shared().image.SetU16LowFirst(status::kMaximumGrainTemperature, 150);
  auto d = Open(link::DialogId::kContinuousFlowSetup);
  EXPECT_FALSE(Enabled(*d, kFlowMaximumGrainTemperature));
  // The button names what a press will do, not the present state: ENABLE while the safety
  // parameters are off.
  EXPECT_EQ(TextOf(*d, kFlowSafety), "ENABLE");
  d->sendCommand(kFlowSafety);
  EXPECT_TRUE(Enabled(*d, kFlowMaximumGrainTemperature));
  EXPECT_EQ(TextOf(*d, kFlowSafety), "DISABLE");
  // Queued before the command that opens the keypad. Clear removes the 150 it starts with, then 1,
  // 7, 5 make 175.
  PressWhenOpen(link::DialogId::kTemperatureKeypad,
                {kTemperatureClear, kTemperatureDigits[1], kTemperatureDigits[7],
                 kTemperatureDigits[5], kTemperatureAccept});
  d->sendCommand(kFlowMaximumGrainTemperature);
  EXPECT_EQ(TextOf(*d, kFlowMaximumGrainTemperatureBox), "175 F");
  d->sendCommand(kFlowUpperSensorSelect);
  EXPECT_TRUE(Marked(*d, kFlowUpperSensorDisabledMark));
  EXPECT_EQ(PendingCount(), 0) << "the limits and the sensor wait for ACCEPT";
  d->sendCommand(kFlowAccept);
  // No scheme button was pressed, so the scheme stays out even though other values are sent.
  EXPECT_FALSE(Pending(ChangeRequest::kMoistureControl));
  EXPECT_TRUE(Pending(ChangeRequest::kDryingCriteria));
  // Bit 0 is the disabled upper sensor: 0x02 becomes 0x03, with the other bit kept.
  EXPECT_EQ(Outgoing(ChangeRequest::kDryingCriteria), 0x03);
  EXPECT_TRUE(Pending(ChangeRequest::kPanelOptions));
  // Enabling the safety parameters in this dialog adds 0x30 and keeps the graph view bit: 0x40
  // becomes 0x70.
  EXPECT_EQ(Outgoing(ChangeRequest::kPanelOptions), 0x70);
  EXPECT_TRUE(Pending(ChangeRequest::kMaximumGrainTemperature));
  EXPECT_EQ(OutgoingPair(ChangeRequest::kMaximumGrainTemperature),
            (std::array<uint8_t, 2>{175, 0}));
}

// ---- Drying mode selection -------------------------------------------------------------------

TEST_F(DryingDialogsTest, ModeChoiceSendsSchemeAndPlenumAtOnceAndTheModeOnAccept) {
  SetImage(status::kDryingMode, 0);
  // Bits 3 and 1 are set here to show what the choices clear: staged batch takes off bit 3, 0x3A
  // to 0x32, and continuous flow bit 1 as well, giving 0x30.
  SetImage(status::kDualMode, 0x3A);
  SetImage(status::kMoistureControl, 0x84);
  auto d = Open(link::DialogId::kDryingMode);
  d->sendCommand(kDryingModeStagedBatch);
  EXPECT_TRUE(Marked(*d, kDryingModeStagedBatchMark));
  // Staged batch puts scheme 6 in place of 4 and drops bit 7: 0x84 becomes 0x06.
  EXPECT_EQ(Outgoing(ChangeRequest::kMoistureControl), 0x06);
  EXPECT_EQ(Outgoing(ChangeRequest::kDualMode), 0x32);
  EXPECT_FALSE(Pending(ChangeRequest::kDryingMode));
  d->sendCommand(kDryingModeContinuousFlow);
  EXPECT_TRUE(Marked(*d, kDryingModeContinuousFlowMark));
  EXPECT_EQ(Outgoing(ChangeRequest::kMoistureControl), 0x01);
  EXPECT_EQ(Outgoing(ChangeRequest::kDualMode), 0x30);
  // Back to staged batch, so that the mode accepted, 1, differs from the dryer's 0 and has to be
  // sent.
  d->sendCommand(kDryingModeStagedBatch);
  d->sendCommand(kDryingModeAccept);
  EXPECT_TRUE(Pending(ChangeRequest::kDryingMode));
  EXPECT_EQ(Outgoing(ChangeRequest::kDryingMode), 1);
  EXPECT_FALSE(Pending(ChangeRequest::kDryingCriteria));
}

TEST_F(DryingDialogsTest, FamilyWithoutStagedBatchKeepsContinuousFlow) {
  SetImage(status::kDryerFamily, 0x20);
  // The dryer reports staged batch although its family has none. The dialog then marks continuous
  // flow.
  SetImage(status::kDryingMode, 1);
  auto d = Open(link::DialogId::kDryingMode);
  EXPECT_FALSE(Enabled(*d, kDryingModeStagedBatch));
  EXPECT_FALSE(Enabled(*d, kDryingModeStagedBatchMark));
  EXPECT_TRUE(Marked(*d, kDryingModeContinuousFlowMark));
  // sendCommand goes past the disabled button straight to the dialog, which has to refuse the
  // choice by itself.
  d->sendCommand(kDryingModeStagedBatch);
  EXPECT_FALSE(Pending(ChangeRequest::kMoistureControl));
  d->sendCommand(kDryingModeAccept);
  // The dryer still holds 1, so accepting the continuous flow shown is a change and sends 0.
  EXPECT_EQ(Outgoing(ChangeRequest::kDryingMode), 0);
  EXPECT_TRUE(Pending(ChangeRequest::kDryingMode));
}

TEST_F(DryingDialogsTest, AcceptedSetupClosesTheModeSelectionUnderneath) {
  struct Case {
    uint8_t mode;
    int setup, accept;
  };
  // The dryer's mode decides which setup the button opens: 0 the continuous flow one, 1 the staged
  // batch one.
  for (const Case& c : {Case{0, link::DialogId::kContinuousFlowSetup, kFlowAccept},
                        Case{1, link::DialogId::kStagedBatchSetup, kBatchAccept}}) {
    SetImage(status::kDryingMode, c.mode);
    SetImage(status::kDualMode, 0x10);  // time: a staged batch setup that can be accepted
    auto d = Open(link::DialogId::kDryingMode);
    bool setupOpened = false;
    // The setup runs modally under the command below. Should its ACCEPT be refused, it is closed
    // here, as the command would otherwise not return.
    QTimer::singleShot(0, [&] {
      platform::CeDialog* setup = platform::CeDialog::OpenDialog(c.setup);
      setupOpened = setup != nullptr;
      if (setup) setup->sendCommand(c.accept);
      if (platform::CeDialog* still = platform::CeDialog::OpenDialog(c.setup)) still->reject();
    });
    d->sendCommand(kDryingModeMoistureControlSetup);
    EXPECT_TRUE(setupOpened) << c.setup;
    // Accepting the setup closes the mode selection too, without a press on its own ACCEPT.
    EXPECT_FALSE(d->isVisible()) << c.setup;
    EXPECT_EQ(PendingCount(), 0) << c.setup;
  }
}

// ---- Staged batch setup ----------------------------------------------------------------------

TEST_F(DryingDialogsTest, MoistureCriterionClearsDualPlenumAndSelectsFullHeat) {
  // Index 0 is a single fan/heater, the one count that may have dual plenum.
  SetImage(status::kFanHeaterCountIndex, 0);
  // 0x19 is scheme 1 with bits 3 and 4 set. The scheme has to change and the two bits have to
  // survive.
  SetImage(status::kMoistureControl, 0x19);
  SetImage(status::kDualMode, 0x32);        // time and temperature, dual plenum
  SetImage(status::kDryingCriteria, 0x21);  // two thirds, upper sensor off
  // A value left in the outgoing byte by an earlier screen must not go out with the change.
  link::SetWorkingValue(shared(), ChangeRequest::kMoistureControl, std::array<uint8_t, 1>{0x60});
  auto d = Open(link::DialogId::kStagedBatchSetup);
  EXPECT_TRUE(Marked(*d, kBatchDualMark));
  EXPECT_TRUE(Enabled(*d, kBatchDual));
  EXPECT_FALSE(Enabled(*d, kBatchFullHeat));
  d->sendCommand(kBatchMoisture);
  EXPECT_TRUE(Pending(ChangeRequest::kMoistureControl));
  // 0x19 without its low three bits is 0x18; with scheme 6 it is 0x1E, and with bit 7 0x9E.
  EXPECT_EQ(Outgoing(ChangeRequest::kMoistureControl), 0x9E);  // scheme 6, bit 7, bits 3-4 kept
  EXPECT_TRUE(Pending(ChangeRequest::kDryingCriteria));
  // Two thirds heat, 0x20, gives way to full heat, 0x10, while bit 0 of the upper sensor stays:
  // 0x21 becomes 0x11.
  EXPECT_EQ(Outgoing(ChangeRequest::kDryingCriteria), 0x11);
  EXPECT_FALSE(Pending(ChangeRequest::kDualMode)) << "the plenum choice waits for ACCEPT";
  EXPECT_TRUE(Marked(*d, kBatchSingleMark));
  EXPECT_FALSE(Marked(*d, kBatchDualMark));
  EXPECT_TRUE(Marked(*d, kBatchFullHeatMark));
  EXPECT_FALSE(Marked(*d, kBatchTwoThirdsHeatMark));
  EXPECT_TRUE(Marked(*d, kBatchMoistureMark));
  EXPECT_FALSE(Marked(*d, kBatchTimeMark));
  EXPECT_FALSE(Enabled(*d, kBatchDual));
  EXPECT_TRUE(Enabled(*d, kBatchFullHeat));
  EXPECT_EQ(TextOf(*d, kBatchExplanation), "Heat until the grain reaches the moisture setpoint.");
  d->sendCommand(kBatchAccept);
  EXPECT_FALSE(d->isVisible());
  // Time 0x10, temperature 0x20 and dual plenum 0x02 are gone from 0x32, and moisture, 0x40, is
  // set in their place.
  EXPECT_EQ(Outgoing(ChangeRequest::kDualMode), 0x40);
  EXPECT_TRUE(Pending(ChangeRequest::kDualMode));
}

TEST_F(DryingDialogsTest, TemperatureCriterionSetsBitSevenAndClearsTheBatchScheme) {
  SetImage(status::kMoistureControl, 0x86);
  SetImage(status::kDualMode, 0x40);
  auto d = Open(link::DialogId::kStagedBatchSetup);
  d->sendCommand(kBatchTemperature);
  // Scheme 6 belongs to the moisture criterion, so it goes with it: the low three bits of 0x86 are
  // cleared and bit 7 stands for temperature.
  EXPECT_EQ(Outgoing(ChangeRequest::kMoistureControl), 0x80);
  EXPECT_TRUE(Marked(*d, kBatchTemperatureMark));
  EXPECT_FALSE(Marked(*d, kBatchMoistureMark));
  d->sendCommand(kBatchTemperature);  // off again: no criterion
  EXPECT_EQ(Outgoing(ChangeRequest::kMoistureControl), 0x00);
  d->sendCommand(kBatchTime);
  // Time has no bit in this byte, so it stays 0x00 and the explanation is what shows the choice.
  EXPECT_EQ(Outgoing(ChangeRequest::kMoistureControl), 0x00);
  EXPECT_EQ(TextOf(*d, kBatchExplanation), "Heat for the time of the heat timer.");
}

TEST_F(DryingDialogsTest, DualPlenumIsRefusedWithMoreThanOneFanHeater) {
  struct Case {
    uint8_t fanHeaterCountIndex;
    bool refused;
  };
  // Indexes 1 and 4 are two and six fan/heaters, 0 is one.
  for (const Case& c : {Case{1, true}, Case{4, true}, Case{0, false}}) {
    WithdrawAll();
    // The boxes of earlier cases stay in the list, so the growth is compared and not the size.
    const size_t shownBefore = boxes.shown().size();
    SetImage(status::kFanHeaterCountIndex, c.fanHeaterCountIndex);
    // Temperature criterion with a single plenum. It has to be set, as ACCEPT refuses a batch
    // setup without a criterion.
    SetImage(status::kDualMode, 0x20);
    auto d = Open(link::DialogId::kStagedBatchSetup);
    d->sendCommand(kBatchDual);
    ASSERT_EQ(boxes.shown().size() - shownBefore, c.refused ? 1u : 0u)
        << int(c.fanHeaterCountIndex);
    if (c.refused) {
      const platform::ShownBox& box = boxes.shown().back();
      EXPECT_EQ(box.text,
                "Dual-Plenum Temperature Mode is only available on single fan/heater models.");
      EXPECT_EQ(box.caption, "INVALID SELECTION");
      EXPECT_EQ(box.icon, platform::BoxIcon::kExclamation);
      EXPECT_EQ(box.buttons, platform::BoxButtons::kOkCancel);
    }
    EXPECT_EQ(Marked(*d, kBatchSingleMark), c.refused);
    EXPECT_EQ(Marked(*d, kBatchDualMark), !c.refused);
    d->sendCommand(kBatchAccept);
    // After a refusal the mode is still the dryer's 0x20 and nothing is sent; otherwise the dual
    // plenum bit makes it 0x22.
    EXPECT_EQ(Pending(ChangeRequest::kDualMode), !c.refused) << int(c.fanHeaterCountIndex);
    if (!c.refused) {
      EXPECT_EQ(Outgoing(ChangeRequest::kDualMode), 0x22);
    }
  }
}

TEST_F(DryingDialogsTest, AcceptWithoutCriterionShowsTheHelpAndStaysOpen) {
  root.Write("Languages/EN/NoDryingCriteriaSelectedHelp.txt",
             kelvor::testing::Utf16File({u"Select a drying criterion first."}, u"", false));
  // Dual plenum alone: none of the criterion bits 0x10, 0x20 and 0x40 is set.
  SetImage(status::kDualMode, 0x02);
  auto d = Open(link::DialogId::kStagedBatchSetup);
  EXPECT_EQ(TextOf(*d, kBatchExplanation), "No drying criterion selected. Select at least one.");
  // Makes a change that ACCEPT would send. Since ACCEPT is refused, the count of pending requests
  // must still be zero at the end.
  d->sendCommand(kBatchSingle);
  d->sendCommand(kBatchAccept);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Select a drying criterion first.");
  EXPECT_EQ(boxes.shown()[0].caption, "NO DRYING CRITERIA SELECTED");
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(PendingCount(), 0);
}

TEST_F(DryingDialogsTest, SafetyLimitsThroughTheKeypadsGoOutOnAccept) {
  SetImage(status::kDualMode, 0x40);  // moisture
  SetImage(status::kPanelOptions, 0x80);
  // The first byte is the part before the colon and the next one the part after it: 10 and 0 show
  // as 010:00.
  SetImage(status::kMaximumBatchTime, 10);
  SetImage(status::kMaximumBatchTime + 1, 0);
  shared().image.SetU16LowFirst(status::kMaximumGrainTemperature, 160);
  auto d = Open(link::DialogId::kStagedBatchSetup);
  EXPECT_EQ(TextOf(*d, kBatchMaximumTimeBox), "010:00");
  EXPECT_EQ(TextOf(*d, kBatchSafety), "ENABLE");
  EXPECT_FALSE(Enabled(*d, kBatchMaximumTime));
  EXPECT_FALSE(Enabled(*d, kBatchMaximumGrainTemperature));
  d->sendCommand(kBatchSafety);
  EXPECT_EQ(TextOf(*d, kBatchSafety), "DISABLE");
  EXPECT_FALSE(Enabled(*d, kBatchMaximumTime))
      << "the time limit goes with the temperature criterion";
  EXPECT_TRUE(Enabled(*d, kBatchMaximumGrainTemperature));
  // Temperature replaces moisture, so the limits change places: the time limit can be set now and
  // the grain temperature limit cannot.
  d->sendCommand(kBatchTemperature);
  EXPECT_TRUE(Enabled(*d, kBatchMaximumTime));
  EXPECT_FALSE(Enabled(*d, kBatchMaximumGrainTemperature));
  // The keypad's default is 255:00. It must be queued before the command that opens the keypad.
  PressWhenOpen(link::DialogId::kTimerKeypad, {kTimerDefault, kTimerAccept});
  d->sendCommand(kBatchMaximumTime);
  EXPECT_EQ(TextOf(*d, kBatchMaximumTimeBox), "255:00");
  EXPECT_FALSE(Pending(ChangeRequest::kMaximumBatchTime));
  d->sendCommand(kBatchAccept);
  EXPECT_EQ(OutgoingPair(ChangeRequest::kMaximumBatchTime), (std::array<uint8_t, 2>{255, 0}));
  EXPECT_TRUE(Pending(ChangeRequest::kMaximumBatchTime));
  // The batch setup adds 0x28 for its safety parameters, where the continuous flow setup adds
  // 0x30: 0x80 becomes 0xA8.
  EXPECT_EQ(Outgoing(ChangeRequest::kPanelOptions), 0xA8);
  // The limit of 160 was shown but not changed, so it is not sent with the rest.
  EXPECT_FALSE(Pending(ChangeRequest::kMaximumGrainTemperature));
  // The criterion bits follow the switch above, moisture 0x40 to temperature 0x20.
  EXPECT_EQ(Outgoing(ChangeRequest::kDualMode), 0x20);
}

// ---- Bracketed five-speed setup --------------------------------------------------------------

TEST_F(DryingDialogsTest, InnerBracketPastItsOuterIsRefusedWithTheOutOfRangeMessage) {
  SetImage(status::kMoistureControl, 0x84);
  // In the order outer moisture, inner moisture, outer speed, inner speed. Under a moisture scheme
  // the first two count tenths of a percent, so 4 shows as +0.4 %.
  const uint8_t brackets[4] = {5, 4, 6, 3};
  for (int i = 0; i < 4; ++i) SetImage(status::kMoistureBrackets + i, brackets[i]);
  auto d = Open(link::DialogId::kBracketSetup);
  EXPECT_EQ(TextOf(*d, kBracketMoistureBoxes[1]), "+0.4 %");
  d->sendCommand(kBracketSelect);  // the inner pair
  // From 4 to 5, level with the outer bracket, which is still allowed. The next press would make 6
  // and is refused.
  d->sendCommand(kBracketMoistureIncrease);
  EXPECT_EQ(TextOf(*d, kBracketMoistureBoxes[1]), "+0.5 %");
  EXPECT_TRUE(boxes.shown().empty());
  d->sendCommand(kBracketMoistureIncrease);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "The value entered is out of range.");
  EXPECT_EQ(TextOf(*d, kBracketMoistureBoxes[1]), "+0.5 %");
  // The box below the setpoint mirrors the inner bracket, so it stops at the same value with the
  // opposite sign.
  EXPECT_EQ(TextOf(*d, kBracketMoistureBoxes[2]), "-0.5 %");
  d->sendCommand(kBracketAccept);
  // Just the inner moisture bracket changed, from 4 to 5; the refused press left no trace.
  EXPECT_EQ(PendingCount(), 1);
  EXPECT_EQ(Outgoing(ChangeRequest::kInnerMoistureOffset), 5);
}

TEST_F(DryingDialogsTest, DryerWithInnerAboveOuterOnlyGetsPressesThatMendIt) {
  SetImage(status::kMoistureControl, 0x84);
  // The inner moisture bracket, 5, is already past the outer one, 3, when the dialog opens. The
  // values show as they are.
  const uint8_t brackets[4] = {3, 5, 6, 3};
  for (int i = 0; i < 4; ++i) SetImage(status::kMoistureBrackets + i, brackets[i]);
  auto d = Open(link::DialogId::kBracketSetup);
  EXPECT_EQ(TextOf(*d, kBracketMoistureBoxes[0]), "+0.3 %");
  EXPECT_EQ(TextOf(*d, kBracketMoistureBoxes[1]), "+0.5 %");
  d->sendCommand(kBracketMoistureDecrease);  // outer, at its bottom: stays, no message
  EXPECT_TRUE(boxes.shown().empty());
  d->sendCommand(kBracketSelect);
  d->sendCommand(kBracketMoistureIncrease);
  EXPECT_EQ(boxes.shown().size(), 1u);
  // 4 is still above the outer 3, yet the press is taken because it brings the two closer. A check
  // on the result alone would refuse it and leave the operator stuck.
  d->sendCommand(kBracketMoistureDecrease);
  EXPECT_EQ(TextOf(*d, kBracketMoistureBoxes[1]), "+0.4 %");
}

// The left column, and the label over the buttons that step it, say what the scheme brackets.
TEST_F(DryingDialogsTest, BracketColumnIsNamedByItsScheme) {
  constexpr int kLabelOverTheColumnButtons = 1450;
  // Schemes 4 and 5 are both five-speed and differ in what they bracket; bit 7 is the same in
  // both.
  const struct {
    uint8_t moistureControl;
    const char* name;
  } cases[] = {{0x84, "MOISTURE"}, {0x85, "TEMPERATURE"}};
  for (const auto& c : cases) {
    SetImage(status::kMoistureControl, c.moistureControl);
    auto d = Open(link::DialogId::kBracketSetup);
    EXPECT_EQ(TextOf(*d, kBracketMoistureCaption), c.name);
    EXPECT_EQ(TextOf(*d, kLabelOverTheColumnButtons), c.name);
  }
}

TEST_F(DryingDialogsTest, DefaultsInTemperatureSchemeAndTheSpeedsAroundTheMedium) {
  SetImage(status::kMoistureControl, 0x85);
  // Speeds and speed offsets are held in tens: 5 shows as 50, and an offset of 12 as +120.
  SetImage(status::kMeteringRollMediumSpeed, 5);
  shared().image.SetU16LowFirst(status::kGrainTemperatureSetpoint, 105);
  const uint8_t brackets[4] = {5, 2, 12, 8};
  for (int i = 0; i < 4; ++i) SetImage(status::kMoistureBrackets + i, brackets[i]);
  auto d = Open(link::DialogId::kBracketSetup);
  EXPECT_EQ(TextOf(*d, kBracketSetpointBox), QString("105 %1F").arg(QChar(0x00B0)));
  // The offset is larger than the medium speed, and the difference, which would be below zero,
  // shows as 0.
  EXPECT_EQ(TextOf(*d, kBracketSpeedBoxes[3]), "0");  // 8 above the medium speed of 5
  EXPECT_EQ(TextOf(*d, kBracketSpeedOffsetBoxes[0]), "+120");
  d->sendCommand(kBracketDefaults);
  const QString degrees = QString(QChar(0x00B0)) + "F";
  // Under the temperature scheme the same bytes count whole degrees, so 3 shows as +3 and not as
  // +0.3.
  EXPECT_EQ(TextOf(*d, kBracketMoistureBoxes[0]), "+3 " + degrees);
  EXPECT_EQ(TextOf(*d, kBracketMoistureBoxes[1]), "+1 " + degrees);
  EXPECT_EQ(TextOf(*d, kBracketMoistureBoxes[3]), "-3 " + degrees);
  EXPECT_EQ(TextOf(*d, kBracketSpeedOffsetBoxes[0]), "+60");
  EXPECT_EQ(TextOf(*d, kBracketSpeedOffsetBoxes[2]), "-30");
  // The offset is added above the medium speed and taken off below it: 5 + 6 = 11 shows as 110,
  // and 5 - 3 = 2 as 20. The medium speed itself is not changed by the defaults.
  EXPECT_EQ(TextOf(*d, kBracketSpeedBoxes[0]), "110");
  EXPECT_EQ(TextOf(*d, kBracketSpeedBoxes[2]), "20");
  EXPECT_EQ(TextOf(*d, kBracketMediumSpeedBox), "50");
  d->sendCommand(kBracketAccept);
  EXPECT_EQ(Outgoing(ChangeRequest::kOuterMoistureOffset), 3);
  EXPECT_EQ(Outgoing(ChangeRequest::kInnerMoistureOffset), 1);
  EXPECT_EQ(Outgoing(ChangeRequest::kOuterSpeedOffset), 6);
  EXPECT_EQ(Outgoing(ChangeRequest::kInnerSpeedOffset), 3);
  // The defaults 3, 1, 6, 3 differ from the dryer's 5, 2, 12, 8 in all four places, so four
  // requests go out and none for the medium speed.
  EXPECT_EQ(PendingCount(), 4);
}

TEST_F(DryingDialogsTest, RedLineMarksTheSelectedRows) {
  SetImage(status::kMoistureControl, 0x84);
  auto d = Open(link::DialogId::kBracketSetup);
  // Looks at one pixel, a little right of where the selection line starts and level with the
  // middle of the box.
  const auto redAtRowOf = [&](const QImage& picture, int box) {
    const QRect r = d->control(box)->geometry();
    return picture.pixelColor(kBracketSelectionLineX + 6, r.center().y()) == QColor(255, 0, 0);
  };
  QImage picture = d->grab().toImage();
  // The outer pair is selected when the dialog opens: the first and the last box, above and below
  // the setpoint.
  EXPECT_TRUE(redAtRowOf(picture, kBracketMoistureBoxes[0]));
  EXPECT_TRUE(redAtRowOf(picture, kBracketMoistureBoxes[3]));
  EXPECT_FALSE(redAtRowOf(picture, kBracketMoistureBoxes[1]));
  d->sendCommand(kBracketSelect);
  // A grabbed picture does not follow the dialog, so a new one is needed after SELECT has moved
  // the line to the inner pair.
  picture = d->grab().toImage();
  EXPECT_FALSE(redAtRowOf(picture, kBracketMoistureBoxes[0]));
  EXPECT_TRUE(redAtRowOf(picture, kBracketMoistureBoxes[1]));
  EXPECT_TRUE(redAtRowOf(picture, kBracketMoistureBoxes[2]));
  EXPECT_EQ(PendingCount(), 0);
}

}  // namespace
}  // namespace kelvor::setup
