// The drying setup dialogs against the simulated dryer on a pseudo-terminal: what the dryer
// receives on the line when the operator chooses a criterion, and that merely opening the
// continuous flow setup on a scheme it does not offer sends nothing.
#include <gtest/gtest.h>

#include <QApplication>

#include "panel/app/dialog_registry.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/setup/continuous_flow_setup_dialog.h"
#include "panel/setup/staged_batch_setup_dialog.h"
#include "platform/widgets/ce_dialog.h"
#include "support/panel_on_sim.h"

namespace kelvor::setup {
namespace {

namespace status = link::status;

class DryingOnTheWireTest : public kelvor::testing::PanelOnSimulator {
 protected:
  std::unique_ptr<platform::CeDialog> Open(int resource) {
    auto dialog = app::FindDialog(resource)->make(&main(), main().context());
    dialog->show();
    return dialog;
  }
};

TEST_F(DryingOnTheWireTest, MoistureCriterionReachesTheDryerWithTheBitsItHeld) {
  Connect("set drying_mode 1\nset moisture_control 0x9B\nset 224 0x21\nset 257 0x12\n");
  ASSERT_TRUE(
      WaitForImage([&] { return panel->shared.image.Get(status::kMoistureControl) == 0x9B; }));
  auto d = Open(link::DialogId::kStagedBatchSetup);
  d->sendCommand(kBatchMoisture);
  ASSERT_TRUE(WaitForImage([&] {
    return panel->shared.image.Get(status::kMoistureControl) == 0x9E &&
           panel->shared.image.Get(status::kDryingCriteria) == 0x11;
  }));
  // Code page 0, code 187 / 224, one byte.
  EXPECT_TRUE(ReceivedItem(" 00 BB 01 9E "));
  EXPECT_TRUE(ReceivedItem(" 00 E0 01 11 "));
  EXPECT_FALSE(ReceivedItem(" 01 01 01 40 ")) << "the plenum choice waits for ACCEPT";
  d->sendCommand(kBatchAccept);
  ASSERT_TRUE(WaitForImage([&] { return panel->shared.image.Get(status::kDualMode) == 0x40; }));
  EXPECT_TRUE(ReceivedItem(" 01 01 01 40 "));
}

TEST_F(DryingOnTheWireTest, OpeningContinuousFlowOnSchemeTwoSendsNothing) {
  Connect("set moisture_control 0x02\n");
  ASSERT_TRUE(
      WaitForImage([&] { return panel->shared.image.Get(status::kMoistureControl) == 0x02; }));
  {
    auto d = Open(link::DialogId::kContinuousFlowSetup);
    d->grab();
    ASSERT_TRUE(WaitForRequests(4));
    d->sendCommand(kFlowAccept);
  }
  ASSERT_TRUE(WaitForRequests(4));
  EXPECT_FALSE(ReceivedItem(" 00 BB 01 ")) << "the control scheme went out";
  EXPECT_EQ(panel->shared.image.Get(status::kMoistureControl), 0x02);
}

}  // namespace
}  // namespace kelvor::setup
