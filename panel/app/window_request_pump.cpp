/*
 * Turns the request bits into calls on windows and dialogs. The constructor hands the request
 * object a wake function, the waker's signal then runs Apply, and the destructor takes the
 * function away again. One Apply handles the layout bits first and then walks two tables, from
 * repaint bit to window and from repaint bit to dialog, so several bits can be served in one run.
 */
#include "panel/app/window_request_pump.h"

#include "panel/app/main_window.h"
#include "panel/main_screen/status_window.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/window_requests.h"
#include "panel/setpoints/batch_drying_window.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/thread_waker.h"

namespace kelvor::app {

WindowRequestPump::WindowRequestPump(MainWindow& main, link::WindowRequests& requests)
    : QObject(&main), main_(main), requests_(requests), waker_(new platform::ThreadWaker(this)) {
  requests_.SetWaker([](void* w) { static_cast<const platform::ThreadWaker*>(w)->Wake(); }, waker_);
  connect(waker_, &platform::ThreadWaker::woken, this, &WindowRequestPump::Apply);
}

WindowRequestPump::~WindowRequestPump() {
  // The waker is a child object, deleted by the QObject base destructor after this body. The
  // request object has to lose its pointer first, or a later wake would reach freed memory.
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
  // Bit and window differ in name in places: plenum leads to kCustomView, status chart to
  // kAverageValues and grain moisture to kLineGraph, matching the makers in the window table.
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
    if (auto* status = main_.windowAs<main_screen::StatusWindow>(t.window)) {
      status->Refresh();
    } else if (main_.window(t.window)->isVisible()) {
      main_.window(t.window)->update();
    }
  }
  // Tests the same set of bits again, now for dialogs; a dialog that is not open is passed over.
  for (const link::DialogRepaint& row : link::kDialogRepaints) {
    if (!(repaints & row.live.bit)) continue;
    if (platform::CeDialog* dialog = platform::CeDialog::OpenDialog(row.dialog)) {
      dialog->statusChanged();
    }
  }
}

}  // namespace kelvor::app
