#include "startmenu/app/install_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "platform/widgets/message_box.h"
#include "platform/widgets/thread_waker.h"
#include "startmenu/app/dialog_templates.h"

namespace kelvor::startmenu {

InstallWindow::InstallWindow(QWidget* owner, InstallRequest request)
    : CeDialog(InstallTemplate(), owner), waker_(new platform::ThreadWaker(this)) {
  worker_ =
      std::make_unique<InstallWorker>(std::move(request), [waker = waker_] { waker->Wake(); });
  connect(waker_, &platform::ThreadWaker::woken, this, &InstallWindow::TakeEvents);
  control(kInstallProgressLabel)->hide();
  progress()->hide();
  progress()->setTextVisible(false);
  progress()->setRange(0, 1);
  progress()->setValue(0);
}

// The worker is stopped and joined before the waker it calls goes.
InstallWindow::~InstallWindow() {
  worker_.reset();
}

QListWidget* InstallWindow::log() const {
  return qobject_cast<QListWidget*>(control(kInstallLog));
}
QProgressBar* InstallWindow::progress() const {
  return qobject_cast<QProgressBar*>(control(kInstallProgress));
}

void InstallWindow::Start() {
  centreOverOwner(10, 0);
  open();
  worker_->Start();
}

void InstallWindow::TakeEvents() {
  for (const InstallEvent& e : worker_->TakeEvents()) {
    switch (e.kind) {
      case InstallEvent::Kind::kLog:
        log()->addItem(QString::fromStdString(e.text));
        log()->scrollToBottom();
        break;
      case InstallEvent::Kind::kShowProgress:
        control(kInstallProgressLabel)->show();
        progress()->show();
        break;
      case InstallEvent::Kind::kProgressRange:
        // A folder without files is done at once.
        progress()->setRange(0, std::max(1, e.value));
        progress()->setValue(e.value > 0 ? 0 : 1);
        break;
      case InstallEvent::Kind::kProgressStep:
        progress()->setValue(std::min(progress()->maximum(), progress()->value() + 1));
        break;
      case InstallEvent::Kind::kFinished:
        Finish(e);
        break;
    }
  }
}

void InstallWindow::Finish(const InstallEvent& end) {
  // Set before close(), since closeEvent refuses while the outcome is still kRunning.
  outcome_ = end.outcome;
  auto* button = qobject_cast<QPushButton*>(control(kInstallCancel));
  // A cancel request may have disabled the button, which from now on closes the window.
  button->setEnabled(true);
  if (outcome_ == InstallOutcome::kCancelled) {
    close();
    return;
  }
  button->setText("OK");
  // The reason is copied into the lambda, which runs after this event has been handled; with the
  // window as context, the box is dropped if the window is destroyed first.
  if (outcome_ == InstallOutcome::kFailed) {
    // Asked after this event, so that the window shows the whole log behind the box.
    QTimer::singleShot(0, this, [this, reason = QString::fromStdString(end.text)] {
      platform::ShowMessageBox(this, reason, " PROGRAM TRANSFER FAILED", platform::BoxButtons::kOk,
                               platform::BoxIcon::kError);
    });
  }
}

void InstallWindow::onCommand(int id) {
  CeDialog::onCommand(id);
  if (id != kInstallCancel) return;
  if (workerFinished()) {
    close();
    return;
  }
  // A cancel is passed on once; the window then stays open until kFinished arrives.
  if (cancelAsked_) return;
  cancelAsked_ = true;
  worker_->Cancel();
  control(kInstallCancel)->setEnabled(false);
}

void InstallWindow::closeEvent(QCloseEvent* event) {
  // Nothing closes the window while the worker still writes to it.
  if (!workerFinished()) {
    event->ignore();
    return;
  }
  CeDialog::closeEvent(event);
  // Reached only after the worker's end, so receivers never get kRunning.
  emit ended(outcome_);
}

void InstallWindow::keyPressEvent(QKeyEvent* event) {
  // Escape would reject the dialog behind the worker's back: it asks as Cancel does.
  if (event->key() == Qt::Key_Escape) {
    onCommand(kInstallCancel);
    return;
  }
  CeDialog::keyPressEvent(event);
}

}  // namespace kelvor::startmenu
