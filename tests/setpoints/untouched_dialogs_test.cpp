// Looking is not changing: every setup dialog of the drying mode, the hardware and the
// automatic start, opened and left the way the operator leaves it without touching anything,
// sends the dryer nothing. What counts is what the simulated dryer receives on the line.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <string>

#include "panel/model/link/change_requests.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "support/panel_on_sim.h"

namespace kelvor::setpoints {
namespace {

class UntouchedDialogs : public kelvor::testing::PanelOnSimulator {};

// Dryers whose bytes are worth looking at, auto-start running in each: continuous flow on
// scheme 2, which the continuous flow setup shows as two-speed, in the family described by
// model; staged batch with a criterion and dual plenum; a family the panel does not know, with
// a length and a fuel outside their tables. The auto-start has an hour to go: one that ends
// while the test runs is rightly cleared by the panel on the line.
#define AUTO_START_RUNNING "set auto_start_state 0x01\nset auto_start_remaining 3600\n"
constexpr const char* kScenarios[] = {
    "set moisture_control 0x02\nset 257 0x10\n" AUTO_START_RUNNING
    "set fan_heater_count_index 0\nset 225 0x20\n",
    "set drying_mode 1\nset moisture_control 0x86\nset 257 0x22\nset 224 0x10\n" AUTO_START_RUNNING
    "set fan_heater_count_index 0\nset 225 0x80\n",
    "set moisture_control 0x04\nset 257 0x40\n" AUTO_START_RUNNING
    "set fan_heater_count_index 0\nset 225 0x07\nset dryer_length_index 22\nset fuel_index 9\n",
};
#undef AUTO_START_RUNNING

struct WayOut {
  int dialog;
  int button;  // the button that leaves it
};
constexpr WayOut kDialogs[] = {
    {164, 1013},  // dryer hardware: ACCEPT/EXIT
    {512, 1008},  // drying mode: ACCEPT
    {515, 1008},  // continuous flow setup: ACCEPT
    {435, 1245},  // bracketed five-speed setup: ACCEPT / EXIT
    {516, 1008},  // staged batch setup: ACCEPT
    {612, 1361},  // auto-start status: Minimize
    {617, 1512},  // auto-start confirmation while running: CANCEL
};

TEST_F(UntouchedDialogs, OpenedAndLeftTheySendNothing) {
  for (const char* text : kScenarios) {
    SCOPED_TRACE(text);
    std::string error;
    const auto scenario = sim::ParseScenario(text, &error);
    ASSERT_TRUE(scenario) << error;
    Connect({}, *scenario);
    platform::MessageBoxScript boxes;
    const size_t before = Received().size();
    for (const WayOut& d : kDialogs) {
      SCOPED_TRACE(d.dialog);
      bool left = false;
      QTimer::singleShot(0, [&] {
        platform::CeDialog* dialog = platform::CeDialog::OpenDialog(d.dialog);
        ASSERT_NE(dialog, nullptr);
        kelvor::testing::Click(dialog->control(d.button));
        left = platform::CeDialog::OpenDialog(d.dialog) == nullptr;
        if (!left) dialog->reject();
      });
      ASSERT_TRUE(main().OpenDialog(d.dialog));
      EXPECT_TRUE(left) << "its way out left it open";
      QApplication::processEvents();
    }
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_TRUE(WaitForRequests(6));
    const std::vector<std::string> received = Received();
    for (size_t i = before; i < received.size(); ++i) {
      // A poll is 7 bytes (" 07 00 00 00 00 91 C0 "); a change request frame at least 8.
      if (received[i].size() > 3 * 7 + 1) ADD_FAILURE() << "sent:" << received[i];
    }
    board_.reset();
  }
}

}  // namespace
}  // namespace kelvor::setpoints
