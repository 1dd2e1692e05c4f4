#pragma once
// An auto-reset event: Set wakes one waiter, and the event is cleared as the waiter takes it.
// A Set with no waiter is kept until the next Wait.

#include <condition_variable>
#include <mutex>

namespace kelvor::platform {

class AutoResetEvent {
 public:
  void Set() {
    {
      std::lock_guard lock(mutex_);
      signalled_ = true;
    }
    cv_.notify_one();
  }

  // Waits without limit until the event is signalled, and clears it.
  void Wait() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return signalled_; });
    signalled_ = false;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool signalled_ = false;
};

}  // namespace kelvor::platform
