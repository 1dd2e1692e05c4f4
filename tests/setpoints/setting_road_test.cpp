// One setting change end to end: the real windows, the link thread and the simulated dryer.
// The operator's keys go in as presses and releases on the buttons; what is checked is what the
// dryer receives on the line, frame by frame, until it echoes the value and after.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <fstream>
#include <functional>
#include <string>

#include "panel/app/command_ids.h"
#include "panel/logs/data_logger_dialog.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setpoints/meter_roll_speed_dialog.h"
#include "panel/setpoints/moisture_setpoint.h"
#include "panel/setpoints/temp_select_window.h"
#include "panel/setpoints/timer_select_window.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "support/panel_on_sim.h"

namespace kelvor::setpoints {
namespace {

using link::ChangeRequest;

using kelvor::testing::Click;

class SettingRoad : public kelvor::testing::PanelOnSimulator {
 protected:
  // Presses the keypad's keys once it is open (it runs modally under `open`).
  void TypeWhenOpen(int resource, std::vector<int> keys) {
    QTimer::singleShot(0, [resource, keys] {
      platform::CeDialog* keypad = platform::CeDialog::OpenDialog(resource);
      ASSERT_NE(keypad, nullptr) << resource;
      for (int k : keys) Click(keypad->control(k));
      if (platform::CeDialog::OpenDialog(resource)) keypad->reject();
    });
  }
  // Checks the road of one raised request: `item` in frames until the image holds `echoed`,
  // then no more once the request is confirmed.
  void ExpectRoad(ChangeRequest id, const std::string& item, const std::function<bool()>& echoed) {
    ASSERT_TRUE(link::IsChangeRequestPending(panel->shared, id));
    ASSERT_TRUE(WaitForImage(echoed));
    ASSERT_TRUE(WaitForImage([&] { return !link::IsChangeRequestPending(panel->shared, id); }));
    const std::vector<std::string> untilConfirmed = Received();
    size_t carrying = 0;
    for (const std::string& r : untilConfirmed) carrying += r.find(item) != std::string::npos;
    std::string frames;
    for (const std::string& r : untilConfirmed) {
      if (r.size() > 3 * 8) frames += r + "\n";
    }
    EXPECT_GE(carrying, 1u) << item << " not in the change request frames:\n" << frames;
    ASSERT_TRUE(WaitForRequests(6));
    const std::vector<std::string> all = Received();
    for (size_t i = untilConfirmed.size(); i < all.size(); ++i) {
      EXPECT_EQ(all[i].find(item), std::string::npos) << "sent after the echo: " << all[i];
    }
  }
  // The dryer's operator changes the setting at the dryer after the panel's change was
  // confirmed: the dryer keeps it, and the panel does not send its own value again.
  void ExpectDryerChangeKept(const sim::Assignment& change, const std::string& item,
                             const std::function<bool()>& shown) {
    const size_t before = Received().size();
    board_->board().ChangeAtTheDryer(change);
    ASSERT_TRUE(WaitForImage(shown)) << "the dryer's change reaches the panel";
    ASSERT_TRUE(WaitForRequests(6));
    EXPECT_TRUE(shown()) << "the panel put its own value back";
    const std::vector<std::string> all = Received();
    for (size_t i = before; i < all.size(); ++i) {
      EXPECT_EQ(all[i].find(item), std::string::npos) << "sent over the dryer's change: " << all[i];
    }
  }
  TempSelectWindow& temps() {
    return *qobject_cast<TempSelectWindow*>(window(kit::PanelWindow::kTempSelect));
  }

