// The moisture setpoint dialog and its keypad: what they show and what goes to the dryer.

#include "panel/setpoints/moisture_setpoint.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>

#include "panel/kit/keypad_entry.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setpoints/moisture_setpoint_dialog.h"
#include "platform/widgets/message_box.h"
#include "support/panel_fixture.h"

namespace kelvor::setpoints {
namespace {

using link::ChangeRequest;

// Values are tenths of a percent, so 155 is 15.5 %. The first digit replaces the starting value
// (200, then 7, gives 7), and a fourth digit is dropped (1555 stays 155). DELETE on the untouched
// starting value clears it to 0, but after typing it takes off only the last digit: 155, DELETE, 2
// goes through 15 to 152.
TEST(MoistureEntry, Keys) {
  struct Case {
    int start;
    std::string keys;  // digits, 'D' DELETE
    int tenths;
  } cases[] = {
      {200, "155", 155},  {200, "D", 0},   {200, "7", 7},  {200, "1555", 155}, {200, "999", 999},
      {200, "9999", 999}, {200, "15D", 1}, {200, "", 200}, {200, "0", 0},      {200, "155D2", 152},
  };
  for (const Case& c : cases) {
    kit::MoistureEntry e{c.start, false};
    for (char k : c.keys) {
      if (k == 'D') {
        e.Delete();
      } else {
        e.Digit(k - '0');
      }
    }
    EXPECT_EQ(e.tenths, c.tenths) << c.keys;
  }
}

class MoistureDialog : public testing::PanelFixture {
 protected:
  kit::PanelContext& context() { return main().context(); }
  link::LinkShared& shared() { return panel->shared; }
  // Control 1146 must be a line edit, since the result of the cast is used directly.
  QString box(platform::CeDialog& d) { return qobject_cast<QLineEdit*>(d.control(1146))->text(); }
  // Presses MODIFY SETPOINT and, once the keypad is up, these keys of it; `seen` receives the
  // dialog's box after the last key, while the keypad is still open.
  void TypeOnKeypad(platform::CeDialog& d, std::vector<int> keys, QString* seen = nullptr) {
    // Queued before MODIFY SETPOINT is sent, because that command does not return while the keypad
    // is open. The keypad's event loop then runs these keys.
    QTimer::singleShot(0, [&d, keys, seen, this] {
      platform::CeDialog* keypad = platform::CeDialog::OpenDialog(224);
      ASSERT_NE(keypad, nullptr);
      for (int k : keys) {
        // Read just before ACCEPT goes out, so it shows that the dialog's box follows the typing
        // before anything is accepted.
        if (k == 1168 && seen) *seen = box(d);
        keypad->sendCommand(k);
      }
      // Without this, keys that leave the keypad open would keep the command below from returning.
      if (platform::CeDialog::OpenDialog(224)) keypad->reject();
    });
    d.sendCommand(1157);
  }
  platform::MessageBoxScript boxes;
};

// Numbers belong to their dialog: 1157 is the digit 7 on the keypad, but MODIFY SETPOINT on the
// dialog that opens it.
constexpr int k1 = 1163, k5 = 1161, k7 = 1157, kAccept = 1168, kDelete = 1167;

// 15.5 % is 155 tenths, or 0x009B, and goes out as 0x00, 0x9B. The starting 180 is stored in the
// same order and shows as 18.0 %.
TEST_F(MoistureDialog, SetpointGoesHighByteFirstAfterAccept) {
  shared().image.SetU16HighFirst(link::status::kMoistureSetpoint, 180);
  // A copy of the main window's context, since `auto` drops the reference.
  auto ctx = context();
  MoistureSetpointDialog d(nullptr, ctx, MoistureEntryMode::kMoistureSetpoint);
  EXPECT_EQ(box(d), "18.0 %");
  QString seen;
  TypeOnKeypad(d, {k1, k5, k5, kAccept}, &seen);
  EXPECT_EQ(seen, "15.5 %");
  ASSERT_TRUE(link::IsChangeRequestPending(shared(), ChangeRequest::kMoistureSetpoint));
  uint8_t b[2]{};
  link::ReadOutgoing(shared(), ChangeRequest::kMoistureSetpoint, b);
  EXPECT_EQ(b[0], 0x00);
  EXPECT_EQ(b[1], 0x9B);
  // A status change while the request is pending shows the value being sent.
  d.statusChanged();
  EXPECT_EQ(box(d), "15.5 %");
  EXPECT_TRUE(boxes.shown().empty());
}

// The opposite order to the moisture setpoint, both in the image and in the request: 175 goes out
// as 175, 0. Mixing up the two modes would swap the bytes.
TEST_F(MoistureDialog, AutoStartMoistureGoesLowByteFirst) {
  shared().image.SetU16LowFirst(link::status::kAutoStartMoisture, 200);
  auto ctx = context();
  MoistureSetpointDialog d(nullptr, ctx, MoistureEntryMode::kAutoStartMoisture);
  EXPECT_EQ(box(d), "20.0 %");
  TypeOnKeypad(d, {k1, k7, k5, kAccept});  // 17.5 %
  uint8_t b[2]{};
  link::ReadOutgoing(shared(), ChangeRequest::kAutoStartMoisture, b);
  EXPECT_TRUE(link::IsChangeRequestPending(shared(), ChangeRequest::kAutoStartMoisture));
  EXPECT_EQ(b[0], 175);
  EXPECT_EQ(b[1], 0);
}

// Three ways to send nothing: ACCEPT with no key typed is silent, a typed 0.0 % is refused with a
// message, and typed digits without ACCEPT are dropped.
TEST_F(MoistureDialog, NothingSentWithoutATypedValueInRange) {
  shared().image.SetU16HighFirst(link::status::kMoistureSetpoint, 180);
  auto ctx = context();
  MoistureSetpointDialog d(nullptr, ctx, MoistureEntryMode::kMoistureSetpoint);
  TypeOnKeypad(d, {kAccept});  // no key: the setting stays
  EXPECT_FALSE(link::IsChangeRequestPending(shared(), ChangeRequest::kMoistureSetpoint));
  EXPECT_TRUE(boxes.shown().empty());
  TypeOnKeypad(d, {kDelete, kAccept});  // 0.0 %
  EXPECT_FALSE(link::IsChangeRequestPending(shared(), ChangeRequest::kMoistureSetpoint));
  // Exactly one box, so the ACCEPT without a typed key did not add one.
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "The value entered is out of range.");
  TypeOnKeypad(d, {k5, k5, k5});  // closed without ACCEPT
  EXPECT_FALSE(link::IsChangeRequestPending(shared(), ChangeRequest::kMoistureSetpoint));
  // The abandoned 55.5 % is gone from the box, which shows the image's 180 again.
  EXPECT_EQ(box(d), "18.0 %");
}

}  // namespace
}  // namespace kelvor::setpoints

namespace kelvor::setpoints {
namespace {

// The other tests pass no owner; here one is needed, because the position is judged against its
// centre.
TEST_F(MoistureDialog, ShiftedRightButStaysOnTheScreen) {
  auto ctx = context();
  QWidget* owner = window(kit::PanelWindow::kLineGraph);
  MoistureSetpointDialog d(owner, ctx, MoistureEntryMode::kMoistureSetpoint);
  // The dialog's position is in screen coordinates, so the owner's centre has to be converted to
  // them before the two are compared.
  const QPoint ownerCentre = owner->mapToGlobal(owner->rect().center());
  EXPECT_GT(d.x() + d.width() / 2, ownerCentre.x()) << "moved to the right of its owner";
  // The right edge must stay within the screen's width of 640, however far the shift would carry
  // it.
  EXPECT_LE(d.x() + d.width(), 640);
  EXPECT_GE(d.x(), 0);
}

}  // namespace
}  // namespace kelvor::setpoints
