// The keypad dialogs on a running panel: what ACCEPT, CANCEL and a refused value leave in the
// setting's outgoing value and its change request.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPushButton>

#include "panel/kit/keypads.h"
#include "panel/kit/temperature_keypad_dialog.h"
#include "panel/kit/timer_keypad_dialog.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/settings.h"
#include "panel/model/link/status_offsets.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"

namespace kelvor::kit {
namespace {

using link::ChangeRequest;

// Each test writes a setting into the status image, builds a dialog on the stack and sends mouse
// events straight to its buttons. No event loop has to run, and the results are read back from the
// caller's request and the shared link state.
class KeypadDialog : public testing::PanelFixture {
 protected:
  kit::PanelContext& context() { return main().context(); }
  link::LinkShared& shared() { return panel->shared; }
  void SetImage16(size_t offset, uint16_t v) { shared().image.SetU16LowFirst(offset, v); }
  // Joins the two outgoing bytes low byte first, so C8 00 reads as 200. The cast to int16_t keeps
  // the sign of a negative value, which would otherwise come back as a large positive number.
  int Outgoing16(ChangeRequest id) {
    uint8_t b[2]{};
    link::ReadOutgoing(shared(), id, b);
    return static_cast<int16_t>(b[0] | b[1] << 8);
  }
  void SetSi(bool si) { shared().derived.siUnits.store(si ? 1 : 0); }
  static void Touch(QWidget* w, QEvent::Type type, QPoint at) {
    // Qt reports the buttons still down after the event, so a release carries none even though the
    // left button caused it.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    // sendEvent delivers at once: the button's handlers have run by the time Touch returns, so
    // checks can follow directly.
    QApplication::sendEvent(w, &event);
  }
  // A click as the touch screen gives it: press and release inside the button.
  static void Click(platform::CeDialog& d, int id) {
    auto* b = qobject_cast<QPushButton*>(d.control(id));
    // A failed ASSERT leaves only Click. Type goes on with the next key, so the id in the message
    // tells which control was not found.
    ASSERT_NE(b, nullptr) << id;
    Touch(b, QEvent::MouseButtonPress, QPoint(5, 5));
    Touch(b, QEvent::MouseButtonRelease, QPoint(5, 5));
  }
  static void Type(platform::CeDialog& d, const std::vector<int>& ids) {
    for (int id : ids) Click(d, id);
  }

