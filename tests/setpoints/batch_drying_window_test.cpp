// The batch drying window of staged batch: which timer buttons it offers by drying mode and dual
// mode (also when the link reports a new mode), what each button edits through the timer
// keypad, its dividers, and the restart question that a held button brings on the 1 s tick.
#include "panel/setpoints/batch_drying_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>

#include "panel/app/window_request_pump.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/window_requests.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"

namespace kelvor::setpoints {
namespace {

namespace status = link::status;
using link::ChangeRequest;
using platform::BoxAnswer;

constexpr int kKeypadDefault = 1066, kKeypadAccept = 1090, kKeypadCancel = 1089;
constexpr int kFirstDigits[10] = {1046, 1068, 1071, 1072, 1069, 1074, 1076, 1070, 1075, 1077};
constexpr int kSecondDigits[10] = {1078, 1079, 1082, 1083, 1080, 1085, 1087, 1081, 1086, 1088};

class BatchDryingWindowTest : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override {
    kelvor::testing::TestApp();
    WriteStrings("EN/EnglishStrings.txt", "T");
    WriteStrings("DE/GermanStrings.txt", "D");
    Start();
  }
  // Text N reads "<prefix><N>"; the restart questions keep their two numbers.
  void WriteStrings(const std::string& file, const std::string& prefix) {
    std::u16string text = u"\xFEFF";
    for (int n = 1; n <= 518; ++n) {
      std::string line = prefix + std::to_string(n);
      if (n == 513 || n == 514 || n >= 516) line += " %d:%02d";
      line += "\r\n";
      text.append(line.begin(), line.end());
    }
    root.Write("Hard Disk/Languages/" + file,
               std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * 2));
  }

  BatchDryingWindow& batch() {
    return *main().windowAs<BatchDryingWindow>(kit::PanelWindow::kBatchDrying);
  }
  link::SharedBytes& image() { return panel->shared.image; }
  void Mode(uint8_t dryingMode, uint8_t dualMode) {
    image().Set(status::kDryingMode, dryingMode);
    image().Set(status::kDualMode, dualMode);
    main().ApplyScreenMode();
  }
  bool Shown(BatchButton b) { return !batch().button(b)->isHidden(); }
  std::array<uint8_t, 2> Outgoing(ChangeRequest id) {
    std::array<uint8_t, 2> bytes{};
    link::ReadOutgoing(panel->shared, id, bytes);
    return bytes;
  }
  bool Pending(ChangeRequest id) { return link::IsChangeRequestPending(panel->shared, id); }

  // Presses the button and keys in `keys` on the timer keypad it opens.
  void PressAndType(BatchButton b, std::vector<int> keys) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      platform::CeDialog* keypad = platform::CeDialog::OpenDialog(link::DialogId::kTimerKeypad);
      ASSERT_NE(keypad, nullptr);
      opened = true;
      EXPECT_EQ(keypad->parentWidget(), &batch()) << "opened over the batch window";
      for (int key : keys) {
        if (platform::CeDialog::OpenDialog(link::DialogId::kTimerKeypad)) keypad->sendCommand(key);
      }
      if (platform::CeDialog::OpenDialog(link::DialogId::kTimerKeypad))
        keypad->sendCommand(kKeypadCancel);
    });
    batch().button(b)->click();
    EXPECT_TRUE(opened);
  }
};

TEST_F(BatchDryingWindowTest, ButtonsFollowDryingModeAndDualMode) {
  const struct {
    uint8_t mode, dual;
    bool dry, hiLo;
  } cases[] = {
      {0, 0x00, true, false}, {0, 0x02, true, false},  // continuous flow: one heat timer
      {1, 0x00, true, false}, {1, 0x02, false, true},  // staged batch splits it with dual mode
      {1, 0xFD, true, false},                          // only bit 1 counts
      {3, 0x00, false, true}, {3, 0x02, false, true},  // mode 3 always splits it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.dual));
    Mode(c.mode, c.dual);
    EXPECT_EQ(batch().isVisible(), c.mode != 0);
    EXPECT_EQ(Shown(kDryButton), c.dry);
    EXPECT_EQ(Shown(kHiHeatButton), c.hiLo);
    EXPECT_EQ(Shown(kLoHeatButton), c.hiLo);
    EXPECT_TRUE(Shown(kCoolButton));
    EXPECT_TRUE(Shown(kUnloadButton));
    EXPECT_TRUE(batch().button(kDryButton)->isEnabled());
  }
  EXPECT_EQ(batch().caption(), "T442");
  EXPECT_EQ(batch().button(kDryButton)->text(), "T443");
  EXPECT_EQ(batch().button(kLoHeatButton)->text(), "T447");
  // A language chosen in the setup menus shows when the main screen comes back.
  constexpr int kGerman = 6;
  panel->texts.SelectLanguage(kGerman);
  main().ShowMainScreen();
  EXPECT_EQ(batch().caption(), "D442");
  EXPECT_EQ(batch().button(kCoolButton)->text(), "D444");
}

