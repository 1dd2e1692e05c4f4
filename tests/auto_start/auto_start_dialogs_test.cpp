// The auto-start confirmation's answers while the auto-start stands or runs, and the status
// dialog's status line, marker and buttons.
#include "panel/auto_start/auto_start_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>

#include "panel/app/dialog_registry.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "platform/widgets/ce_dialog.h"
#include "support/panel_fixture.h"

namespace kelvor::auto_start {
namespace {

using link::ChangeRequest;
namespace status = link::status;

// Makes the confirmation and status dialogs through the dialog registry, presses their controls by
// command id and checks window visibility, outgoing requests and drawn pixels. Yes in the
// confirmation switches the auto-start over: it starts a standing one, sending the grain along,
// and stops a running one. No and CANCEL leave the dryer as it is, and No also withdraws a start
// that is still pending. The status dialog takes its colours and marker from the status image and
// opens the confirmation itself when the auto-start is to be cancelled.
constexpr int kQuestion = 1509, kYes = 1510, kNo = 1511, kCancel = 1512;
constexpr int kCancelAutoStart = 1360, kMinimize = 1361;

class AutoStartDialogs : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override {
    kelvor::testing::TestApp();
    std::u16string text = u"\xFEFF";
    for (int n = 1; n <= 520; ++n) {
      // Text n reads "Tn", so an expected string such as "T511" names the text number the dialog
      // must look up.
      const std::string line = "T" + std::to_string(n) + "\r\n";
      text.append(line.begin(), line.end());
    }
    root.Write("Hard Disk/Languages/EN/EnglishStrings.txt",
               std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * 2));
    Start();
  }
  // The caller owns the dialog through the returned pointer; the owner window and the panel's
  // context go to the registry's factory.
  std::unique_ptr<platform::CeDialog> Make(int resource, QWidget* owner) {
    return app::FindDialog(resource)->make(owner, main().context());
  }
  uint8_t Outgoing(ChangeRequest id) {
    uint8_t b[1]{};
    link::ReadOutgoing(panel->shared, id, b);
    return b[0];
  }
  bool Pending(ChangeRequest id) { return link::IsChangeRequestPending(panel->shared, id); }
  // What the configuration window leaves behind: the operator chose grain 7 (the dryer has 2).
  void ConfigurationOpen(uint8_t state) {
    panel->shared.image.Set(status::kAutoStartState, state);
    panel->shared.image.Set(status::kAutoStartGrain, 2);
    main().HideMainScreen();
    main().ShowWindow(kit::PanelWindow::kAutoStartConfig);
    const uint8_t grain[] = {7};
    // Set once the window is open, as a click would do it. This changes the outgoing byte without
    // making the request pending, so the tests can see whether an answer sends it.
    link::SetWorkingValue(panel->shared, ChangeRequest::kAutoStartGrain, grain);
  }
  QImage Drawn(platform::CeDialog& d) {
    d.show();
    // RGB32 carries no alpha, so the pixels read back are opaque and compare equal to plain QColor
    // values.
    QImage img = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
    d.hide();
    return img;
  }
};

TEST_F(AutoStartDialogs, ConfirmationAnswers) {
  const struct {
    const char* what;
    // Bit 0 says whether the auto-start runs and picks the question: 0x00 asks T511, 0x03 asks
    // T510. Yes changes that bit alone, so 0x03 goes out as 0x02 with bit 1 kept.
    uint8_t state;
    int answer;
    const char* question;
    bool configShown;   // afterwards
    bool statePending;  // and its outgoing byte
    uint8_t stateSent;
    bool grainPending;
    // Checked in every row, pending or not. Stopping puts the dryer's grain 2 back in place of the
    // chosen 7; the other answers leave 7 standing.
    uint8_t grainOutgoing;
  } cases[] = {
      {"start", 0x00, kYes, "T511", false, true, 0x01, true, 7},
      {"no start (No): the dryer holds it off already", 0x00, kNo, "T511", false, false, 0, false,
       7},
      {"no start (CANCEL)", 0x00, kCancel, "T511", false, false, 0, false, 7},
      {"stop", 0x03, kYes, "T510", true, true, 0x02, false, 2},
      {"keep running (No)", 0x03, kNo, "T510", true, false, 0, false, 7},
      {"keep running (CANCEL)", 0x03, kCancel, "T510", true, false, 0, false, 7},
  };
  for (const auto& c : cases) {
    // Starts the panel afresh for each row, so that no request or window state carries over from
    // the row before. Windows must therefore be looked up after this call.
    Start();
    ConfigurationOpen(c.state);
    QWidget* config = window(kit::PanelWindow::kAutoStartConfig);
    auto dialog = Make(link::DialogId::kAutoStartConfirmation, config);
    EXPECT_EQ(dialog->caption(), "T301") << c.what;
    EXPECT_EQ(qobject_cast<QLabel*>(dialog->control(kQuestion))->text(), c.question) << c.what;
    dialog->sendCommand(c.answer);
    EXPECT_FALSE(dialog->isVisible()) << c.what << ": closed";
    EXPECT_EQ(config->isVisible(), c.configShown) << c.what;
    // Exactly one of the two is on show: the main screen returns when the configuration window
    // closes.
    EXPECT_EQ(visible(kit::PanelWindow::kDryerPicture), !c.configShown) << c.what;
    EXPECT_EQ(Pending(ChangeRequest::kAutoStartState), c.statePending) << c.what;
    // Rows without a state request have no sent byte to compare.
    if (c.statePending) {
      EXPECT_EQ(Outgoing(ChangeRequest::kAutoStartState), c.stateSent) << c.what;
    }
    EXPECT_EQ(Pending(ChangeRequest::kAutoStartGrain), c.grainPending) << c.what;
    EXPECT_EQ(Outgoing(ChangeRequest::kAutoStartGrain), c.grainOutgoing) << c.what;
  }
}

