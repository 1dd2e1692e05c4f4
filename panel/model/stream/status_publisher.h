#pragma once
// The publisher of the status stream: a thread of its own that serves the panel's Unix socket.
// Every second, and whenever the link takes a frame that changes the image, it sends a
// snapshot to every reader; it sends the warning in force when it changes and each shutdown
// record the history stores. A reader that connects gets the current snapshot and warning
// first. With no reader connected the thread sleeps until one connects: the link then only
// notes when its last frame came, so that the first snapshot still tells the link's silence.
//
// Nothing here ever holds up the link or the window thread: the link thread only counts a
// frame and writes an eventfd, the history writer hands over a record under a short lock, and
// the sockets are written without blocking. Each reader has a small queue; a reader that lets
// it fill up is dropped and may connect again.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/status_stream/stream_messages.h"
#include "panel/model/history/shutdown_record.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/stream/reader_queue.h"
#include "platform/clock.h"

namespace kelvor::stream {

class StatusPublisher {
 public:
  static constexpr size_t kReaderLimit = 64;
  static constexpr uint32_t kPeriodMillis = 1000;

  StatusPublisher(link::LinkShared& shared, language::LanguageTexts& texts,
                  const platform::Clock& clock);
  ~StatusPublisher();
  StatusPublisher(const StatusPublisher&) = delete;
  StatusPublisher& operator=(const StatusPublisher&) = delete;

  // Makes the socket (a stale one of an earlier run is replaced; any other file in its place is
  // left alone and refused), installs the link's waker and starts the thread. Before the link
  // starts.
  bool Start(const std::string& socketPath, std::string* error);
  // After the link and the history writer have stopped.
  void Stop();

  // The history writer's thread: a record was stored.
  void RecordStored(const history::ShutdownRecord& record);

  size_t readers() const { return readerCount_.load(std::memory_order_relaxed); }
  uint64_t dropped() const { return dropped_.load(std::memory_order_relaxed); }
  uint64_t snapshotsSent() const { return snapshots_.load(std::memory_order_relaxed); }

 private:
  struct Reader {
    int fd = -1;
    ReaderQueue queue;
  };

  static void WakeFromLink(void* self);
  void Wake();
  void ThreadMain();
  void AcceptReaders();
  void ServeReaders(const std::vector<short>& events);
  void PublishWhatChanged(bool periodDue);
  void Publish(const status_stream::Message& message);
  // False when the reader is gone or fell behind.
  bool Send(Reader& reader, const EncodedMessage& message);
  bool Flush(Reader& reader);
  void Drop(size_t index, bool fellBehind);

  link::LinkShared& shared_;
  language::LanguageTexts& texts_;
  const platform::Clock& clock_;
  std::string path_;
  int listen_ = -1;
  int wake_ = -1;
  std::thread thread_;
  std::atomic<bool> stop_{false};

  // The publisher's thread only.
  std::vector<Reader> readers_;
  std::optional<status_stream::Snapshot> lastSnapshot_;
  status_stream::Warning lastWarning_;
  int lastWarningLanguage_ = -1;

  std::mutex recordsLock_;
  std::vector<status_stream::HistoryRecord> records_;  // guarded by recordsLock_

  // Written by the link thread with each valid frame, on the clock's monotonic milliseconds.
  std::atomic<uint64_t> lastFrameMillis_{0};
  std::atomic<size_t> readerCount_{0};
  std::atomic<uint64_t> dropped_{0};
  std::atomic<uint64_t> snapshots_{0};
};

}  // namespace kelvor::stream
