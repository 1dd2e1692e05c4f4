#pragma once
// What the page shows live: the newest snapshot and warning from the panel's status stream, the
// shutdowns stored since, and whether the stream is there at all. The stream reader's thread
// writes; the request threads read and wait for the next change.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "common/status_stream/stream_messages.h"

namespace kelvor::web {

class LiveStatus {
 public:
  struct View {
    bool streamConnected = false;
    std::optional<status_stream::Snapshot> snapshot;
    status_stream::Warning warning;
    uint64_t version = 0;         // raised by every message and connection change
    uint64_t historyVersion = 0;  // raised by every stored shutdown
  };

  void OnMessage(const status_stream::Message& message);
  void OnConnection(bool connected);

  View Current() const;
  // Waits until the version passes `seen` or the time is up; the view then.
  View WaitForChange(uint64_t seen, std::chrono::milliseconds limit) const;
  // Wakes every waiter (the server stops).
  void WakeAll();

 private:
  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  View view_;
};

}  // namespace kelvor::web