TEST_F(AutoStartDialogs, NoCallsBackAStartStillOnItsWay) {
  ConfigurationOpen(0x80);  // not active; bit 7 (grain inverter) stays as the dryer has it
  // Queues the start while the dryer's status still reports that the auto-start is not active.
  link::RaiseSettingBits(panel->shared, ChangeRequest::kAutoStartState, 0x01, 0);
  auto dialog =
      Make(link::DialogId::kAutoStartConfirmation, window(kit::PanelWindow::kAutoStartConfig));
  dialog->sendCommand(kNo);
  // The request stays pending, now with bit 0 clear, so the dryer is told not to start. With no
  // start queued, No sends nothing.
  EXPECT_TRUE(Pending(ChangeRequest::kAutoStartState));
  EXPECT_EQ(Outgoing(ChangeRequest::kAutoStartState), 0x80);
}

bool HasColour(const QImage& img, QRect area, QColor colour) {
  // QRect's bottom() and right() are the last row and column inside the area, hence the inclusive
  // bounds.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (img.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

TEST_F(AutoStartDialogs, StatusLineFollowsTheOptionsByte) {
  const QColor blue(0, 0, 255), yellow(255, 255, 0), green(0, 255, 0), white(255, 255, 255);
  // Bits 7, 2 and 1 decide, the highest one set winning: 0x86 has all three and gives 506, 0x06
  // gives 504, 0x02 gives 503. 0x79 sets every other bit and still gives no text.
  const struct {
    uint8_t options;
    unsigned text;
    QColor colour;
  } cases[] = {{0x86, 506, blue},
               {0x06, 504, yellow},
               {0x02, 503, green},
               {0x00, 0, white},
               {0x79, 0, white}};
  // The line is drawn in the first 50 pixels below the caption bar.
  const QRect line(0, platform::CeDialog::kCaptionHeight, 640, 50);
  for (const auto& c : cases) {
    const AutoStartStatusLine chosen = AutoStartStatusLineFor(c.options);
    EXPECT_EQ(chosen.text, c.text) << int(c.options);
    panel->shared.image.Set(status::kAutoStartOptions, c.options);
    auto dialog = Make(link::DialogId::kAutoStartStatus, &main());
    const QImage img = Drawn(*dialog);
    // Exactly one of the four colours may appear. For a coloured status even white must be absent,
    // so the strip has to be filled across its full width.
    for (QColor other : {blue, yellow, green, white}) {
      EXPECT_EQ(HasColour(img, line, other), other == c.colour) << int(c.options);
    }
  }
}

TEST_F(AutoStartDialogs, StatusDialogTextsAndMarker) {
  panel->shared.image.SetU16LowFirst(status::kAutoStartTotalTime, 600);
  panel->shared.image.SetU16LowFirst(status::kAutoStartRemainingTime, 150);
  auto dialog = Make(link::DialogId::kAutoStartStatus, &main());
  EXPECT_EQ(dialog->caption(), "T507");
  EXPECT_EQ(qobject_cast<QAbstractButton*>(dialog->control(kCancelAutoStart))->text(), "T508");
  EXPECT_EQ(qobject_cast<QAbstractButton*>(dialog->control(kMinimize))->text(), "T145");
  const QColor yellow(255, 255, 0);
  const int top = platform::CeDialog::kCaptionHeight;
  QImage img = Drawn(*dialog);
  // Elapsed is 600 - 150 = 450, so the marker stands at 70 + 450 / 600 x 500 = 445. Chart heights
  // count from below the caption bar.
  EXPECT_EQ(img.pixelColor(445, top + 260), yellow) << "7:30 of 10:00";
  panel->shared.image.SetU16LowFirst(status::kAutoStartRemainingTime, 0);
  // The test writes the image directly, so it also has to tell the dialog that the status changed.
  dialog->statusChanged();
  img = Drawn(*dialog);
  EXPECT_EQ(img.pixelColor(445, top + 260), QColor(255, 0, 0)) << "the row of #1 again";
  // With nothing remaining the marker reaches the chart's right end, 70 + 500.
  EXPECT_EQ(img.pixelColor(570, top + 260), yellow) << "all gone";
}

TEST_F(AutoStartDialogs, CancelAutoStartAsksThenCloses) {
  panel->shared.image.Set(status::kAutoStartState, 0x01);
  auto dialog = Make(link::DialogId::kAutoStartStatus, &main());
  // Shown first, so that the visibility check at the end tells that the command closed it.
  dialog->show();
  bool asked = false;
  // Queued before the command, which opens the question modally and returns only when it has been
  // answered.
  QTimer::singleShot(0, [&asked] {
    platform::CeDialog* question =
        platform::CeDialog::OpenDialog(link::DialogId::kAutoStartConfirmation);
    ASSERT_NE(question, nullptr);
    asked = true;
    question->sendCommand(kYes);
  });
  dialog->sendCommand(kCancelAutoStart);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(Pending(ChangeRequest::kAutoStartState));
  EXPECT_EQ(Outgoing(ChangeRequest::kAutoStartState), 0x00);

  // Minimize closes the dialog directly; no answer is queued here because no question is expected.
  auto again = Make(link::DialogId::kAutoStartStatus, &main());
  again->show();
  again->sendCommand(kMinimize);
  EXPECT_FALSE(again->isVisible());
}

}  // namespace
}  // namespace kelvor::auto_start