  platform::MessageBoxScript boxes;
};

constexpr int kKey0 = 1002, kKey1 = 1003, kKey2 = 1007, kKey5 = 1009, kKey9 = 1012;
constexpr int kAccept = 1013;

TEST_F(SettingRoad, PlenumSetpointTypedOnTheKeypadReachesTheDryer) {
  Connect();
  main().Command(app::kCommandTemps);
  ASSERT_TRUE(visible(kit::PanelWindow::kTempSelect));
  TypeWhenOpen(101, {kKey2, kKey0, kKey0, kAccept});
  Click(temps().button(kPlenum1));
  EXPECT_TRUE(boxes.shown().empty());
  ExpectRoad(ChangeRequest::kPlenumSetpoint1, " 00 45 02 C8 00 ", [&] {
    return panel->shared.image.U16LowFirst(link::status::kPlenumSetpoints + 10) == 200;
  });
}

TEST_F(SettingRoad, TimerGoesOutAsMinutesThenSeconds) {
  Connect();
  main().Command(app::kCommandTimers);
  ASSERT_TRUE(visible(kit::PanelWindow::kTimerSelect));
  auto& timers = *qobject_cast<TimerSelectWindow*>(window(kit::PanelWindow::kTimerSelect));
  constexpr int kLeft3 = 1072, kRight1 = 1079, kRight5 = 1085, kTimerAccept = 1090;
  TypeWhenOpen(165, {kLeft3, kRight1, kRight5, kTimerAccept});
  Click(timers.button(kLoadStartupDelay));
  EXPECT_TRUE(boxes.shown().empty());
  const size_t o = link::status::kLoadStartupDelaySetpoint;
  ExpectRoad(ChangeRequest::kLoadStartupDelaySetpoint, " 00 1F 02 03 0F ", [&] {
    return panel->shared.image.Get(o) == 3 && panel->shared.image.Get(o + 1) == 15;
  });
}

TEST_F(SettingRoad, OutOfRangeSendsNothing) {
  Connect();
  main().Command(app::kCommandTemps);
  TypeWhenOpen(101, {kKey2, kKey5, kKey5, kAccept});
  Click(temps().button(kPlenum1));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "The value entered is out of range.");
  EXPECT_FALSE(link::IsChangeRequestPending(panel->shared, ChangeRequest::kPlenumSetpoint1));
  ASSERT_TRUE(WaitForRequests(4));
  for (const std::string& r : Received()) EXPECT_EQ(r.find(" 00 45 02 "), std::string::npos) << r;
}

TEST_F(SettingRoad, CelsiusEntryGoesOutInFahrenheit) {
  std::string error;
  const auto scenario =
      sim::ParseScenario("set plenum_setpoint_1 180\nset panel_options 0x80\n", &error);
  ASSERT_TRUE(scenario) << error;
  Connect({}, *scenario);
  // The keypad opens in the units the panel knows from the dryer's first frames.
  ASSERT_TRUE(WaitForImage([&] { return panel->shared.derived.siUnits.load() != 0; }));
  main().Command(app::kCommandTemps);
  // 91 deg C: 9 x 91 / 5 + 32 = 195, and 2 for the remainder, so that 197 shows as 91 again.
  TypeWhenOpen(101, {kKey9, kKey1, kAccept});
  Click(temps().button(kPlenum1));
  ExpectRoad(ChangeRequest::kPlenumSetpoint1, " 00 45 02 C5 00 ", [&] {
    return panel->shared.image.U16LowFirst(link::status::kPlenumSetpoints + 10) == 197;
  });
}

TEST_F(SettingRoad, MoistureSetpointsInTheirByteOrders) {
  Connect();
  constexpr int k1 = 1163, k5 = 1161, k6 = 1162, k7 = 1157, kKeypadAccept = 1168, kModify = 1157;
  const struct {
    setpoints::MoistureEntryMode mode;
    std::vector<int> keys;
    ChangeRequest id;
    std::string item;
    size_t offset;
    bool highFirst;
    int value;
  } cases[] = {
      {setpoints::MoistureEntryMode::kMoistureSetpoint,
       {k1, k6, k5, kKeypadAccept},
       ChangeRequest::kMoistureSetpoint,
       " 00 C7 02 00 A5 ",
       link::status::kMoistureSetpoint,
       true,
       165},
      {setpoints::MoistureEntryMode::kAutoStartMoisture,
       {k1, k7, k5, kKeypadAccept},
       ChangeRequest::kAutoStartMoisture,
       " 01 19 02 AF 00 ",
       link::status::kAutoStartMoisture,
       false,
       175},
  };
  for (const auto& c : cases) {
    QTimer::singleShot(0, [&] {
      platform::CeDialog* dialog = platform::CeDialog::OpenDialog(225);
      ASSERT_NE(dialog, nullptr);
      TypeWhenOpen(224, c.keys);
      Click(dialog->control(kModify));
      dialog->accept();
    });
    kit::PanelContext& ctx = main().context();
    setpoints::OpenMoistureSetpointDialog(&main(), ctx, c.mode);
    ExpectRoad(c.id, c.item, [&] {
      const link::SharedBytes& image = panel->shared.image;
      return (c.highFirst ? image.U16HighFirst(c.offset) : image.U16LowFirst(c.offset)) == c.value;
    });
  }
}

// Staged batch with the dual plenum layout: the grain high and low setpoints have buttons of
// their own; each goes out until the dryer echoes it, and a change at the dryer stays.
TEST_F(SettingRoad, GrainHighAndLowSetpointsStopOnceEchoed) {
  Connect("set drying_mode 1\nset 257 0x02\nset 151 120\nset 153 105\n");
  // The window lays out its buttons by the mode: it opens once the panel knows the dryer's.
  ASSERT_TRUE(WaitForImage([&] {
    return panel->shared.image.Get(link::status::kDryingMode) == 1 &&
           panel->shared.image.Get(link::status::kDualMode) == 0x02;
  }));
  main().Command(app::kCommandTemps);
  ASSERT_TRUE(visible(kit::PanelWindow::kTempSelect));
  const struct {
    TempItem button;
    std::vector<int> keys;
    ChangeRequest id;
    size_t offset;
    std::string item;
    int typed, atTheDryer;
  } cases[] = {
      {kGrainHigh,
       {kKey1, kKey5, kKey0, kAccept},
       ChangeRequest::kGrainHighSetpoint,
       link::status::kGrainHighSetpoint,
       " 00 97 02 96 00 ",
       150,
       140},
      {kGrainLow,
       {kKey1, kKey0, kKey0, kAccept},
       ChangeRequest::kGrainLowSetpoint,
       link::status::kGrainLowSetpoint,
       " 00 99 02 64 00 ",
       100,
       110},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    TypeWhenOpen(101, c.keys);
    Click(temps().button(c.button));
    EXPECT_TRUE(boxes.shown().empty());
    const link::SharedBytes& image = panel->shared.image;
    ExpectRoad(c.id, c.item, [&] { return image.U16LowFirst(c.offset) == c.typed; });
    ExpectDryerChangeKept({int(c.offset), sim::Encoding::kU16Le, uint32_t(c.atTheDryer)}, c.item,
                          [&] { return image.U16LowFirst(c.offset) == c.atTheDryer; });
  }
}

TEST_F(SettingRoad, DataLoggerSwitchStopsOnceEchoed) {
  Connect();
  QTimer::singleShot(0, [] {
    platform::CeDialog* dialog = platform::CeDialog::OpenDialog(link::DialogId::kDataLogger);
    ASSERT_NE(dialog, nullptr);
    Click(dialog->control(logs::kDataLoggerOn));
    Click(dialog->control(logs::kDataLoggerExit));
  });
  ASSERT_TRUE(main().OpenDialog(link::DialogId::kDataLogger));
  const link::SharedBytes& image = panel->shared.image;
  const size_t o = link::status::kDataLoggerSwitch;
  ExpectRoad(ChangeRequest::kDataLoggerSwitch, " 01 21 01 01 ", [&] { return image.Get(o) == 1; });
  ExpectDryerChangeKept({int(o), sim::Encoding::kByte, 0}, " 01 21 01 01 ",
                        [&] { return image.Get(o) == 0; });
}

// With the panel keys on, opening the meter roll speeds selects the next speed and sends it as
// the one-byte selected speed; it stops once the dryer shows it, also after the dialog closed.
TEST_F(SettingRoad, SelectedSpeedStopsOnceEchoed) {
  Connect("set moisture_control 0x81\nset selected_speed 0\n");
  panel->shared.meterRoll.panelKeys.store(1);
  QTimer::singleShot(0, [] {
    platform::CeDialog* dialog = platform::CeDialog::OpenDialog(link::DialogId::kMeterRollSpeed);
    ASSERT_NE(dialog, nullptr);
    Click(dialog->control(setpoints::kSpeedCancel));
  });
  main().Command(app::kCommandSpeedDialog);
  ASSERT_EQ(platform::CeDialog::OpenDialog(link::DialogId::kMeterRollSpeed), nullptr);
  // The image keeps no selected speed; the echo is seen on the line and by the confirmation.
  ExpectRoad(ChangeRequest::kSelectedSpeed, " 00 9F 01 02 ", [] { return true; });
  ExpectDryerChangeKept({int(link::status::kSelectedSpeed), sim::Encoding::kByte, 0},
                        " 00 9F 01 02 ", [] { return true; });
}

}  // namespace
}  // namespace kelvor::setpoints
