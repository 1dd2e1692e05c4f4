/*
 * Builds the button row and the permanent windows and decides which of them are visible and in
 * what stacking order. Button presses and deferred commands meet in Command(), which opens a
 * full-screen window, a dialog or a setpoint action. ShowFullScreen() and BackToMainScreen() are
 * the two halves of leaving and restoring the main screen. The choice between the batch, graph and
 * average-values layouts is read afresh from the dryer's status image. CreatePermanentWindows()
 * has to run before the switching methods have windows to act on.
 */
#include "panel/app/main_window.h"

#include "panel/app/command_ids.h"
#include "panel/app/dialog_registry.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"
#include "panel/resources/held_language_bitmaps.h"
#include "panel/resources/resource_bitmaps.h"
#include "panel/setpoints/batch_drying_window.h"
#include "panel/setpoints/moisture_button.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_window.h"
#include "platform/widgets/message_box.h"

namespace kelvor::app {
namespace {

namespace status = link::status;

struct ButtonSpec {
  const char* text;
  int command;
  QRect place;
  int languageBitmap;  // 0: the resource bitmap of QS
};

constexpr int kButtonY = 427;
const ButtonSpec kButtons[] = {
    {"TIMERS", kCommandTimers, {20, kButtonY, 105, 40}, 1},
    {"TEMPS", kCommandTemps, {144, kButtonY, 105, 40}, 2},
    {"SETUP", kCommandSetup, {268, kButtonY, 105, 40}, 3},
    {"VIEW", kCommandView, {392, kButtonY, 105, 40}, 4},
    {"MISC", kCommandMisc, {516, kButtonY, 105, 40}, 5},
    {"QS", kCommandQuickStatus, {585, kButtonY, 44, 40}, 0},
};
// The buttons shown and hidden with the main screen, in left-to-right order: ApplyButtonLayout
// works out each x from the index here. QS is handled apart, as it depends on auto-start.
constexpr int kFiveButtons[] = {kCommandTimers, kCommandTemps, kCommandSetup, kCommandView,
                                kCommandMisc};

// The setup menus and what they open in place of the main screen, as against the timer and
// temperature windows.
constexpr bool IsSetupScreen(kit::PanelWindow w) {
  return w == kit::PanelWindow::kSetupSelection || w == kit::PanelWindow::kExtendedSetupSelection ||
         w == kit::PanelWindow::kAutoStartConfig;
}

}  // namespace

// The context is held as a copy, and its navigator is set before CreatePermanentWindows hands that
// copy to the window makers.
MainWindow::MainWindow(kit::PanelContext context) : QWidget(nullptr), context_(context) {
  context_.navigator = this;
  setObjectName(kMainWindowClass);
  setWindowTitle("KelvorDryer");
  setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setFixedSize(640, 480);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
  CreateButtons();
}

void MainWindow::CreateButtons() {
  for (size_t i = 0; i < std::size(kButtons); ++i) {
    const ButtonSpec& spec = kButtons[i];
    auto* b = new platform::BitmapButton(this, spec.command, spec.text, spec.place);
    if (spec.languageBitmap > 0) {
      language::HoldLanguageBitmap(context_.texts, b, spec.languageBitmap,
                                   [b](const QImage& picture) {
                                     b->setPicture(picture);
                                     b->update();
                                   });
    } else {
      b->setPicture(resources::LoadResourceBitmap(resources::kBitmapQuickStatus));
    }
    connect(b, &platform::BitmapButton::command, this, &MainWindow::Command);
    // QS stays hidden until ApplyButtonLayout finds auto-start active.
    b->setVisible(spec.command != kCommandQuickStatus);
    buttons_[i] = b;
  }
}

// Null for an id without a button. The callers here use the result unchecked, so they may pass
// only ids listed in kButtons.
platform::BitmapButton* MainWindow::button(int commandId) const {
  for (auto* b : buttons_) {
    if (b && b->commandId() == commandId) return b;
  }
  return nullptr;
}

// Each table row's visibility rule is checked against the drying mode and the graph view. With
// mode 0 and view 0 both the kContinuousFlowWithoutGraph and the kWithoutGraph windows show; with
// mode 1 and view 0 only the latter do.
void MainWindow::CreatePermanentWindows() {
  const uint8_t dryingMode = link::StatusView(context_.shared.image).DryingMode();
  const uint8_t graphView = context_.state.graphView;
  for (const PanelWindowSpec& spec : PanelWindowTable()) {
    platform::CeWindow* w = spec.make(*this, spec, context_);
    bool visible = false;
    switch (spec.visibility) {
      case InitialVisibility::kHidden:
        break;
      case InitialVisibility::kShown:
        visible = true;
        break;
      case InitialVisibility::kContinuousFlowWithoutGraph:
        visible = dryingMode == 0 && graphView == 0;
        break;
      case InitialVisibility::kWithoutGraph:
        visible = graphView == 0;
        break;
      case InitialVisibility::kContinuousFlowWithGraph:
        visible = dryingMode == 0 && graphView != 0;
        break;
    }
    w->setVisible(visible);
    // Filed under the window's enum value, not its table position, since window() looks it up that
    // way.
    windows_[static_cast<size_t>(spec.window)] = w;
  }
  // The button row stays above the windows.
  for (auto* b : buttons_) b->raise();
  // Comes last because it finds its windows through windows_; an empty slot would be skipped
  // without notice.
  ApplyScreenMode();
}

void MainWindow::ShowWindow(kit::PanelWindow w) {
  auto* win = window(w);
  if (!win) return;
  win->show();
  win->raise();
  // Raising an ordinary window puts it above an open full-screen one as well, so the visible
  // full-screen windows are lifted over it again.
  if (!SpecOf(w).fullScreen) RaiseFullScreenWindows();
}

// Goes in table order, so if several full-screen windows are visible, the last in the table ends
// on top.
void MainWindow::RaiseFullScreenWindows() {
  for (const PanelWindowSpec& spec : PanelWindowTable()) {
    if (spec.fullScreen && window(spec.window) && window(spec.window)->isVisible()) {
      window(spec.window)->raise();
    }
  }
}

void MainWindow::HideWindow(kit::PanelWindow w) {
  if (auto* win = window(w)) win->hide();
}

// The order matters for stacking: the button bar is raised first and the buttons after it, or the
// bar would lie over them. ApplyButtonLayout comes last, since it settles QS and lifts the
// full-screen windows again.
void MainWindow::ShowMainScreen() {
  ShowWindow(kit::PanelWindow::kDryerPicture);
  ShowWindow(kit::PanelWindow::kRightStatusBar);
  ApplyScreenMode();
  ShowWindow(kit::PanelWindow::kButtonBar);
  for (int command : kFiveButtons) {
    button(command)->show();
    button(command)->raise();
  }
  ApplyButtonLayout();
}

void MainWindow::ShowFullScreen(kit::PanelWindow w) {
  HideMainScreen();
  // HideMainScreen leaves the batch window alone, so it is hidden here.
  HideWindow(kit::PanelWindow::kBatchDrying);
  // While a setup menu is the current screen the dryer's drying mode may change under the
  // operator's hands; the main screen takes the new mode when it comes back, not before.
  if (IsSetupScreen(w)) context_.shared.marks.mainScreenShown.store(0, std::memory_order_relaxed);
  ShowWindow(w);
}

// The mark is set for every window, not just the setup screens; for the others it was not lowered
// by ShowFullScreen.
void MainWindow::BackToMainScreen(kit::PanelWindow w) {
  HideWindow(w);
  context_.shared.marks.mainScreenShown.store(1, std::memory_order_relaxed);
  ShowMainScreen();
}

void MainWindow::HideMainScreen() {
  HideWindow(kit::PanelWindow::kLineGraph);
  HideWindow(kit::PanelWindow::kUnloadStatus);
  HideWindow(kit::PanelWindow::kRightStatusBar);
  HideWindow(kit::PanelWindow::kCustomView);
  HideWindow(kit::PanelWindow::kAverageValues);
  HideWindow(kit::PanelWindow::kButtonBar);
  for (int command : kFiveButtons) button(command)->hide();
  button(kCommandQuickStatus)->hide();
  // The graph's drawing child window belongs to the graph window and hides with it.
  HideWindow(kit::PanelWindow::kDryerPicture);
}

// A drying mode other than 0 wins over the graph view: mode 1 with view 1 gives the batch layout
// and hides the graph. In mode 0 only view 1 selects the graph; any other value gives the average
// values.
void MainWindow::ApplyScreenMode() {
  const link::StatusView dryer(context_.shared.image);
  context_.state.graphView = dryer.GraphView();
  // Null while the window has not been made, as qobject_cast passes null through.
  if (auto* batch = windowAs<setpoints::BatchDryingWindow>(kit::PanelWindow::kBatchDrying)) {
    // Back from a setup screen the language may have changed as well as the mode.
    batch->ShowLanguageTexts();
    batch->ArrangeBatchButtons();
  }
  if (dryer.DryingMode() != 0) {
    HideWindow(kit::PanelWindow::kGraph);
    HideWindow(kit::PanelWindow::kAverageValues);
    ShowWindow(kit::PanelWindow::kCustomView);
    ShowWindow(kit::PanelWindow::kBatchDrying);
  } else if (context_.state.graphView == 1) {
    ShowWindow(kit::PanelWindow::kGraph);
    HideWindow(kit::PanelWindow::kAverageValues);
    HideWindow(kit::PanelWindow::kCustomView);
    HideWindow(kit::PanelWindow::kBatchDrying);
  } else {
    HideWindow(kit::PanelWindow::kGraph);
    ShowWindow(kit::PanelWindow::kCustomView);
    ShowWindow(kit::PanelWindow::kAverageValues);
    HideWindow(kit::PanelWindow::kBatchDrying);
  }
}

// Makes room for QS during auto-start. Normally the buttons start at 20 in steps of 124, so MISC
// spans 516 to 621 and would overlap QS at 585. With auto-start they start at 10 in steps of 115,
// so MISC spans 470 to 575 and leaves 10 pixels before QS.
void MainWindow::ApplyButtonLayout() {
  const bool autoStart = link::StatusView(context_.shared.image).AutoStartActive();
  const int firstX = autoStart ? 10 : 20;
  const int step = autoStart ? 115 : 124;
  platform::BitmapButton* qs = button(kCommandQuickStatus);
  qs->setVisible(autoStart);
  if (autoStart) qs->raise();
  for (size_t i = 0; i < std::size(kFiveButtons); ++i) {
    platform::BitmapButton* b = button(kFiveButtons[i]);
    b->setGeometry(firstX + static_cast<int>(i) * step, kButtonY, 105, 40);
    b->update();
  }
  // PanelTicks also calls this when the auto-start state changes, possibly with a full-screen
  // window open; QS, just raised, must not stay above it.
  RaiseFullScreenWindows();
}

void MainWindow::Command(int id) {
  switch (id) {
    case kCommandTimers:
      ShowFullScreen(kit::PanelWindow::kTimerSelect);
      break;
    case kCommandTemps:
      ShowFullScreen(kit::PanelWindow::kTempSelect);
      break;
    case kCommandSetup:
      // Tick100 shows the warning window again on its next run if a warning or a lost link still
      // stands.
      HideWindow(kit::PanelWindow::kWarning);
      ShowFullScreen(kit::PanelWindow::kSetupSelection);
      break;
    case kCommandView:
      // Opens over the main screen, which is not hidden as it is for the timer, temperature and
      // setup menus.
      ShowWindow(kit::PanelWindow::kViewSelection);
      break;
    case kCommandMisc:
      setpoints::PressMoistureButton(this, context_);
      break;
    case kCommandDipswitch:
      OpenDialog(link::DialogId::kDipswitchReminder);
      break;
    case kCommandSpeedDialog:
      setpoints::OpenSpeedDialogFromKnob(this, context_);
      break;
    case kCommandQuickStatus:
      OpenDialog(link::DialogId::kAutoStartStatus);
      break;
    default:
      break;
  }
}

// True means that the dialog was found and run; it says nothing about the operator's answer.
bool MainWindow::OpenDialog(int resource, QWidget* defaultOwner) {
  const kit::DialogEntry* entry = FindDialog(resource);
  if (!entry) return false;
  QWidget* owner = entry->owner ? static_cast<QWidget*>(window(*entry->owner))
                                : (defaultOwner ? defaultOwner : this);
  kit::RunDialog(*entry, owner, context_);
  return true;
}

}  // namespace kelvor::app
