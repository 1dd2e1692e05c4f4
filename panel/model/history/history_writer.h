#pragma once
// The history writer: a thread of its own that takes the shutdowns the link thread queues and
// stores them, each with the warning text of the current language and the name of its board.
// The link thread only appends to the queue, so a slow, full or read-only storage never delays
// a poll. A record the storage refused is kept and tried again with the next one; stopping the
// writer stores everything still waiting before it returns.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "panel/model/history/shutdown_history.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/shutdown_queue.h"

namespace kelvor::history {

class HistoryWriter {
 public:
  // Records waiting for a storage that refuses them; beyond this the oldest are given up.
  static constexpr size_t kWaitingLimit = 1024;

  HistoryWriter(link::ShutdownQueue& queue, ShutdownHistory& history,
                language::LanguageTexts& texts, const platform::Clock& clock);
  ~HistoryWriter() { Stop(); }
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  // Starts the thread; its first work is InitShutdownHistory (header and schema), off the
  // window thread.
  void Start();
  // Window thread, once the panel is up: the writer checks the whole history file next, before
  // it stores anything more, so that its cost, which grows with the records, is not part of
  // the start.
  void CheckHistoryWhole();
  // Stores what is queued and waiting, then ends the thread. The link thread has stopped before,
  // so that nothing it queued is left behind.
  void Stop();

  // Called on the writer's thread with each record once it is stored. Installed before Start.
  using StoredObserver = std::function<void(const ShutdownRecord&)>;
  void SetStoredObserver(StoredObserver observer) { onStored_ = std::move(observer); }

  // Window thread: the operator accepted the settings at the end of auto-start. Stamped now,
  // stored by the writer like a shutdown.
  void RecordAutoStartAccepted();

  uint64_t stored() const { return stored_.load(std::memory_order_relaxed); }
  // Writes the storage refused (each attempt counts once).
  uint64_t refused() const { return refused_.load(std::memory_order_relaxed); }
  // Records given up: queued beyond the queue's room, or waiting beyond kWaitingLimit.
  uint64_t lost() const { return lost_.load(std::memory_order_relaxed) + queue_.lost(); }
  size_t waiting() const { return waitingCount_.load(std::memory_order_relaxed); }

 private:
  void ThreadMain();
  void StoreWhatIsWaiting();

  link::ShutdownQueue& queue_;
  ShutdownHistory& history_;
  language::LanguageTexts& texts_;
  const platform::Clock& clock_;
  std::thread thread_;
  StoredObserver onStored_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> checkWholeAsked_{false};
  std::mutex autoStartLock_;
  std::vector<ShutdownRecord> autoStartAccepted_;  // guarded by autoStartLock_
  std::vector<ShutdownRecord> waiting_;            // the writer's thread only
  std::atomic<uint64_t> stored_{0};
  std::atomic<uint64_t> refused_{0};
  std::atomic<uint64_t> lost_{0};
  std::atomic<size_t> waitingCount_{0};
};

// The record of a queued shutdown: its warning text in the current language, its board's name.
ShutdownRecord MakeShutdownRecord(const link::ShutdownEvent& event, language::LanguageTexts& texts);

}  // namespace kelvor::history
