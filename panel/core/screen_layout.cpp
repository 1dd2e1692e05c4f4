// Switching between the main screen and the full-screen windows, and the layout of the lower
// right area and of the button row.
#include "panel/core/command_ids.h"
#include "panel/core/main_window.h"
#include "panel/link/link_shared.h"
#include "panel/link/status_offsets.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_window.h"

namespace kelvor::core {
namespace {

namespace status = link::status;

constexpr int kRowY = 427;
constexpr int kFiveButtons[] = {kCommandTimers, kCommandTemps, kCommandSetup, kCommandView,
                                kCommandMisc};

}  // namespace

void MainWindow::ShowMainScreen() {
  ShowWindow(PanelWindow::kDryerPicture);
  ShowWindow(PanelWindow::kRightStatusBar);
  ApplyScreenMode();
  ShowWindow(PanelWindow::kButtonBar);
  for (int command : kFiveButtons) {
    button(command)->show();
    button(command)->raise();
  }
  ApplyButtonLayout();
}

void MainWindow::HideMainScreen() {
  HideWindow(PanelWindow::kLineGraph);
  HideWindow(PanelWindow::kUnloadStatus);
  HideWindow(PanelWindow::kRightStatusBar);
  HideWindow(PanelWindow::kCustomView);
  HideWindow(PanelWindow::kAverageValues);
  HideWindow(PanelWindow::kButtonBar);
  for (int command : kFiveButtons) button(command)->hide();
  button(kCommandQuickStatus)->hide();
  // The graph's drawing child window belongs to the graph window and hides with it.
  HideWindow(PanelWindow::kDryerPicture);
}

void MainWindow::ApplyScreenMode() {
  state_.graphView = (context_.shared.image.Get(status::kPanelOptions) >> 6) & 1;
  // The batch drying window arranges its buttons itself once it has them.
  if (context_.shared.image.Get(status::kDryingMode) != 0) {
    HideWindow(PanelWindow::kGraph);
    HideWindow(PanelWindow::kAverageValues);
    ShowWindow(PanelWindow::kCustomView);
    ShowWindow(PanelWindow::kBatchDrying);
  } else if (state_.graphView == 1) {
    ShowWindow(PanelWindow::kGraph);
    HideWindow(PanelWindow::kAverageValues);
    HideWindow(PanelWindow::kCustomView);
    HideWindow(PanelWindow::kBatchDrying);
  } else {
    HideWindow(PanelWindow::kGraph);
    ShowWindow(PanelWindow::kCustomView);
    ShowWindow(PanelWindow::kAverageValues);
    HideWindow(PanelWindow::kBatchDrying);
  }
}

void MainWindow::ApplyButtonLayout() {
  const bool autoStart = context_.shared.image.Get(status::kAutoStartState) & 0x01;
  const int firstX = autoStart ? 10 : 20;
  const int step = autoStart ? 115 : 124;
  platform::BitmapButton* qs = button(kCommandQuickStatus);
  qs->setVisible(autoStart);
  if (autoStart) qs->raise();
  for (size_t i = 0; i < std::size(kFiveButtons); ++i) {
    platform::BitmapButton* b = button(kFiveButtons[i]);
    b->setGeometry(firstX + static_cast<int>(i) * step, kRowY, 105, 40);
    b->update();
  }
  RaiseFullScreenWindows();
}

}  // namespace kelvor::core
