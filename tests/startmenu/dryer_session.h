/*
 * Runs a StartMenuWindow without its timer, so that a test sets the pace: it prepares files in the
 * bench and answers for the boxes, clicks or sends commands, and turns the event loop through the
 * helpers. The callbacks handed to the window work on the session's own fields, which a test may
 * therefore change after construction.
 */
#pragma once
// Dryer's windows on an UpdateBench, with program starts, the shell and the end recorded and the
// message boxes answered by script.

#include <QApplication>
#include <QListWidget>
#include <memory>

#include "platform/widgets/ce_dialog.h"
#include "platform/widgets/message_box.h"
#include "startmenu/app/install_window.h"
#include "startmenu/app/start_menu_window.h"
#include "update_bench.h"

namespace kelvor::testing {

inline QStringList ListLines(QListWidget* list) {
  QStringList lines;
  for (int i = 0; list && i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

class DryerSession {
 public:
  explicit DryerSession(bool icop = true) : bench(icop) {
    startmenu::DryerSetup setup;
    setup.fs = &bench.root.fs();
    setup.settingsFile = bench.settingsFile();
    setup.startProgram = [this](const fs::path& p) {
      started.push_back(fs::relative(p, bench.root.path()).string());
      return startSucceeds;
    };
    setup.startShell = [this](const fs::path& p) {
      shell.push_back(fs::relative(p, bench.root.path()).string());
      return true;
    };
    setup.installedPrograms = bench.root.path() / "installed";
    setup.quit = [this] { ++quit; };
    setup.freeBytes = [this](const fs::path&) { return freeBytes; };
    // Looks the hook up at the time of the copy, so a test can set it once the window exists. It
    // runs on the worker's thread.
    setup.beforeCopy = [this](const std::string& path) {
      if (beforeCopy) beforeCopy(path);
    };
    setup.runTimer = false;
    window = std::make_unique<startmenu::StartMenuWindow>(std::move(setup));
    window->Start();
  }
  ~DryerSession() {
    // The window goes first because its callbacks use fields declared after it, which would
    // otherwise be destroyed before it.
    window.reset();
    QApplication::processEvents();
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      window->Tick();
      QApplication::processEvents();
    }
  }
  void Command(int dialog, int id) {
    platform::CeDialog* d = platform::CeDialog::OpenDialog(dialog);
    // A failed assertion leaves this helper but not the calling test.
    ASSERT_NE(d, nullptr) << "dialog " << dialog << " is not open";
    d->sendCommand(id);
    QApplication::processEvents();
  }
  startmenu::InstallWindow* Install() { return window->usbUpdate().installWindow(); }
  // Lets the window thread take the worker's events until the worker has ended.
  bool WaitForWorker() {
    // No install window counts as ended. After 60 seconds the result is false; on success one more
    // turn delivers events queued by the worker's last step.
    return WaitUntil(
               [&] {
                 QApplication::processEvents();
                 return !Install() || Install()->workerFinished();
               },
               std::chrono::seconds(60)) &&
           (QApplication::processEvents(), true);
  }
  QStringList Captions() const {
    QStringList c;
    for (const auto& b : boxes.shown()) c << b.caption;
    return c;
  }

  platform::MessageBoxScript boxes;
  UpdateBench bench;
  std::unique_ptr<startmenu::StartMenuWindow> window;
  std::vector<std::string> started, shell;
  bool startSucceeds = true;
  int quit = 0;
  std::optional<uint64_t> freeBytes = uint64_t{1} << 40;
  std::function<void(const std::string&)> beforeCopy;
};

}  // namespace kelvor::testing
