// The moisture control button (MISC) as the operator meets it: its questions, keypads and dialog.

#include <gtest/gtest.h>

#include <QTimer>

#include "panel/app/command_ids.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setpoints/moisture_button.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"

namespace kelvor::app {
namespace {

namespace status = link::status;
using link::ChangeRequest;
using platform::BoxAnswer;

// Plays the operator of the MISC button: the status image is filled first, then the command is
// sent, while a timer deals with the dialogs and a script with the message boxes.
class MiscButton : public testing::PanelFixture {
 protected:
  // Writes all three bytes on each call, so a test that leaves out `dual` gets 0 there and not a
  // value set earlier.
  void SetMoisture(uint8_t dryingMode, uint8_t moistureControl, uint8_t dual = 0) {
    link::SharedBytes& image = panel->shared.image;
    image.Set(status::kDryingMode, dryingMode);
    image.Set(status::kMoistureControl, moistureControl);
    image.Set(status::kDualMode, dual);
  }
  // Presses MISC; every dialog that opens meanwhile is noted and answered: a temperature keypad
  // with `typed` keys and ACCEPT, anything else closed.
  std::vector<int> Press(const std::vector<int>& typed = {}) {
    std::vector<int> opened;
    // The command returns only after its dialogs have closed, so the keys must come from a timer
    // that fires inside the dialogs' own event loop.
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      // At most one dialog is handled per tick. It has to close on its keys or on the reject,
      // because one still open at the next tick would be noted again and the exact lists in the
      // tests would no longer match.
      for (int resource : {101, 225, 166}) {
        if (platform::CeDialog* d = platform::CeDialog::OpenDialog(resource)) {
          opened.push_back(resource);
          if (resource == 101 && !typed.empty()) {
            for (int k : typed) d->sendCommand(k);
          } else {
            d->reject();
          }
          return;
        }
      }
    });
    watch.start();
    main().Command(kCommandMisc);
    watch.stop();
    return opened;
  }
  // Joins the two bytes low byte first, so 120 is read from 0x78, 0x00. The buffer starts at zero.
  int Outgoing16(ChangeRequest id) {
    uint8_t b[2]{};
    link::ReadOutgoing(panel->shared, id, b);
    return b[0] | b[1] << 8;
  }
  // The list of shown boxes grows over the whole test, so later counts include the earlier boxes.
  // An answer is set before the press that needs it.
  platform::MessageBoxScript boxes;
};

// Command numbers of the temperature keypad's keys. They do not run in digit order: 2 is 1007 and
// 6 is 1011.
constexpr int kKey0 = 1002, kKey1 = 1003, kKey2 = 1007, kKey6 = 1011, kAccept = 1013;

TEST_F(MiscButton, GrainKeypadByScheme) {
  SetMoisture(0, 5);
  EXPECT_EQ(Press({kKey1, kKey2, kKey0, kAccept}), std::vector<int>{101});
  EXPECT_TRUE(
      link::IsChangeRequestPending(panel->shared, ChangeRequest::kGrainTemperatureSetpoint));
  EXPECT_EQ(Outgoing16(ChangeRequest::kGrainTemperatureSetpoint), 120);
  // 161 is above the grain keypad's 160.
  link::WithdrawChangeRequest(panel->shared, ChangeRequest::kGrainTemperatureSetpoint);
  // The request from the first entry has been withdrawn by now, so one found pending below could
  // only come from 161.
  Press({kKey1, kKey6, kKey1, kAccept});
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_FALSE(
      link::IsChangeRequestPending(panel->shared, ChangeRequest::kGrainTemperatureSetpoint));
}

// Press types the same keys into every temperature keypad, so both setpoints come out as 100. That
// two keypads opened in turn is shown by the list holding 101 twice.
TEST_F(MiscButton, SchemeOneInModeThreeAsksLowThenHigh) {
  SetMoisture(3, 1);
  EXPECT_EQ(Press({kKey1, kKey0, kKey0, kAccept}), (std::vector<int>{101, 101}));
  EXPECT_EQ(Outgoing16(ChangeRequest::kGrainLowSetpoint), 100);
  EXPECT_EQ(Outgoing16(ChangeRequest::kGrainHighSetpoint), 100);
  EXPECT_TRUE(link::IsChangeRequestPending(panel->shared, ChangeRequest::kGrainLowSetpoint));
  EXPECT_TRUE(link::IsChangeRequestPending(panel->shared, ChangeRequest::kGrainHighSetpoint));
}

TEST_F(MiscButton, LearningPeriodQuestionGuardsTheMoistureDialog) {
  SetMoisture(0, 3);
  panel->shared.image.Set(status::kLearningPeriodMinutes, 30);
  // Bit 2 of the control state counts together with the minutes: the question comes only when the
  // bit is set and the minutes are not 0.
  panel->shared.image.Set(status::kControlState, 0x04);
  boxes.Answer(BoxAnswer::kNo);
  EXPECT_TRUE(Press().empty());
  boxes.Answer(BoxAnswer::kCancel);
  EXPECT_TRUE(Press().empty());
  boxes.Answer(BoxAnswer::kYes);
  EXPECT_EQ(Press(), std::vector<int>{225});
  ASSERT_EQ(boxes.shown().size(), 3u);
  EXPECT_EQ(boxes.shown()[0].caption, setpoints::kLearningPeriodCaption);
  EXPECT_EQ(boxes.shown()[0].buttons, platform::BoxButtons::kYesNoCancel);
  // Learning over: straight to the dialog.
  panel->shared.image.Set(status::kLearningPeriodMinutes, 0);
  // The control state still has bit 2 set, so it is the 0 minutes alone that drop the question.
  // The box count therefore stays at 3.
  EXPECT_EQ(Press(), std::vector<int>{225});
  EXPECT_EQ(boxes.shown().size(), 3u);
}

TEST_F(MiscButton, PanelKeysQuestionThenTheAction) {
  SetMoisture(0, 4);
  panel->shared.meterRoll.panelKeys.store(1);
  boxes.Answer(BoxAnswer::kYes);  // Yes: the speed dialog first, then the scheme's action
  EXPECT_EQ(Press(), (std::vector<int>{166, 225}));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text.toStdU16String(), panel->texts.Text(299));
  EXPECT_EQ(boxes.shown()[0].caption.toStdU16String(), panel->texts.Text(300));
  // Disabled: the question still comes, the action does not.
  panel->shared.marks.moistureButtonDisabled.store(1);
  // No keeps the speed dialog away, so the empty list shows that the disabled mark stopped the
  // scheme's action as well.
  boxes.Answer(BoxAnswer::kNo);
  EXPECT_TRUE(Press().empty());
  EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(MiscButton, DualPlenumModeActsAsTemps) {
  // Scheme 6 alone does nothing. Bit 1 of the dual mode, in drying mode 1, is what leads to the
  // temperature window, which is a panel window and so does not appear among the noted dialogs.
  SetMoisture(1, 0x06, 0x02);
  EXPECT_TRUE(Press().empty());
  EXPECT_TRUE(visible(kit::PanelWindow::kTempSelect));
}

}  // namespace
}  // namespace kelvor::app
