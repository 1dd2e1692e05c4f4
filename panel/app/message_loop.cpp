/*
 * Turns the link thread's request flags into main window commands whenever the window thread's
 * event dispatcher is about to wait.
 */
#include "panel/app/message_loop.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include "panel/app/command_ids.h"
#include "panel/app/main_window.h"
#include "panel/model/link/link_shared.h"

namespace kelvor::app {

DeferredCommandPump::DeferredCommandPump(MainWindow& main, link::DeferredCommands& deferred)
    : QObject(&main), main_(main), deferred_(deferred) {
  // "After every message": the dispatcher is about to wait, so the messages that were there
  // have been handled.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &DeferredCommandPump::RunDue);
}

void DeferredCommandPump::RunDue() {
  // Level 1 is the outermost exec(); a modal dialog's loop makes it 2, and requests then wait
  // until it closes.
  if (running_ || QThread::currentThread()->loopLevel() > 1) return;
  running_ = true;
  link::DeferredCommands& d = deferred_;
  if (d.speedDialogRequest.load(std::memory_order_acquire)) {
    // Lowered before the command runs, so a request raised while its dialog is open is kept for a
    // later pass.
    d.speedDialogRequest.store(0, std::memory_order_relaxed);
    main_.Command(kCommandSpeedDialog);
  }
  if (d.dipswitchReminderRequest.load(std::memory_order_acquire) &&
      !d.dipswitchReminderDismissed.load(std::memory_order_relaxed)) {
    d.dipswitchReminderRequest.store(0, std::memory_order_relaxed);
    main_.Command(kCommandDipswitch);
  }
  running_ = false;
}

}  // namespace kelvor::app
