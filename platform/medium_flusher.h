#pragma once
// Carries written data to the medium off the calling thread. A data log record is written on
// the window thread into the file system's cache in microseconds; the flush to the flash, which
// takes milliseconds, runs here right behind it, so that the window's ticks never wait on the
// disk and a power cut still loses at most the record being written. Requests for a file that
// is already waiting are merged: one flush covers every write before it.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace kelvor::platform {

class MediumFlusher {
 public:
  // The flusher of this process, started on first use and stopped (after its last flush) at
  // exit.
  static MediumFlusher& Instance();

  MediumFlusher();
  ~MediumFlusher();
  MediumFlusher(const MediumFlusher&) = delete;
  MediumFlusher& operator=(const MediumFlusher&) = delete;

  // Flushes the file's data; withFolder also flushes the folder that holds it (a new file).
  void Flush(const std::filesystem::path& file, bool withFolder);

  // Returns when every flush asked for before the call has been done.
  void WaitIdle();

 private:
  struct Request {
    std::filesystem::path file;
    bool withFolder;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Request> queue_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace kelvor::platform
