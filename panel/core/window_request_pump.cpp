/*
 * Turns the bits collected in a WindowRequests into work on the panel's windows and dialogs. A
 * request calls the registered callback, the waker emits its signal, and Apply takes the waiting
 * bits and serves layout first, then windows, then open dialogs. The WindowRequests must outlive
 * the pump, whose destructor still calls it.
 */
#include "panel/core/window_request_pump.h"

#include "panel/core/main_window.h"
#include "panel/dialogs/diagnostics_dialog.h"
#include "panel/dialogs/light_outputs_dialog.h"
#include "panel/dialogs/switch_test_dialog.h"
#include "panel/dialogs/unload_bushels_dialog.h"
#include "panel/link/window_requests.h"
#include "panel/screens/status_window.h"
#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/thread_waker.h"

namespace kelvor::core {
namespace {

// A dialog that shows live values renews them when it is open.
template <typename Dialog>
void RefreshIfOpen(int resource) {
  // The cast gives null both when no dialog is open under this number and when the open one has
  // another type; either way nothing happens.
  if (auto* d = dynamic_cast<Dialog*>(platform::CeDialog::OpenDialog(resource))) d->Refresh();
}

}  // namespace

WindowRequestPump::WindowRequestPump(MainWindow& main, link::WindowRequests& requests)
    : QObject(&main), main_(main), requests_(requests), waker_(new platform::ThreadWaker(this)) {
  // The waker comes back to the callback as a void pointer, so the type in the cast must match the
  // object passed as the second argument.
  requests_.SetWaker([](void* w) { static_cast<const platform::ThreadWaker*>(w)->Wake(); },
                     waker_);
  connect(waker_, &platform::ThreadWaker::woken, this, &WindowRequestPump::Apply);
}

// The waker is a child of this object and is deleted only after this body has run, so the callback
// is withdrawn while its target still exists.
WindowRequestPump::~WindowRequestPump() { requests_.SetWaker(nullptr, nullptr); }

void WindowRequestPump::Apply() {
  // Layout goes before the repaints so that windows are refreshed in the screen mode they will be
  // shown in.
  const uint32_t layout = requests_.TakeLayout();
  if (layout & link::kApplyScreenMode) main_.ApplyScreenMode();
  // kArrangeBatchButtons: the batch drying window arranges its buttons once it has them.
  const uint32_t repaints = requests_.TakeRepaints();
  struct Target {
    uint32_t bit;
    PanelWindow window;
  };
  static constexpr Target kTargets[] = {
      {link::kRepaintDryerPicture, PanelWindow::kDryerPicture},
      {link::kRepaintRightStatusBar, PanelWindow::kRightStatusBar},
      {link::kRepaintPlenum, PanelWindow::kCustomView},
      {link::kRepaintGrainMoisture, PanelWindow::kLineGraph},
      {link::kRepaintUnloadStatus, PanelWindow::kUnloadStatus},
      {link::kRepaintBatchDrying, PanelWindow::kBatchDrying},
      {link::kRepaintSetupWindow, PanelWindow::kSetupSelection},
      {link::kRepaintStatusChart, PanelWindow::kAverageValues},
      {link::kRepaintAutoStartConfig, PanelWindow::kAutoStartConfig},
      {link::kRepaintTimerWindow, PanelWindow::kTimerSelect},
      {link::kRepaintTempWindow, PanelWindow::kTempSelect},
  };
  for (const Target& t : kTargets) {
    // One call can carry several bits; each one set is served, in table order. A StatusWindow is
    // refreshed without a visibility test here, while other windows are skipped when hidden.
    if (!(repaints & t.bit)) continue;
    // A status window sees for itself what changed; any other shown window repaints.
    if (auto* status = main_.windowAs<screens::StatusWindow>(t.window)) {
      status->Refresh();
    } else if (main_.window(t.window)->isVisible()) {
      main_.window(t.window)->update();
    }
  }
  if (repaints & link::kRepaintDialog168) RefreshIfOpen<dialogs::DiagnosticsDialog>(168);
  if (repaints & link::kRepaintDialog202) RefreshIfOpen<dialogs::LightOutputsDialog>(202);
  if (repaints & link::kRepaintDialog203) RefreshIfOpen<dialogs::SwitchTestDialog>(203);
  if (repaints & link::kRepaintDialog223) {
    if (auto* d = platform::CeDialog::OpenDialog(223)) d->update();  // draws the readings itself
  }
  if (repaints & link::kRepaintDialog226) RefreshIfOpen<dialogs::UnloadBushelsDialog>(226);
}

}  // namespace kelvor::core