  platform::MessageBoxScript boxes;
};

// The ids do not follow the digits (2 is 1007, 5 is 1009), so each key is named rather than
// computed.
constexpr int kT0 = 1002, kT1 = 1003, kT2 = 1007, kT5 = 1009, kT8 = 1010;
constexpr int kTAccept = 1013, kTCancel = 1001, kTDefault = 1014;
constexpr size_t kPlenum1 = link::status::kPlenumSetpoints + 10;

TEST_F(KeypadDialog, AcceptRaisesTheSettingWithTheTypedValue) {
  SetImage16(kPlenum1, 180);
  auto request = kit::TemperatureRequestFor(shared(), link::kPlenumSetpoint1Setting);
  EXPECT_EQ(request.fahrenheit, 180);
  auto ctx = context();
  kit::TemperatureKeypadDialog d(nullptr, ctx, request);
  Type(d, {kT2, kT0, kT0, kTAccept});
  EXPECT_TRUE(request.changed);
  EXPECT_TRUE(link::IsChangeRequestPending(shared(), ChangeRequest::kPlenumSetpoint1));
  EXPECT_EQ(Outgoing16(ChangeRequest::kPlenumSetpoint1), 200);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(KeypadDialog, OutOfRangeAndCancelLeaveThePendingValueAlone) {
  SetImage16(kPlenum1, 180);
  auto ctx = context();
  {
    // Declared before the dialog, which reports its result in it, and so destroyed after it.
    auto request = kit::TemperatureRequestFor(shared(), link::kPlenumSetpoint1Setting);
    kit::TemperatureKeypadDialog d(nullptr, ctx, request);
    Type(d, {kT2, kT0, kT0, kTAccept});
  }
  // Not echoed yet: the keypad starts from what is being sent.
  auto again = kit::TemperatureRequestFor(shared(), link::kPlenumSetpoint1Setting);
  EXPECT_EQ(again.fahrenheit, 200);
  {
    kit::TemperatureKeypadDialog d(nullptr, ctx, again);
    // 255 is above the setpoint's maximum of 250, so ACCEPT shows the warning and leaves the 200
    // already on its way.
    Type(d, {kT2, kT5, kT5, kTAccept});
    EXPECT_FALSE(again.changed);
  }
  // ASSERT, because the next lines index the first box.
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "The value entered is out of range.");
  EXPECT_EQ(boxes.shown()[0].caption, "WARNING!");
  {
    kit::TemperatureKeypadDialog d(nullptr, ctx, again);
    Type(d, {kT1, kTCancel});
  }
  // Neither the refused 255 nor the cancelled 1 may withdraw or overwrite the first dialog's
  // request.
  EXPECT_TRUE(link::IsChangeRequestPending(shared(), ChangeRequest::kPlenumSetpoint1));
  EXPECT_EQ(Outgoing16(ChangeRequest::kPlenumSetpoint1), 200);
}

TEST_F(KeypadDialog, CelsiusEntryIsCheckedAndSentInFahrenheit) {
  SetSi(true);
  SetImage16(kPlenum1, 180);
  auto ctx = context();
  struct Case {
    std::vector<int> keys;
    bool changed;
    int sent;
  } cases[] = {
      {{kTAccept}, true, 180},                 // untouched: 82 deg C shown, 180 sent
      {{kT8, kT2, kTAccept}, true, 181},       // 9 x 82 / 5 + 32 = 179, +2
      {{kT1, kT2, kT1, kTAccept}, true, 250},  // the maximum as shown, not 251 past it
      {{kT1, kT2, kT2, kTAccept}, false, 0},   // 122 deg C is above the maximum
      {{kTDefault, kTAccept}, true, 180},
  };
  for (const Case& c : cases) {
    // A request left pending by the previous case would become the next keypad's starting value:
    // after the 250 case it would open at 121, not 82. It would also make the refused case look
    // sent.
    link::WithdrawChangeRequest(shared(), ChangeRequest::kPlenumSetpoint1);
    auto request = kit::TemperatureRequestFor(shared(), link::kPlenumSetpoint1Setting);
    kit::TemperatureKeypadDialog d(nullptr, ctx, request);
    // (180 - 32) x 5 / 9 is 82 in whole numbers.
    EXPECT_EQ(d.entry().shown(), 82);
    Type(d, c.keys);
    EXPECT_EQ(request.changed, c.changed);
    EXPECT_EQ(link::IsChangeRequestPending(shared(), ChangeRequest::kPlenumSetpoint1), c.changed);
    // A refused case sends nothing, so its 0 in the table is never compared.
    if (c.changed) {
      EXPECT_EQ(Outgoing16(ChangeRequest::kPlenumSetpoint1), c.sent);
    }
  }
}

// The L keys type the minutes and the R keys the seconds, each pad filling its own part.
constexpr int kL1 = 1068, kL2 = 1071, kL0 = 1046, kR3 = 1083, kR0 = 1078;
constexpr int kAccept = 1090, kCancel = 1089;

TEST_F(KeypadDialog, TimerSendsMinutesThenSeconds) {
  const size_t o = link::EntryOf(ChangeRequest::kFanDelaySetpoint).sourceOffset;
  shared().image.Set(o, 2);
  shared().image.Set(o + 1, 15);
  auto ctx = context();
  // The fan delay with wider limits than its own: 0:01 to 10:00.
  link::SettingDescriptor fanDelay = link::kFanDelaySetting;
  // Changes only this test's copy of the descriptor. The limits count seconds, so 600 is 10:00 and
  // the 10:03 typed below is 603, three too many.
  fanDelay.limits = {1, 600, 60};
  auto request = kit::TimerRequestFor(shared(), fanDelay);
  EXPECT_EQ(request.firstPart, 2);
  EXPECT_EQ(request.secondPart, 15);
  {
    kit::TimerKeypadDialog d(nullptr, ctx, request);
    Type(d, {kL1, kL0, kR3, kAccept});  // 10:03 is past 10:00
  }
  EXPECT_FALSE(link::IsChangeRequestPending(shared(), ChangeRequest::kFanDelaySetpoint));
  ASSERT_EQ(boxes.shown().size(), 1u);
  {
    kit::TimerKeypadDialog d(nullptr, ctx, request);
    Type(d, {kL2, kR3, kR0, kCancel});
  }
  EXPECT_FALSE(link::IsChangeRequestPending(shared(), ChangeRequest::kFanDelaySetpoint));
  {
    // 2:30 is 150 seconds, within 1 to 600. The same request serves again after a refusal and a
    // CANCEL.
    kit::TimerKeypadDialog d(nullptr, ctx, request);
    Type(d, {kL2, kR3, kR0, kAccept});
  }
  EXPECT_TRUE(request.changed);
  // Minutes and seconds travel as separate bytes. Outgoing16 would merge 2 and 30 into 7682.
  uint8_t b[2]{};
  link::ReadOutgoing(shared(), ChangeRequest::kFanDelaySetpoint, b);
  EXPECT_EQ(b[0], 2);
  EXPECT_EQ(b[1], 30);
  EXPECT_TRUE(link::IsChangeRequestPending(shared(), ChangeRequest::kFanDelaySetpoint));
}

TEST_F(KeypadDialog, PressThatSlidesOffDoesNothing) {
  SetImage16(kPlenum1, 180);
  auto ctx = context();
  auto request = kit::TemperatureRequestFor(shared(), link::kPlenumSetpoint1Setting);
  kit::TemperatureKeypadDialog d(nullptr, ctx, request);
  // Without show() the dialog would never be visible, and the last check could not tell an open
  // dialog from a closed one.
  d.show();
  auto* accept = qobject_cast<QPushButton*>(d.control(kTAccept));
  Touch(accept, QEvent::MouseButtonPress, QPoint(5, 5));
  // The release goes to the button that took the press, as Qt does while a mouse button is held,
  // but at a point outside it, so no click results.
  Touch(accept, QEvent::MouseButtonRelease, QPoint(-40, -40));
  EXPECT_FALSE(request.changed);
  EXPECT_TRUE(d.isVisible());
}

}  // namespace
}  // namespace kelvor::kit
