#include "panel/app/window_request_pump.h"

#include "panel/app/main_window.h"
#include "panel/main_screen/status_window.h"
#include "panel/model/link/window_requests.h"
#include "panel/setpoints/batch_drying_window.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/thread_waker.h"

namespace kelvor::app {
namespace {}  // namespace

WindowRequestPump::WindowRequestPump(MainWindow& main, link::WindowRequests& requests)
    : QObject(&main), main_(main), requests_(requests), waker_(new platform::ThreadWaker(this)) {
  requests_.SetWaker([](void* w) { static_cast<const platform::ThreadWaker*>(w)->Wake(); }, waker_);
  connect(waker_, &platform::ThreadWaker::woken, this, &WindowRequestPump::Apply);
}

WindowRequestPump::~WindowRequestPump() {
  requests_.SetWaker(nullptr, nullptr);
}

void WindowRequestPump::Apply() {
  const uint32_t layout = requests_.TakeLayout();
  if (layout & link::kApplyScreenMode) main_.ApplyScreenMode();
  if (layout & link::kArrangeBatchButtons) {
    if (auto* batch =
            main_.windowAs<setpoints::BatchDryingWindow>(kit::PanelWindow::kBatchDrying)) {
      batch->ArrangeBatchButtons();
    }
  }
  const uint32_t repaints = requests_.TakeRepaints();
  struct Target {
    uint32_t bit;
    kit::PanelWindow window;
  };
  static constexpr Target kTargets[] = {
      {link::kRepaintDryerPicture, kit::PanelWindow::kDryerPicture},
      {link::kRepaintRightStatusBar, kit::PanelWindow::kRightStatusBar},
      {link::kRepaintPlenum, kit::PanelWindow::kCustomView},
      {link::kRepaintGrainMoisture, kit::PanelWindow::kLineGraph},
      {link::kRepaintUnloadStatus, kit::PanelWindow::kUnloadStatus},
      {link::kRepaintBatchDrying, kit::PanelWindow::kBatchDrying},
      {link::kRepaintSetupWindow, kit::PanelWindow::kSetupSelection},
      {link::kRepaintStatusChart, kit::PanelWindow::kAverageValues},
      {link::kRepaintAutoStartConfig, kit::PanelWindow::kAutoStartConfig},
      {link::kRepaintTimerWindow, kit::PanelWindow::kTimerSelect},
      {link::kRepaintTempWindow, kit::PanelWindow::kTempSelect},
  };
  for (const Target& t : kTargets) {
    if (!(repaints & t.bit)) continue;
    // A status window sees for itself what changed; any other shown window repaints.
    if (auto* status = main_.windowAs<screens::StatusWindow>(t.window)) {
      status->Refresh();
    } else if (main_.window(t.window)->isVisible()) {
      main_.window(t.window)->update();
    }
  }
  static constexpr struct {
    uint32_t bit;
    int resource;
  } kDialogTargets[] = {
      {link::kRepaintDialog164, 164}, {link::kRepaintDialog166, 166},
      {link::kRepaintDialog168, 168}, {link::kRepaintDialog202, 202},
      {link::kRepaintDialog203, 203}, {link::kRepaintDialog223, 223},
      {link::kRepaintDialog225, 225}, {link::kRepaintDialog226, 226},
      {link::kRepaintDialog435, 435}, {link::kRepaintDialog515, 515},
      {link::kRepaintDialog516, 516}, {link::kRepaintDialog612, 612},
  };
  for (const auto& t : kDialogTargets) {
    if (!(repaints & t.bit)) continue;
    if (platform::CeDialog* dialog = platform::CeDialog::OpenDialog(t.resource)) {
      dialog->statusChanged();
    }
  }
}

}  // namespace kelvor::app
