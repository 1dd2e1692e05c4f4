/*
 * Builds the panel's windows over a decoded scene and grabs them as images. The constructor loads
 * the settings, creates the windows, shows the main screen, fixes the blink phase and runs the
 * requested ticks, so a drawing call finds a finished screen. Windows, ticks and dialogs work on
 * the same members through Context(), so a change to the state or settings between two drawings is
 * there for the next one. Pending Qt events are processed after ticks and after a dialog opens,
 * since paints are queued.
 */
#include "tools/panel-shot/shot_panel.h"

#include <QCoreApplication>
#include <cstdlib>

#include "panel/app/dialog_registry.h"
#include "panel/app/main_window.h"
#include "panel/app/panel_ticks.h"
#include "panel/main_screen/status_window.h"
#include "panel/main_screen/warning_window.h"
#include "panel/model/link/dialog_ids.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::shot {

ShotPanel::ShotPanel(Scene& scene, const ShotOptions& options)
    : scene_(scene),
      link_(scene.shared),
      clock_({2026, 12, 18, 10, 0, 0}),
      logger_(scene.fs),
      history_(scene.fs, clock_),
      historyWriter_(noShutdowns_, history_, scene.texts, clock_) {
  // Settings are read before the windows are built. With the variable unset or empty, the defaults
  // stay.
  if (const char* file = std::getenv("KELVOR_SETTINGS"); file && *file) {
    settingsKey_ = platform::RegistryKey(file);
    logging::LoadPanelSettings(settingsKey_, settings_);
  }
  const kit::PanelContext context = Context();
  main_ = std::make_unique<app::MainWindow>(context);
  main_->CreatePermanentWindows();
  ticks_ = new app::PanelTicks(*main_, context);
  // As when the operator comes back to the main screen: screen mode and button row follow the
  // status image.
  main_->ShowMainScreen();
  main_->show();
  SetBlink(options.blink);
  for (int i = 0; i < options.ticks; ++i) Tick100();
  QCoreApplication::processEvents();
}

// Defined here because the header only declares MainWindow, and unique_ptr needs the complete type
// to delete it.
ShotPanel::~ShotPanel() = default;

kit::PanelContext ShotPanel::Context() {
  // The values are matched by position, so their order must follow PanelContext.
  return {scene_.shared, link_,    scene_.texts,   clock_,    logger_,      state_,
          scene_.fs,     history_, historyWriter_, settings_, settingsKey_, &app::FindDialog};
}

void ShotPanel::SetBlink(bool shown) {
  // The blink counter stands where the 175 ms tick sets or clears the phase.
  state_.blink.counter = shown ? 3 : 0;
  state_.blink.phase = shown ? 1 : 0;
  main_->windowAs<main_screen::StatusWindow>(kit::PanelWindow::kRightStatusBar)->Refresh();
}

void ShotPanel::Tick100() {
  ticks_->Tick100();
  QCoreApplication::processEvents();
}

QImage ShotPanel::MainScreen() {
  return main_->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::optional<QImage> ShotPanel::Window(const std::string& className) {
  const app::PanelWindowSpec* spec = app::SpecOfClass(className.c_str());
  if (!spec) return std::nullopt;
  return main_->window(spec->window)->Snapshot();
}

std::optional<QImage> ShotPanel::Dialog(int resource,
                                        const std::function<void(const QWidget&)>& look,
                                        const std::function<void(platform::CeDialog&)>& prepare) {
  const kit::DialogEntry* entry = app::FindDialog(resource);
  if (!entry) return std::nullopt;
  // An entry without an owner opens over the main window. The casts give both branches one type.
  QWidget* owner = entry->owner ? static_cast<QWidget*>(main_->window(*entry->owner))
                                : static_cast<QWidget*>(main_.get());
  kit::PanelContext context = Context();
  // The warning help drawn alone shows the help of the warning the dryer reports.
  if (resource == link::DialogId::kWarningHelp) main_screen::RequestHelpForLiveWarning(context);
  std::unique_ptr<platform::CeDialog> dialog = entry->make(owner, context);
  if (!dialog) return std::nullopt;
  dialog->show();
  QCoreApplication::processEvents();
  // `prepare` may change the dialog, so events run again before the grab. `look` comes after the
  // grab but before hide(), while the widgets still stand as drawn.
  if (prepare) {
    prepare(*dialog);
    QCoreApplication::processEvents();
  }
  QImage image = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (look) look(*dialog);
  dialog->hide();
  return image;
}

}  // namespace kelvor::shot
