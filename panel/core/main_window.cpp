/*
 * Builds the button row and the permanent windows, keeps their stacking order and turns command
 * ids into screen changes. The constructor makes the buttons and registers the waker, through
 * which the link thread gets ApplyWindowRequests run. CreatePermanentWindows then fills windows_
 * from the table; StartTimers belongs after it, because the ticks use those windows without a null
 * check. Command switches screens through HideMainScreen, ShowWindow and HideWindow. The children
 * belong to Qt's parent tree, so the arrays hold plain pointers.
 */
#include "panel/core/main_window.h"

#include "panel/core/command_ids.h"
#include "panel/core/full_screen_window.h"
#include "panel/core/warning_window.h"
#include "panel/language/language_bitmap.h"
#include "panel/language/language_texts.h"
#include "panel/link/link_shared.h"
#include "panel/link/status_offsets.h"
#include "panel/resources/resource_bitmaps.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_window.h"
#include "platform/widgets/thread_waker.h"

namespace kelvor::core {
namespace {

struct ButtonSpec {
  const char* text;
  int command;
  QRect place;
  int languageBitmap;  // 0: the resource bitmap of QS
};

constexpr int kButtonY = 427;
// At these places QS (x 585 to 629) overlaps MISC (516 to 621), which is why QS starts hidden.
// ApplyButtonLayout makes room before both are seen: with auto-start on, MISC moves to 10 + 4 *
// 115 = 470 and ends at 575, left of QS.
const ButtonSpec kButtons[] = {
    {"TIMERS", kCommandTimers, {20, kButtonY, 105, 40}, 1},
    {"TEMPS", kCommandTemps, {144, kButtonY, 105, 40}, 2},
    {"SETUP", kCommandSetup, {268, kButtonY, 105, 40}, 3},
    {"VIEW", kCommandView, {392, kButtonY, 105, 40}, 4},
    {"MISC", kCommandMisc, {516, kButtonY, 105, 40}, 5},
    {"QS", kCommandQuickStatus, {585, kButtonY, 44, 40}, 0},
};

}  // namespace

// The context is copied, but its members are references, so the objects behind them must outlive
// this window.
MainWindow::MainWindow(PanelContext context) : QWidget(nullptr), context_(context) {
  setObjectName(kMainWindowClass);
  setWindowTitle("KelvorDryer");
  setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setFixedSize(640, 480);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
  CreateButtons();

  waker_ = new platform::ThreadWaker(this);
  // The lambda captures nothing; it gets the waker back through the void pointer. The waker must
  // therefore exist until the destructor takes the registration back.
  context_.shared.windows.SetWaker(
      [](void* w) { static_cast<const platform::ThreadWaker*>(w)->Wake(); }, waker_);
  connect(waker_, &platform::ThreadWaker::woken, this, &MainWindow::ApplyWindowRequests);
}

// Unregisters the waker while it still exists: as a child of this window it is deleted later, in
// the base class destructor.
MainWindow::~MainWindow() { context_.shared.windows.SetWaker(nullptr, nullptr); }

void MainWindow::CreateButtons() {
  for (size_t i = 0; i < std::size(kButtons); ++i) {
    const ButtonSpec& spec = kButtons[i];
    auto* b = new platform::BitmapButton(this, spec.command, spec.text, spec.place);
    b->setPicture(spec.languageBitmap > 0
                      ? language::LoadLanguageBitmap(context_.texts, spec.languageBitmap)
                      : resources::LoadResourceBitmap(resources::kBitmapQuickStatus));
    connect(b, &platform::BitmapButton::command, this, &MainWindow::Command);
    b->setVisible(spec.command != kCommandQuickStatus);
    buttons_[i] = b;
  }
}

// Gives nullptr for an id that has no button. The layout code uses the result unchecked, so the
// commands it asks for must keep their rows in kButtons.
platform::BitmapButton* MainWindow::button(int commandId) const {
  for (auto* b : buttons_) {
    if (b && b->commandId() == commandId) return b;
  }
  return nullptr;
}

void MainWindow::CreatePermanentWindows() {
  // Read once, so that the rows below are judged by the same mode even if a new status arrives
  // meanwhile.
  const uint8_t dryingMode = context_.shared.image.Get(link::status::kDryingMode);
  for (const PanelWindowSpec& spec : PanelWindowTable()) {
    const platform::WindowStyle style{spec.captionBar, spec.background, spec.fullScreen};
    platform::CeWindow* w = nullptr;
    // The warning slot must hold a WarningWindow, because Tick100 casts it to that type without a
    // check.
    if (spec.window == PanelWindow::kWarning) {
      w = new WarningWindow(this, spec, context_);
    } else if (spec.fullScreen) {
      w = new FullScreenWindow(this, spec, context_, [this] { ShowMainScreen(); });
    } else {
      w = new platform::CeWindow(this, spec.className, spec.caption, spec.place, style);
    }
    bool visible = false;
    switch (spec.visibility) {
      case InitialVisibility::kHidden: break;
      case InitialVisibility::kShown: visible = true; break;
      case InitialVisibility::kContinuousFlowWithoutGraph:
        visible = dryingMode == 0 && state_.graphView == 0;
        break;
      case InitialVisibility::kWithoutGraph: visible = state_.graphView == 0; break;
      case InitialVisibility::kContinuousFlowWithGraph:
        visible = dryingMode == 0 && state_.graphView != 0;
        break;
    }
    w->setVisible(visible);
    windows_[static_cast<size_t>(spec.window)] = w;
  }
  // The button row stays above the windows.
  for (auto* b : buttons_) b->raise();
  // Must follow the loop, since ShowWindow and HideWindow silently skip a window that is not
  // created yet. It refreshes graphView from the status image and settles the graph, average
  // values, custom view and batch drying windows again.
  ApplyScreenMode();
}

// Call it once: a second call would connect the slots again and run the work twice per timeout.
void MainWindow::StartTimers() {
  connect(&timer175_, &QTimer::timeout, this, &MainWindow::Tick175);
  connect(&timer1s_, &QTimer::timeout, this, &MainWindow::Tick1s);
  connect(&timer100_, &QTimer::timeout, this, &MainWindow::Tick100);
  timer175_.start(175);
  timer1s_.start(1000);
  timer100_.start(100);
}

void MainWindow::ShowWindow(PanelWindow w) {
  auto* win = window(w);
  if (!win) return;
  // A window that is shown comes to the top of its siblings; the full-screen windows stay above
  // everything else while they are shown.
  win->show();
  win->raise();
  // Skipped for a full-screen window, which has just been raised itself; the pass would lift other
  // visible full-screen windows over it.
  if (!SpecOf(w).fullScreen) RaiseFullScreenWindows();
}

// Raises in table order, so if several are visible, the one latest in the table ends on top.
void MainWindow::RaiseFullScreenWindows() {
  for (const PanelWindowSpec& spec : PanelWindowTable()) {
    if (spec.fullScreen && window(spec.window) && window(spec.window)->isVisible()) {
      window(spec.window)->raise();
    }
  }
}

void MainWindow::HideWindow(PanelWindow w) {
  if (auto* win = window(w)) win->hide();
}

void MainWindow::Command(int id) {
  switch (id) {
    case kCommandTimers:
      HideMainScreen();
      ShowWindow(PanelWindow::kTimerSelect);
      // HideMainScreen leaves the batch drying window alone, so the commands that open a
      // full-screen window hide it themselves.
      HideWindow(PanelWindow::kBatchDrying);
      break;
    case kCommandTemps:
      HideMainScreen();
      ShowWindow(PanelWindow::kTempSelect);
      HideWindow(PanelWindow::kBatchDrying);
      break;
    case kCommandSetup:
      HideMainScreen();
      // This lasts only until the next Tick100 if a warning or a lost link persists; the warning
      // window is then shown again, but below the setup window.
      HideWindow(PanelWindow::kWarning);
      ShowWindow(PanelWindow::kSetupSelection);
      context_.shared.marks.mainScreenShown.store(0, std::memory_order_relaxed);
      HideWindow(PanelWindow::kBatchDrying);
      break;
    case kCommandView:
      ShowWindow(PanelWindow::kViewSelection);
      break;
    case kCommandMisc:
      MoistureControlButton();
      break;
    case kCommandDipswitch:
      OpenDipswitchReminder();
      break;
    case kCommandSpeedDialog:   // the meter roll speed setpoints dialog comes with its screen
    case kCommandQuickStatus:   // the auto-start status dialog comes with its screen
    default:
      break;
  }
}

}  // namespace kelvor::core
