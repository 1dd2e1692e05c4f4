#include "remote/web/live_status.h"

namespace kelvor::web {

void LiveStatus::OnMessage(const status_stream::Message& message) {
  {
    std::lock_guard l(lock_);
    if (const auto* s = std::get_if<status_stream::Snapshot>(&message)) {
      view_.snapshot = *s;
    } else if (const auto* w = std::get_if<status_stream::Warning>(&message)) {
      view_.warning = *w;
    } else {
      ++view_.historyVersion;
    }
    ++view_.version;
  }
  changed_.notify_all();
}

void LiveStatus::OnConnection(bool connected) {
  {
    std::lock_guard l(lock_);
    view_.streamConnected = connected;
    ++view_.version;
  }
  changed_.notify_all();
}

LiveStatus::View LiveStatus::Current() const {
  std::lock_guard l(lock_);
  return view_;
}

LiveStatus::View LiveStatus::WaitForChange(uint64_t seen, std::chrono::milliseconds limit) const {
  std::unique_lock l(lock_);
  changed_.wait_for(l, limit, [&] { return view_.version != seen; });
  return view_;
}

void LiveStatus::WakeAll() {
  {
    std::lock_guard l(lock_);
    ++view_.version;
  }
  changed_.notify_all();
}

}  // namespace kelvor::web
