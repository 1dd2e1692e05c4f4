/*
 * Moves shutdown events from the link queue into the stored history on a thread of its own. Each
 * pass drains the queue and the auto-start records into waiting_, trims it to the limit and hands
 * the batch to the history, which stores or refuses it as a whole. Stopping, the whole-file check
 * and auto-start records reach the thread through shared state that is set first, followed by a
 * wake of the queue.
 */
#include "panel/model/history/history_writer.h"

#include <cstdio>
#include <iterator>

namespace kelvor::history {

ShutdownRecord MakeShutdownRecord(const link::ShutdownEvent& event,
                                  language::LanguageTexts& texts) {
  char16_t warning[kShutdownTextLimit + 1] = {};
  texts.GetWarningText(event.nodeId, event.warningId, warning);
  return {ShutdownText(event.nodeId, event.warningId, warning),
          std::u16string(ShutdownNodeName(event.nodeId)), event.time};
}

HistoryWriter::HistoryWriter(link::ShutdownQueue& queue, ShutdownHistory& history,
                             language::LanguageTexts& texts, const platform::Clock& clock)
    : queue_(queue), history_(history), texts_(texts), clock_(clock) {}

void HistoryWriter::Start() {
  // A second Start does nothing while the thread is joinable; assigning over a joinable
  // std::thread would end the program.
  if (thread_.joinable()) return;
  stop_.store(false, std::memory_order_relaxed);
  thread_ = std::thread([this] { ThreadMain(); });
}

void HistoryWriter::Stop() {
  if (!thread_.joinable()) {
    // Never started: what was queued is stored here.
    StoreWhatIsWaiting();
    return;
  }
  // Set before the wake, so that the thread leaving Wait finds the flag; join then lasts until the
  // final pass is done.
  stop_.store(true, std::memory_order_release);
  queue_.Wake();
  thread_.join();
}

void HistoryWriter::CheckHistoryWhole() {
  checkWholeAsked_.store(true, std::memory_order_release);
  queue_.Wake();
}

void HistoryWriter::RecordAutoStartAccepted() {
  {
    std::lock_guard lock(autoStartLock_);
    autoStartAccepted_.push_back(AutoStartAcceptedRecord(clock_.Now()));
  }
  queue_.Wake();
}

void HistoryWriter::ThreadMain() {
  history_.InitShutdownHistory();
  for (;;) {
    queue_.Wait();
    // Read before storing: a stop asked for meanwhile finds this pass done and ends at the next.
    const bool stopping = stop_.load(std::memory_order_acquire);
    if (checkWholeAsked_.exchange(false, std::memory_order_acq_rel)) {
      history_.CheckShutdownHistoryWhole();
    }
    StoreWhatIsWaiting();
    if (stopping) break;
  }
  if (!waiting_.empty()) {
    std::fprintf(stderr, "KelvorDryer: %zu shutdown records could not be stored before the stop\n",
                 waiting_.size());
    lost_.fetch_add(waiting_.size(), std::memory_order_relaxed);
    waiting_.clear();
    waitingCount_.store(0, std::memory_order_relaxed);
  }
}

void HistoryWriter::StoreWhatIsWaiting() {
  link::ShutdownEvent event;
  while (queue_.Pop(event)) waiting_.push_back(MakeShutdownRecord(event, texts_));
  {
    std::lock_guard lock(autoStartLock_);
    std::move(autoStartAccepted_.begin(), autoStartAccepted_.end(), std::back_inserter(waiting_));
    autoStartAccepted_.clear();
  }
  // With 1030 records waiting, the first 6 are dropped and counted as lost.
  if (waiting_.size() > kWaitingLimit) {
    const size_t excess = waiting_.size() - kWaitingLimit;
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(excess));
    lost_.fetch_add(excess, std::memory_order_relaxed);
  }
  if (!waiting_.empty()) {
    if (history_.RecordShutdowns(waiting_).ok()) {
      stored_.fetch_add(waiting_.size(), std::memory_order_relaxed);
      if (onStored_) {
        for (const ShutdownRecord& record : waiting_) onStored_(record);
      }
      waiting_.clear();
    } else {
      // waiting_ stays as it is: the refused batch was rolled back whole, so the next pass can
      // offer it again without storing duplicates.
      refused_.fetch_add(1, std::memory_order_relaxed);
    }
  }
  waitingCount_.store(waiting_.size(), std::memory_order_relaxed);
}

}  // namespace kelvor::history
