// Which buttons the temperature window shows and what a press on each edits.

#include <gtest/gtest.h>

#include <QTimer>
#include <optional>
#include <vector>

#include "panel/app/command_ids.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setpoints/temp_select_window.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"

namespace kelvor::setpoints {
namespace {

using Shown = std::array<bool, kTempItemCount>;

// Items not listed are false, so comparing with the result also catches a button that is shown but
// should not be.
Shown Items(std::initializer_list<TempItem> items) {
  Shown s{};
  for (TempItem i : items) s[i] = true;
  return s;
}

// The fan/heater index counts from 0, so index 2 shows three plenum buttons. The family bit
// changes which ones appear: index 4 with it gives plenum 1, 4, 5 and 6. In the dual layout, index
// 3 adds a second high and low pair.
TEST(TempButtons, ByModeFansFamilyAndDualMode) {
  struct Case {
    TempLayoutInputs in;
    Shown want;
  } cases[] = {
      {{0, 0, false, false}, Items({kPlenum1, kGrainSetpoint})},
      {{0, 2, false, false}, Items({kPlenum1, kPlenum2, kPlenum3, kGrainSetpoint})},
      {{0, 4, true, false}, Items({kPlenum1, kPlenum4, kPlenum5, kPlenum6, kGrainSetpoint})},
      {{1, 2, true, false}, Items({kPlenum1, kPlenum2, kPlenum3, kGrainSetpoint})},
      {{1, 0, false, true}, Items({kPlenumHigh, kPlenumLow, kGrainHigh, kGrainLow})},
      {{1, 3, false, true},
       Items({kPlenumHigh, kPlenumLow, kPlenum2High, kPlenum2Low, kGrainHigh, kGrainLow})},
      {{0, 0, false, true}, Items({kPlenum1, kGrainSetpoint})},  // dual only in staged batch
  };
  for (const Case& c : cases) {
    // The buttons shown before are passed as none, so each wanted set comes from the inputs alone.
    EXPECT_EQ(TempButtonsShown(c.in, Shown{}), c.want)
        << c.in.dryingMode << " " << c.in.fanHeaterIndex << " " << c.in.familyBit5 << " "
        << c.in.dualPlenum;
  }
  // Drying mode 3 keeps the plenum buttons as they were.
  const Shown before = Items({kPlenum1, kPlenum2});
  // With index 0, mode 0 would show only plenum 1; plenum 2 can be here only because it was taken
  // over from `before`.
  const Shown mode3 = TempButtonsShown({3, 0, false, false}, before);
  EXPECT_TRUE(mode3[kPlenum2]);
}

class TempWindow : public testing::PanelFixture {
 protected:
  // The cast result is dereferenced directly, so the window must exist and be of this type.
  TempSelectWindow& temps() {
    return *qobject_cast<TempSelectWindow*>(window(kit::PanelWindow::kTempSelect));
  }
  // Whether the press opened the temperature keypad (closed again at once).
  bool PressOpensKeypad(TempItem item) {
    bool opened = false;
    // Queued before the press, since a keypad that opens holds up Press until it is closed.
    QTimer::singleShot(0, [&] {
      if (platform::CeDialog* d = platform::CeDialog::OpenDialog(101)) {
        opened = true;
        d->reject();
      }
    });
    temps().Press(item);
    // When no keypad opened, the queued check is still waiting. It has to run here, because it
    // refers to `opened`, which is gone after the return, and because it could otherwise close a
    // keypad of a later press.
    QApplication::processEvents();
    return opened;
  }
};

TEST_F(TempWindow, DualLayoutAndHiddenItems) {
  link::SharedBytes& image = panel->shared.image;
  image.Set(link::status::kDryingMode, 1);
  // Index 0 stands for one fan/heater, so the second high and low pair stays hidden.
  image.Set(link::status::kFanHeaterCountIndex, 0);
  image.Set(link::status::kDualMode, 0x02);
  main().Command(app::kCommandTemps);
  EXPECT_TRUE(temps().button(kPlenumHigh)->isVisible());
  EXPECT_TRUE(temps().button(kPlenumLow)->isVisible());
  EXPECT_FALSE(temps().button(kPlenum1)->isVisible());
  EXPECT_FALSE(temps().button(kPlenum2High)->isVisible());
  EXPECT_TRUE(PressOpensKeypad(kPlenumHigh));
  // Press is called directly and not through the button, so the window itself has to refuse an
  // item that is not shown.
  EXPECT_FALSE(PressOpensKeypad(kPlenum2High));  // needs two fan/heaters
  EXPECT_FALSE(PressOpensKeypad(kPlenum1));      // hidden

  // The status changes: the layout follows without a paint deciding it.
  image.Set(link::status::kDryingMode, 0);
  temps().Refresh();
  EXPECT_TRUE(temps().button(kPlenum1)->isVisible());
  EXPECT_FALSE(temps().button(kPlenumHigh)->isVisible());
  EXPECT_TRUE(PressOpensKeypad(kPlenum1));
}

// Each button's keypad keeps to its own setting's limits, typed in deg F or in deg C, and sends
// the setting the button stands for in the drying mode.
TEST_F(TempWindow, EachKeypadTakesItsSettingsLimits) {
  using link::ChangeRequest;
  // Indexed by the digit, as the key numbers are not in digit order: 3 is 1008, while 4 is 1004.
  constexpr int kDigit[10] = {1002, 1003, 1007, 1008, 1004, 1009, 1011, 1005, 1010, 1012};
  // Being negative, kDefault cannot be mistaken for a digit, but it must be sorted out before
  // kDigit is indexed.
  constexpr int kDefaultKey = 1014, kAcceptKey = 1013, kDefault = -1;
  // Rows sit on both sides of the limits: plenum 1 takes 50 to 250 deg F, the grain setpoint up to
  // 160. In mode 3 the same grain button sends the grain high setpoint, with a limit of 180 and a
  // default of 120 instead of 105. In deg C, 121 is 249.8 deg F and goes out as 250, while 122 is
  // 251.6 and is refused.
  const struct {
    uint8_t dryingMode;
    bool si;
    TempItem item;
    std::vector<int> typed;  // digits, or kDefault
    ChangeRequest setting;
    std::optional<int> sentFahrenheit;  // nothing: refused as out of range
  } cases[] = {
      {0, false, kPlenum1, {2, 5, 0}, ChangeRequest::kPlenumSetpoint1, 250},
      {0, false, kPlenum1, {2, 5, 1}, ChangeRequest::kPlenumSetpoint1, std::nullopt},
      {0, false, kPlenum1, {4, 9}, ChangeRequest::kPlenumSetpoint1, std::nullopt},
      {0, true, kPlenum1, {1, 2, 0}, ChangeRequest::kPlenumSetpoint1, 248},
      {0, true, kPlenum1, {1, 2, 1}, ChangeRequest::kPlenumSetpoint1, 250},  // 250 deg F shown
      {0, true, kPlenum1, {1, 2, 2}, ChangeRequest::kPlenumSetpoint1, std::nullopt},
      {0, true, kGrainSetpoint, {7, 1}, ChangeRequest::kGrainTemperatureSetpoint, 160},
      {0, true, kPlenum1, {1, 0}, ChangeRequest::kPlenumSetpoint1, 50},
      {0, false, kPlenum1, {kDefault}, ChangeRequest::kPlenumSetpoint1, 180},
      {0, false, kGrainSetpoint, {1, 6, 0}, ChangeRequest::kGrainTemperatureSetpoint, 160},
      {0, false, kGrainSetpoint, {1, 6, 1}, ChangeRequest::kGrainTemperatureSetpoint, std::nullopt},
      {0, false, kGrainSetpoint, {kDefault}, ChangeRequest::kGrainTemperatureSetpoint, 105},
      {3, false, kGrainSetpoint, {1, 8, 0}, ChangeRequest::kGrainHighSetpoint, 180},
      {3, false, kGrainSetpoint, {1, 8, 1}, ChangeRequest::kGrainHighSetpoint, std::nullopt},
      {3, false, kGrainSetpoint, {kDefault}, ChangeRequest::kGrainHighSetpoint, 120},
  };
  platform::MessageBoxScript boxes;
  link::LinkShared& shared = panel->shared;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << int{c.dryingMode} << " si " << c.si << " item "
                                      << c.item << " typed " << c.typed.size());
    // All cases share one panel, so each sets every input the layout and the units depend on,
    // before the window is refreshed and the keypad opens.
    shared.image.Set(link::status::kDryingMode, c.dryingMode);
    shared.image.Set(link::status::kFanHeaterCountIndex, 0);
    shared.image.Set(link::status::kDualMode, 0);
    shared.derived.siUnits.store(c.si ? 1 : 0);
    // Several rows use the same setting. Without this, the accepted 250 would leave a request
    // pending and the refused 251 after it would seem to have been sent.
    link::WithdrawChangeRequest(shared, c.setting);
    temps().Refresh();
    // The script keeps the boxes of earlier rows, so only the difference tells whether this row
    // was refused.
    const size_t boxesBefore = boxes.shown().size();
    QTimer::singleShot(0, [&] {
      platform::CeDialog* keypad = platform::CeDialog::OpenDialog(101);
      ASSERT_NE(keypad, nullptr);
      for (int key : c.typed) keypad->sendCommand(key == kDefault ? kDefaultKey : kDigit[key]);
      keypad->sendCommand(kAcceptKey);
      // A keypad still open after ACCEPT is closed here, as Press would not return otherwise.
      if (platform::CeDialog::OpenDialog(101)) keypad->reject();
    });
    temps().Press(c.item);
    EXPECT_EQ(link::IsChangeRequestPending(shared, c.setting), c.sentFahrenheit.has_value());
    // A refusal must show exactly one message, and an accepted value none.
    EXPECT_EQ(boxes.shown().size() - boxesBefore, c.sentFahrenheit ? 0u : 1u);
    if (c.sentFahrenheit) {
      uint8_t sent[2]{};
      link::ReadOutgoing(shared, c.setting, sent);
      // The bytes come low byte first, so 250 arrives as 0xFA, 0x00. The cast reads the joined
      // value as a signed 16-bit number.
      EXPECT_EQ(static_cast<int16_t>(sent[0] | sent[1] << 8), *c.sentFahrenheit);
    }
  }
}

}  // namespace
}  // namespace kelvor::setpoints
