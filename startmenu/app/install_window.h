#pragma once
// The install window (dialog 121): "Copying files to Dryer...", the worker's log, the language
// progress bar with its label (hidden until the languages are installed) and "Cancel". It starts
// the worker as it opens, so that no line is lost, and stays open until the worker has ended:
// "Cancel" stops the worker before its next file and the window closes when it has; after an
// install that ended the button reads "OK" and closes the window.

#include <memory>

#include "platform/widgets/ce_dialog.h"
#include "startmenu/install/install_worker.h"

class QListWidget;
class QProgressBar;

namespace kelvor::platform {
class ThreadWaker;
}

namespace kelvor::startmenu {

class InstallWindow : public platform::CeDialog {
  Q_OBJECT
 public:
  InstallWindow(QWidget* owner, InstallRequest request);
  ~InstallWindow() override;

  // Places the window, opens it and starts the worker.
  void Start();
  bool workerFinished() const { return outcome_ != InstallOutcome::kRunning; }
  InstallOutcome outcome() const { return outcome_; }
  QListWidget* log() const;
  QProgressBar* progress() const;

 signals:
  // The window closed after the worker ended.
  void ended(InstallOutcome outcome);

 protected:
  void onCommand(int id) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TakeEvents();
  void Finish(const InstallEvent& end);

  std::unique_ptr<InstallWorker> worker_;
  platform::ThreadWaker* waker_;
  InstallOutcome outcome_ = InstallOutcome::kRunning;
  bool cancelAsked_ = false;
};

}  // namespace kelvor::startmenu
