#pragma once
// The panel's main screen built for a scene, as the running panel builds it but without the
// link thread and the timers: the ticks run as often as the picture asks, then the screen, one
// of its windows or one dialog is drawn into an image.

#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "panel/kit/panel_context.h"
#include "panel/kit/panel_state.h"
#include "panel/model/history/history_writer.h"
#include "panel/model/history/shutdown_history.h"
#include "panel/model/link/controller_link.h"
#include "panel/model/logging/data_logger.h"
#include "panel/model/logging/panel_settings.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "platform/widgets/message_box.h"
#include "tools/panel-shot/shot_scene.h"

namespace kelvor::platform {
class CeDialog;
}  // namespace kelvor::platform

namespace kelvor::app {
class MainWindow;
class PanelTicks;
}  // namespace kelvor::app

namespace kelvor::shot {

struct ShotOptions {
  int ticks = 1;      // 100 ms ticks before drawing: the moving parts take that many steps
  bool blink = true;  // blinking texts in their shown phase
};

class ShotPanel {
 public:
  ShotPanel(Scene& scene, const ShotOptions& options);
  ~ShotPanel();
  ShotPanel(const ShotPanel&) = delete;
  ShotPanel& operator=(const ShotPanel&) = delete;

  // The whole 640 x 480 screen.
  QImage MainScreen();
  // One permanent window by its class name ("DRYER_PIC_WINDOW"), as drawn on the screen.
  std::optional<QImage> Window(const std::string& className);
  // The message boxes the drawings asked, unanswered.
  const std::vector<platform::ShownBox>& boxesAsked() const { return boxes_.shown(); }
  // The view settings the windows read (the graph's traces and scale).
  logging::PanelSettings& settings() { return settings_; }
  // The scene's shutdown history, for a drawing of the history window with records in it.
  history::ShutdownHistory& history() { return history_; }
  // One dialog by its resource number, opened over its owner as the panel opens it; `prepare`
  // may change it after it is shown and before it is drawn, `look` sees it as it was drawn.
  std::optional<QImage> Dialog(int resource,
                               const std::function<void(const QWidget&)>& look = nullptr,
                               const std::function<void(platform::CeDialog&)>& prepare = nullptr);

  // Another 100 ms tick, then the paints it caused.
  void Tick100();
  app::MainWindow& main() { return *main_; }
  kit::PanelState& state() { return state_; }
  // Message boxes the screen opened meanwhile; nobody is there to answer them, so each took
  // its first button.
  const std::vector<platform::ShownBox>& boxes() const { return boxes_.shown(); }

 private:
  void SetBlink(bool shown);
  kit::PanelContext Context();

  Scene& scene_;
  platform::MessageBoxScript boxes_;
  link::ControllerLink link_;
  platform::FakeClock clock_;
  logging::DataLogger logger_;  // never ticked: a picture logs nothing
  kit::PanelState state_;
  // The scene's own history, for the history window to list; its writer never runs and takes
  // from a queue nothing fills: a picture records nothing.
  history::ShutdownHistory history_;
  link::ShutdownQueue noShutdowns_;
  history::HistoryWriter historyWriter_;
  // The view settings: KELVOR_SETTINGS when set (traces and scale of the graph), else defaults.
  logging::PanelSettings settings_;
  platform::RegistryKey settingsKey_{std::filesystem::path()};
  std::unique_ptr<app::MainWindow> main_;
  app::PanelTicks* ticks_ = nullptr;
};

}  // namespace kelvor::shot
