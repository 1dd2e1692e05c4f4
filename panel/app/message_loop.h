#pragma once
// The deferred commands of the message loop. The link thread never opens a dialog: it sets a
// flag, and after every message the window thread's outermost loop turns the flag into a command
// to the main window. A dialog that such a command opens runs its own modal loop, during which
// no further deferred command is started.

#include <QObject>

namespace kelvor::link {
struct DeferredCommands;
}

namespace kelvor::app {

class MainWindow;

class DeferredCommandPump : public QObject {
  Q_OBJECT
 public:
  DeferredCommandPump(MainWindow& main, link::DeferredCommands& deferred);

  // Runs the deferred commands that are due; does nothing inside a nested (modal) loop.
  void RunDue();

 private:
  MainWindow& main_;
  link::DeferredCommands& deferred_;
  bool running_ = false;
};

}  // namespace kelvor::app
