#pragma once
// The main window of KelvorDryer: a black, captionless 640 x 480 window that paints nothing of
// its own. What the operator sees are its children: the button row and the permanent windows.
// It owns the screen switching, the commands and the three timers.

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

#include "panel/core/hold_to_repeat.h"
#include "panel/core/panel_state.h"
#include "panel/core/permanent_windows.h"

namespace kelvor::link {
class ControllerLink;
struct LinkShared;
}  // namespace kelvor::link
namespace kelvor::language {
class LanguageTexts;
}
namespace kelvor::logging {
class DataLogger;
}
namespace kelvor::platform {
class BitmapButton;
class CeWindow;
class Clock;
class ThreadWaker;
}  // namespace kelvor::platform

namespace kelvor::core {

inline constexpr char kMainWindowClass[] = "KELVOR_DRYER_MAIN_WINDOW";

struct PanelContext {
  link::LinkShared& shared;
  link::ControllerLink& link;
  language::LanguageTexts& texts;
  platform::Clock& clock;
  logging::DataLogger& logger;
};

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(PanelContext context);
  ~MainWindow() override;

  // Start-up step 4: the permanent windows in table order, then the screen mode.
  void CreatePermanentWindows();
  // Start-up step 7.
  void StartTimers();

  void ShowMainScreen();
  void HideMainScreen();
  void ApplyScreenMode();
  void ApplyButtonLayout();

  // A command to the main window: a button press or a deferred command of the message loop.
  void Command(int id);

  // The work of the three timers (the timers call these; tests may call them directly).
  void Tick175();
  void Tick1s();
  void Tick100();

  // Repaints and layout work that the link thread asked for.
  void ApplyWindowRequests();

  platform::CeWindow* window(PanelWindow w) const { return windows_[static_cast<size_t>(w)]; }
  platform::BitmapButton* button(int commandId) const;
  PanelState& state() { return state_; }
  HoldToRepeat& holdToRepeat() { return holdToRepeat_; }

 signals:
  // The operator answered the end-of-auto-start message with OK.
  void autoStartAccepted();

 public:
  PanelContext& context() { return context_; }

 protected:
  void paintEvent(QPaintEvent*) override {}

 private:
  void CreateButtons();
  void ShowWindow(PanelWindow w);
  void HideWindow(PanelWindow w);
  void RaiseFullScreenWindows();
  void MoistureControlButton();
  void OpenDipswitchReminder();
  void AnnounceAutoStartFinished();

  PanelContext context_;
  PanelState state_;
  PanelWindows windows_{};
  std::array<platform::BitmapButton*, 6> buttons_{};
  HoldToRepeat holdToRepeat_;
  QTimer timer175_, timer1s_, timer100_;
  platform::ThreadWaker* waker_ = nullptr;
};

}  // namespace kelvor::core
