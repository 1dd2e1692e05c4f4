// One setting's whole road: raised on the window thread, sent by the link thread in every cycle,
// taken and echoed by the simulated board on a pseudo-terminal, confirmed, no longer sent.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "panel/model/link/change_requests.h"
#include "panel/model/link/controller_link.h"
#include "support/board_on_pty.h"
#include "support/line_trace.h"
#include "support/temp_root.h"
#include "support/wait.h"
#include "tools/dryer-sim/sim_board.h"

namespace kelvor::link {
namespace {

using kelvor::testing::PtyPair;
using kelvor::testing::WaitUntil;

using kelvor::testing::ReceivedRequests;

TEST(SettingRoad, PlenumSetpointRaisedSentEchoedConfirmed) {
  testing::TempRoot temp;
  const std::string trace = (temp.path() / "trace.txt").string();
  sim::SimOptions options;
  options.pace = false;
  options.traceFile = trace;
  auto simulated = std::make_unique<kelvor::testing::BoardOnPty>(options);
  sim::SimBoard& board = simulated->board();

  LinkShared shared;
  ControllerLink link(shared);
  std::string error;
  ASSERT_TRUE(OpenControllerLink(link, simulated->slavePath(), &error)) << error;
  uint64_t cycles = 0;
  auto cycle = [&] {
    link.CountTick();
    link.CountTick();
    ++cycles;
    return WaitUntil([&] { return board.requestsServed() >= cycles; });
  };

  ASSERT_TRUE(cycle());  // a poll; its answer is read by the next cycle
  ASSERT_TRUE(cycle());
  ASSERT_EQ(shared.image.U16LowFirst(69), 180) << "the dryer's setpoint";

  // The temperature window's ACCEPT: plenum #1 to 200 F.
  const uint8_t setpoint[] = {200, 0};
  RaiseChangeRequest(shared, ChangeRequest::kPlenumSetpoint1, setpoint);
  ASSERT_TRUE(cycle());  // sends the setting; the board takes it
  EXPECT_TRUE(IsChangeRequestPending(shared, ChangeRequest::kPlenumSetpoint1));
  ASSERT_TRUE(cycle());  // the frame showing 200 is copied; the setting is sent again
  EXPECT_EQ(shared.image.U16LowFirst(69), 200);
  EXPECT_TRUE(IsChangeRequestPending(shared, ChangeRequest::kPlenumSetpoint1));
  ASSERT_TRUE(cycle());  // the echo of the frame after confirms it: a poll goes out
  EXPECT_FALSE(IsChangeRequestPending(shared, ChangeRequest::kPlenumSetpoint1));
  ASSERT_TRUE(cycle());

  simulated.reset();  // the trace is complete once the board has stopped
  const std::string poll = "07 00 00 00 00 91 C0";
  const std::string plenum = "09 01 00 45 02 C8 00";  // length 9, one item, then its CRC
  const std::vector<std::string> requests = ReceivedRequests(trace);
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[0], poll);
  EXPECT_EQ(requests[1], poll);
  EXPECT_EQ(requests[2].substr(0, plenum.size()), plenum);
  EXPECT_EQ(requests[3], requests[2]);
  EXPECT_EQ(requests[4], poll);
  EXPECT_EQ(requests[5], poll);
}

}  // namespace
}  // namespace kelvor::link
