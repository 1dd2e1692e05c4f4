#pragma once
// Carries out on the window thread what the link thread asked of the windows: the screen mode
// applied again and the repaints of the windows whose values changed. The link thread only sets
// bits and wakes this pump.

#include <QObject>

namespace kelvor::link {
class WindowRequests;
}
namespace kelvor::platform {
class ThreadWaker;
}

namespace kelvor::app {

class MainWindow;

class WindowRequestPump : public QObject {
  Q_OBJECT
 public:
  WindowRequestPump(MainWindow& main, link::WindowRequests& requests);
  ~WindowRequestPump() override;

  // Takes the requests that are there and carries them out.
  void Apply();

 private:
  MainWindow& main_;
  link::WindowRequests& requests_;
  platform::ThreadWaker* waker_ = nullptr;
};

}  // namespace kelvor::app