TEST_F(BatchDryingWindowTest, ANewDryingModeFromTheLinkArrangesTheButtonsOnTheWindowThread) {
  Mode(1, 0x00);
  ASSERT_TRUE(Shown(kDryButton));
  // What the decoder does for a new drying mode while a full-screen window covers the main
  // screen: the new value in the image and the request to the window thread.
  image().Set(status::kDryingMode, 3);
  panel->shared.windows.RequestLayout(link::kArrangeBatchButtons);
  EXPECT_TRUE(Shown(kDryButton)) << "nothing changes before the window thread takes it";
  panel->requests->Apply();
  EXPECT_FALSE(Shown(kDryButton));
  EXPECT_TRUE(Shown(kHiHeatButton));
  EXPECT_TRUE(Shown(kLoHeatButton));
  // A new dual-mode byte repaints the window, and the repaint arranges the buttons too.
  image().Set(status::kDryingMode, 1);
  panel->shared.windows.Repaint(link::kRepaintBatchDrying);
  panel->requests->Apply();
  EXPECT_TRUE(Shown(kDryButton));
  EXPECT_FALSE(Shown(kHiHeatButton));
}

TEST_F(BatchDryingWindowTest, EachButtonEditsItsTimerWithinItsLimits) {
  platform::MessageBoxScript boxes;
  const struct {
    uint8_t mode;
    BatchButton button;
    ChangeRequest setting;
    uint8_t defaultMinutes;
    int maximumMinutes;
  } cases[] = {
      {1, kDryButton, ChangeRequest::kHeatTimerSetpoint, 60, 200},
      {3, kHiHeatButton, ChangeRequest::kHeatTimerSetpoint, 60, 200},
      {3, kLoHeatButton, ChangeRequest::kLowHeatTimerSetpoint, 60, 200},
      {1, kCoolButton, ChangeRequest::kCoolTimerSetpoint, 20, 60},
      {1, kUnloadButton, ChangeRequest::kUnloadTimerSetpoint, 10, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    Mode(c.mode, 0x00);
    link::WithdrawChangeRequest(panel->shared, c.setting);
    // One second past the maximum is refused with the out-of-range message.
    const size_t before = boxes.shown().size();
    std::vector<int> keys;
    for (char digit : std::to_string(c.maximumMinutes)) keys.push_back(kFirstDigits[digit - '0']);
    keys.push_back(kSecondDigits[0]);
    keys.push_back(kSecondDigits[1]);
    keys.push_back(kKeypadAccept);
    PressAndType(c.button, keys);
    EXPECT_EQ(boxes.shown().size(), before + 1);
    EXPECT_FALSE(Pending(c.setting));
    // The default goes out as minutes, seconds.
    PressAndType(c.button, {kKeypadDefault, kKeypadAccept});
    EXPECT_TRUE(Pending(c.setting));
    EXPECT_EQ(Outgoing(c.setting), (std::array<uint8_t, 2>{c.defaultMinutes, 0}));
  }
  EXPECT_FALSE(Pending(ChangeRequest::kHeatTimerRestart));
}

TEST_F(BatchDryingWindowTest, DividersOfTheSingleAndTheDualLayout) {
  const QColor grey(150, 150, 150);
  for (uint8_t dual : {0x00, 0x02}) {
    SCOPED_TRACE(dual);
    Mode(1, dual);
    const QImage shot = batch().Snapshot();
    const QPoint c = batch().clientRect().topLeft();
    const auto at = [&](int x, int y) { return shot.pixelColor(c + QPoint(x, y)); };
    for (int y : {30, 100, 170}) {
      for (int x : {125, 126, 127, 258, 259, 260}) EXPECT_EQ(at(x, y), grey) << x << "," << y;
    }
    EXPECT_NE(at(126, 175), grey) << "the dividers end at 170";
    EXPECT_EQ(at(200, 20), grey);
    EXPECT_EQ(at(390, 20), grey);
    EXPECT_NE(at(200, 21), grey) << "the setpoint line is one pixel";
    EXPECT_EQ(at(3, 87) == grey, dual != 0);
    EXPECT_EQ(at(3, 107) == grey, dual != 0);
    EXPECT_NE(at(200, 87), grey);
  }
}

// The restart question of a held button, answered by the test.
class BatchRestartTest : public BatchDryingWindowTest {
 protected:
  void SetUp() override {
    BatchDryingWindowTest::SetUp();
    image().Set(status::kHeatTimerSetpoint, 60);
    image().Set(status::kHeatTimerSetpoint + 1, 0);
    image().Set(status::kLowHeatTimerSetpoint, 45);
    image().Set(status::kLowHeatTimerSetpoint + 1, 30);
    image().Set(status::kCoolTimerSetpoint, 20);
    image().Set(status::kCoolTimerSetpoint + 1, 5);
    image().Set(status::kUnloadTimerSetpoint, 9);
    image().Set(status::kUnloadTimerSetpoint + 1, 59);
  }
  // One tick of the 1 s timer and the question it leaves behind, if any.
  void Tick() {
    ticks().Tick1s();
    QCoreApplication::processEvents();
  }
  bool AnyRestartPending() {
    for (auto id : {ChangeRequest::kHeatTimerRestart, ChangeRequest::kLowHeatTimerRestart,
                    ChangeRequest::kCoolTimerRestart, ChangeRequest::kUnloadTimerRestart}) {
      if (Pending(id)) return true;
    }
    return false;
  }
  platform::MessageBoxScript boxes;
};

TEST_F(BatchRestartTest, HoldingAButtonTwoTicksAsksToRestartItsTimer) {
  const struct {
    uint8_t mode, dual;
    BatchButton button;
    const char* question;
    ChangeRequest restart;
    std::array<uint8_t, 2> loaded;
  } cases[] = {
      {1, 0x00, kDryButton, "T513 60:00", ChangeRequest::kHeatTimerRestart, {60, 0}},
      {3, 0x00, kHiHeatButton, "T514 60:00", ChangeRequest::kHeatTimerRestart, {60, 0}},
      {3, 0x00, kLoHeatButton, "T516 45:30", ChangeRequest::kLowHeatTimerRestart, {45, 30}},
      {1, 0x00, kCoolButton, "T517 20:05", ChangeRequest::kCoolTimerRestart, {20, 5}},
      {1, 0x00, kUnloadButton, "T518 9:59", ChangeRequest::kUnloadTimerRestart, {9, 59}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    Mode(c.mode, c.dual);
    QAbstractButton* button = batch().button(c.button);
    const size_t before = boxes.shown().size();
    button->setDown(true);
    Tick();
    EXPECT_EQ(boxes.shown().size(), before) << "the first tick of holding asks nothing";
    boxes.Answer(BoxAnswer::kNo);
    Tick();
    ASSERT_EQ(boxes.shown().size(), before + 1);
    const platform::ShownBox& asked = boxes.shown().back();
    EXPECT_EQ(asked.text, c.question);
    EXPECT_EQ(asked.caption, "T515");
    EXPECT_EQ(asked.buttons, platform::BoxButtons::kYesNo);
    EXPECT_EQ(asked.icon, platform::BoxIcon::kQuestion);
    EXPECT_FALSE(AnyRestartPending()) << "No restarts nothing";
    // The box took the pointer and its release: the button is up again.
    EXPECT_FALSE(button->isDown());
    Tick();
    EXPECT_EQ(boxes.shown().size(), before + 1);
    // Held again: asked again on the second tick.
    button->setDown(true);
    Tick();
    EXPECT_EQ(boxes.shown().size(), before + 1);
    boxes.Answer(BoxAnswer::kYes);
    Tick();
    ASSERT_EQ(boxes.shown().size(), before + 2);
    EXPECT_TRUE(Pending(c.restart));
    EXPECT_EQ(Outgoing(c.restart), c.loaded) << "the current value starts at the setpoint";
    button->setDown(false);
    Tick();
    link::WithdrawChangeRequest(panel->shared, c.restart);
    EXPECT_FALSE(AnyRestartPending()) << "only the held timer restarts";
  }
}

TEST_F(BatchDryingWindowTest, NoSecondQuestionWhileTheFirstWaitsForItsAnswer) {
  Mode(1, 0x00);
  image().Set(status::kCoolTimerSetpoint, 20);
  QAbstractButton* cool = batch().button(kCoolButton);
  cool->setDown(true);
  int questions = 0;
  bool nested = false;
  std::function<void()> answer = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      QTimer::singleShot(0, answer);
      return;
    }
    ++questions;
    // Ticks go on while the question waits; the button is still down meanwhile.
    for (int i = 0; i < 4; ++i) {
      ticks().Tick1s();
      // A second question over the first is noted and sent away.
      QTimer::singleShot(0, [&nested, box] {
        auto* other = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (other && other != box) {
          nested = true;
          other->button(QMessageBox::No)->click();
        }
      });
      QCoreApplication::processEvents();
    }
    box->button(QMessageBox::No)->click();
  };
  ticks().Tick1s();
  ticks().Tick1s();
  QTimer::singleShot(0, answer);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(nested);
  EXPECT_FALSE(cool->isDown());
  EXPECT_FALSE(Pending(ChangeRequest::kCoolTimerRestart));
}

TEST_F(BatchRestartTest, ShortPressesAndHiddenWindowsAskNothing) {
  Mode(1, 0x00);
  QAbstractButton* dry = batch().button(kDryButton);
  for (int i = 0; i < 4; ++i) {
    dry->setDown(true);
    Tick();
    dry->setDown(false);
    Tick();
  }
  EXPECT_TRUE(boxes.shown().empty()) << "pressed for less than two ticks each time";
  // Continuous flow hides the batch window: its buttons bring no question, held or not.
  Mode(0, 0x00);
  ASSERT_FALSE(batch().isVisible());
  dry->setDown(true);
  batch().button(kCoolButton)->setDown(true);
  for (int i = 0; i < 4; ++i) Tick();
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_FALSE(AnyRestartPending());
}

}  // namespace
}  // namespace kelvor::setpoints
