// The auto-start as the operator takes it, with the real windows, the link thread and the
// simulated dryer: setup menu, switch requirements, grain, moisture page, INITIATE and Yes; the
// QS button, the status chart advancing with the dryer's countdown, and the stop. What is checked
// is what the windows show and what the dryer receives on the line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <string>

#include "panel/app/command_ids.h"
#include "panel/auto_start/auto_start_config_window.h"
#include "panel/auto_start/auto_start_dialogs.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setup/setup_selection_window.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "setpoints/moisture_page_pixels.h"
#include "support/panel_on_sim.h"

namespace kelvor::setpoints {
namespace {

namespace status = link::status;
using Button = AutoStartConfigWindow::Button;

constexpr int kRequirementsOk = 1491;
constexpr int kYes = 1510, kCancelAutoStart = 1360;
constexpr int kTotal = 120;

// A standing continuous-flow dryer that offers auto-start: two fan/heaters, two minutes of
// auto-start, the unloading from 1:40.
constexpr std::string_view kScenario = R"(
set fan_heater_count_index 1
set drying_mode 0
set dryer_state 0x00
set plenum_setpoint_1 180
set auto_start_options 0x40
set auto_start_grain 0
set auto_start_moisture 175
set moisture_setpoint 155
set auto_start_total 120
set auto_start_start_1 0
set auto_start_end_1 60
set auto_start_start_2 30
set auto_start_end_2 90
set auto_start_unloading_start 100
)";

using kelvor::testing::Click;

// Presses `control` of dialog `resource` once it is open (it runs modally under the next click).
void AnswerWhenOpen(int resource, int control) {
  QTimer::singleShot(0, [resource, control] {
    platform::CeDialog* d = platform::CeDialog::OpenDialog(resource);
    ASSERT_NE(d, nullptr) << resource;
    Click(d->control(control));
    if (platform::CeDialog::OpenDialog(resource) == d) d->reject();
  });
}

class AutoStartRoad : public kelvor::testing::PanelOnSimulator {
 protected:
  void Connect() {
    PanelOnSimulator::Connect(std::string(kScenario));
    ASSERT_TRUE(WaitForImage([&] { return Image16(status::kAutoStartTotalTime) == kTotal; }));
  }
  int Image16(size_t offset) { return panel->shared.image.U16LowFirst(offset); }
  uint8_t Image(size_t offset) { return panel->shared.image.Get(offset); }
  AutoStartConfigWindow& config() {
    return *qobject_cast<AutoStartConfigWindow*>(window(kit::PanelWindow::kAutoStartConfig));
  }
  // Where the status dialog draws the elapsed-time marker: its yellow line across the unloading
  // row, in chart coordinates.
  static int MarkerX(platform::CeDialog& dialog) {
    const QImage img = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int y = platform::CeDialog::kCaptionHeight + 290;
    for (int x = 60; x < 580; ++x) {
      if (img.pixelColor(x, y) == QColor(255, 255, 0)) return x;
    }
    return -1;
  }
  // The marker for a remaining time: 70 + elapsed / total x 500.
  static int MarkerFor(int remaining) {
    return 70 + static_cast<int>(static_cast<double>(kTotal - remaining) / kTotal * 500);
  }

  platform::MessageBoxScript boxes;
};

TEST_F(AutoStartRoad, StartWatchAndStop) {
  Connect();
  // Setup menu, auto-start setup; the switch requirements come first.
  main().Command(app::kCommandSetup);
  auto* setup = main().windowAs<setup::SetupSelectionWindow>(kit::PanelWindow::kSetupSelection);
  AnswerWhenOpen(link::DialogId::kAutoStartRequirements, kRequirementsOk);
  Click(setup->button(setup::SetupSelectionWindow::kAutoStartButton));
  ASSERT_TRUE(config().isVisible());
  EXPECT_FALSE(setup->isVisible());
  EXPECT_EQ(config().page(), AutoStartConfigWindow::kGrainPage);

  // Oats, then a look at the moisture page.
  Click(config().grainButton(11));
  Click(config().button(Button::kMoistureSettings));
  ExpectMoisturePageValues(config().Snapshot().copy(config().clientRect()), u"17.5%", u"15.5%");

  // INITIATE, Yes: the dryer gets the grain (29 of the second code page) and the start (23).
  AnswerWhenOpen(link::DialogId::kAutoStartConfirmation, kYes);
  Click(config().button(Button::kInitiate));
  EXPECT_FALSE(config().isVisible());
  EXPECT_TRUE(visible(kit::PanelWindow::kDryerPicture));
  ASSERT_TRUE(WaitForImage([&] {
    return (Image(status::kAutoStartState) & 0x01) && Image(status::kAutoStartGrain) == 11;
  }));
  EXPECT_TRUE(ReceivedItem(" 01 1D 01 0B ")) << "grain";
  EXPECT_TRUE(ReceivedItem(" 01 17 01 01 ")) << "start";
  EXPECT_TRUE(boxes.shown().empty());

  // The QS button comes with the running auto-start and opens the status dialog.
  platform::BitmapButton* qs = main().button(app::kCommandQuickStatus);
  ASSERT_TRUE(WaitForImage([&] { return qs->isVisible(); }));
  bool watched = false;
  QTimer::singleShot(0, [&] {
    platform::CeDialog* d = platform::CeDialog::OpenDialog(link::DialogId::kAutoStartStatus);
    ASSERT_NE(d, nullptr);
    int remaining = 0, x = 0;
    // A frame may land between reading the image and drawing it.
    ASSERT_TRUE(WaitForImage([&] {
      remaining = Image16(status::kAutoStartRemainingTime);
      x = MarkerX(*d);
      return remaining == Image16(status::kAutoStartRemainingTime);
    }));
    EXPECT_EQ(x, MarkerFor(remaining)) << "remaining " << remaining;
    // The dryer counts down once a second; the marker moves on with it.
    const int before = remaining;
    ASSERT_TRUE(
        WaitForImage([&] { return Image16(status::kAutoStartRemainingTime) <= before - 2; }));
    const int firstX = x;
    ASSERT_TRUE(WaitForImage([&] {
      remaining = Image16(status::kAutoStartRemainingTime);
      x = MarkerX(*d);
      return remaining == Image16(status::kAutoStartRemainingTime);
    }));
    EXPECT_EQ(x, MarkerFor(remaining)) << "remaining " << remaining;
    EXPECT_GT(x, firstX);
    watched = true;
    // Cancel Auto-Start, Yes: the question closes, then the status dialog.
    AnswerWhenOpen(link::DialogId::kAutoStartConfirmation, kYes);
    Click(d->control(kCancelAutoStart));
    if (platform::CeDialog::OpenDialog(link::DialogId::kAutoStartStatus) == d) d->reject();
  });
  Click(qs);
  EXPECT_TRUE(watched);
  EXPECT_EQ(platform::CeDialog::OpenDialog(link::DialogId::kAutoStartStatus), nullptr);
  ASSERT_TRUE(WaitForImage([&] { return (Image(status::kAutoStartState) & 0x01) == 0; }));
  EXPECT_TRUE(ReceivedItem(" 01 17 01 00 ")) << "stop";
  EXPECT_EQ(Image(status::kAutoStartGrain), 11) << "the stop leaves the grain";
  ASSERT_TRUE(WaitForImage([&] { return !qs->isVisible(); }));
}

}  // namespace
}  // namespace kelvor::setpoints
