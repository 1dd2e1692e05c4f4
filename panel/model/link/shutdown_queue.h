#pragma once
// Shutdowns that the link thread sees, on their way to the history writer. The link thread only
// appends to a fixed ring and signals the writer: it never waits on storage, so a slow or full
// disk never delays a poll. One producer (the link thread), one consumer (the writer).

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/auto_reset_event.h"
#include "platform/clock.h"

namespace kelvor::link {

struct ShutdownEvent {
  uint8_t nodeId = 0;
  uint8_t warningId = 0;
  platform::LocalTime time;  // the panel's local time when the decoder saw the shutdown
};

class ShutdownQueue {
 public:
  static constexpr size_t kCapacity = 64;

  // Link thread. False, and the event counted as lost, when the writer has fallen 64 shutdowns
  // behind.
  bool Push(const ShutdownEvent& event) {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) >= kCapacity) {
      lost_.fetch_add(1, std::memory_order_relaxed);
      return false;
    }
    ring_[tail % kCapacity] = event;
    tail_.store(tail + 1, std::memory_order_release);
    available_.Set();
    return true;
  }

  // Writer. False when nothing is queued.
  bool Pop(ShutdownEvent& event) {
    const size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    event = ring_[head % kCapacity];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

  bool Empty() const {
    return head_.load(std::memory_order_acquire) == tail_.load(std::memory_order_acquire);
  }

  // Writer: waits until something may have been queued, or Wake() was called.
  void Wait() { available_.Wait(); }
  void Wake() { available_.Set(); }

  uint32_t lost() const { return lost_.load(std::memory_order_relaxed); }

 private:
  std::array<ShutdownEvent, kCapacity> ring_{};
  std::atomic<size_t> head_{0};
  std::atomic<size_t> tail_{0};
  std::atomic<uint32_t> lost_{0};
  platform::AutoResetEvent available_;
};

}  // namespace kelvor::link
