// The drying setup dialogs against the simulated dryer on a pseudo-terminal: what the dryer
// receives on the line when the operator chooses a criterion, and that merely opening the
// continuous flow setup on a scheme it does not offer sends nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <fstream>
#include <functional>

#include "panel/core/dialog_registry.h"
#include "panel/core/panel_context.h"
#include "panel/dialogs/continuous_flow_setup_dialog.h"
#include "panel/dialogs/staged_batch_setup_dialog.h"
#include "panel/link/change_requests.h"
#include "panel/link/link_shared.h"
#include "panel/link/status_offsets.h"
#include "platform/widgets/ce_dialog.h"
#include "support/board_on_pty.h"
#include "support/panel_fixture.h"
#include "support/wait.h"

namespace kelvor::dialogs {
namespace {

namespace status = link::status;

// Each test starts with Connect, which builds the board, starts the panel on its terminal and
// waits until the two are talking. After that nothing moves unless Cycle ticks the panel. Tests
// read the panel's status image to learn what the board answered, and the board's trace file to
// learn what it was sent.
class DryingOnTheWireTest : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override { kelvor::testing::TestApp(); }

  void Connect(const std::string& scenarioText) {
    std::string error;
    const auto scenario = sim::ParseScenario(scenarioText, &error);
    ASSERT_TRUE(scenario) << error;
    sim::SimOptions options;
    options.pace = false;
    options.traceFile = (root.path() / "line.trace").string();
    tracePath_ = options.traceFile;
    board_ = std::make_unique<kelvor::testing::BoardOnPty>(options, *scenario);
    Start(board_->slavePath());
    // Waiting for more than two requests as well as for a link that is up means a test never
    // begins on an idle line.
    ASSERT_TRUE(
        Cycle([&] { return !panel->shared.link.Lost() && board_->board().requestsSeen() > 2; }));
  }
  // Each round ticks twice and lets Qt deliver its events before asking `done`, so the condition
  // sees the state after that round. The result is false if the wait runs out.
  bool Cycle(const std::function<bool()>& done) {
    return kelvor::testing::WaitUntil([&] {
      ticks().Tick175();
      ticks().Tick175();
      QApplication::processEvents();
      return done();
    });
  }
  // The requests the dryer received, as hex text with a blank at both ends.
  std::vector<std::string> Received() const {
    std::vector<std::string> lines;
    std::ifstream in(tracePath_);
    for (std::string line; std::getline(in, line);) {
      // The text after "RX" keeps its leading blank and gets one at the end, so an item written
      // with blanks at both ends matches whole bytes only, even the last one of a request.
      const size_t rx = line.find(" RX");
      if (rx != std::string::npos) lines.push_back(line.substr(rx + 3) + " ");
    }
    return lines;
  }
  bool ReceivedItem(const std::string& item) const {
    for (const std::string& r : Received()) {
      if (r.find(item) != std::string::npos) return true;
    }
    return false;
  }
  std::unique_ptr<platform::CeDialog> Open(int resource) {
    auto dialog = core::FindDialog(resource)->make(&main(), main().context());
    dialog->show();
    return dialog;
  }

  std::unique_ptr<kelvor::testing::BoardOnPty> board_;
  std::string tracePath_;
};

TEST_F(DryingOnTheWireTest, MoistureCriterionReachesTheDryerWithTheBitsItHeld) {
  // The criterion changes only part of each byte. 0x9B (10011 011) becomes 0x9E (10011 110), with
  // the upper five bits held, and 0x21 becomes 0x11, with the low digit held.
  Connect("set drying_mode 1\nset moisture_control 0x9B\nset 224 0x21\nset 257 0x12\n");
  // The dialog must open on the board's values, so the panel's image has to hold them first.
  ASSERT_TRUE(Cycle([&] { return panel->shared.image.Get(status::kMoistureControl) == 0x9B; }));
  auto d = Open(kStagedBatchSetupDialog);
  d->sendCommand(kBatchMoisture);
  ASSERT_TRUE(Cycle([&] {
    return panel->shared.image.Get(status::kMoistureControl) == 0x9E &&
           panel->shared.image.Get(status::kDryingCriteria) == 0x11;
  }));
  // Code page 0, code 187 / 224, one byte.
  EXPECT_TRUE(ReceivedItem(" 00 BB 01 9E "));
  EXPECT_TRUE(ReceivedItem(" 00 E0 01 11 "));
  // This means something only because the two requests above have already arrived. Code page 1,
  // code 1 is offset 257, set to 0x12 by the scenario.
  EXPECT_FALSE(ReceivedItem(" 01 01 01 40 ")) << "the plenum choice waits for ACCEPT";
  d->sendCommand(kBatchAccept);
  ASSERT_TRUE(Cycle([&] { return panel->shared.image.Get(status::kDualMode) == 0x40; }));
  EXPECT_TRUE(ReceivedItem(" 01 01 01 40 "));
}

TEST_F(DryingOnTheWireTest, OpeningContinuousFlowOnSchemeTwoSendsNothing) {
  Connect("set moisture_control 0x02\n");
  ASSERT_TRUE(Cycle([&] { return panel->shared.image.Get(status::kMoistureControl) == 0x02; }));
  {
    auto d = Open(kContinuousFlowSetupDialog);
    d->grab();
    // Four more requests give anything the opened dialog might have raised the time to reach the
    // trace.
    const uint64_t seen = board_->board().requestsSeen();
    ASSERT_TRUE(Cycle([&] { return board_->board().requestsSeen() >= seen + 4; }));
    d->sendCommand(kFlowAccept);
  }
  // The same wait again after ACCEPT, since the trace is read only once, below.
  const uint64_t seen = board_->board().requestsSeen();
  ASSERT_TRUE(Cycle([&] { return board_->board().requestsSeen() >= seen + 4; }));
  // The item stops before the value byte, so a request with any value for code 187 would be found.
  EXPECT_FALSE(ReceivedItem(" 00 BB 01 ")) << "the control scheme went out";
  EXPECT_EQ(panel->shared.image.Get(status::kMoistureControl), 0x02);
}

}  // namespace
}  // namespace kelvor::dialogs
