/*
 * Flushes files to the disk on one worker thread. Flush queues or merges a request and wakes Run,
 * which takes requests in order and does the disk work unlocked; queue_, busy_ and stop_ are
 * shared under mutex_.
 */
#include "platform/medium_flusher.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/posix_io.h"

namespace kelvor::platform {

MediumFlusher& MediumFlusher::Instance() {
  static MediumFlusher flusher;
  return flusher;
}

MediumFlusher::MediumFlusher() : thread_([this] { Run(); }) {}

MediumFlusher::~MediumFlusher() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void MediumFlusher::Flush(const std::filesystem::path& file, bool withFolder) {
  {
    std::lock_guard lock(mutex_);
    bool merged = false;
    for (Request& r : queue_) {
      // A request already taken by Run is no longer in the queue, so a later write gets a flush of
      // its own.
      if (r.file == file) {
        r.withFolder = r.withFolder || withFolder;
        merged = true;
        break;
      }
    }
    if (!merged) queue_.push_back({file, withFolder});
  }
  wake_.notify_one();
}

void MediumFlusher::WaitIdle() {
  std::unique_lock lock(mutex_);
  // busy_ covers the request that has left the queue but is still being flushed.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void MediumFlusher::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping, and nothing left to flush
    const Request request = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    // A file deleted meanwhile (the log rotated) needs no flush.
    UniqueFd fd(::open(request.file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.valid()) ::fdatasync(fd.get());
    if (request.withFolder) SyncFolderOf(request.file);
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace kelvor::platform
