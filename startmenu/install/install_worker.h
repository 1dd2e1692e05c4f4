#pragma once
// The install of a program package from the USB drive, on a thread of its own. It checks the
// package's signature and file list first, then copies every file to a temporary place on the
// panel, checking each copy's size and SHA-256 against the signed list, and only when all of
// them are there replaces the installed files: a package that fails, a drive pulled mid-way or
// a Cancel leave the panel's programs and languages exactly as they were.
//
// The worker reports by events (log lines, the language progress bar, the end) that the window
// thread takes whenever `wake` tells it to.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ce_path.h"
#include "startmenu/package/signing.h"

namespace kelvor::startmenu {

struct InstallRequest {
  const platform::CeFileSystem* fs = nullptr;
  std::string driveFolder;  // "\Hard Disk2" or "\USB Storage"
  std::string package;      // "CAN_DRYER_P123"
  // The key that signs packages for this dryer; without it nothing is installed and
  // keyProblem says why.
  std::optional<PublicKey> publicKey;
  std::string keyProblem;
  // Free bytes of the disk that holds a path (platform::FreeDiskBytes unless a test says).
  std::function<std::optional<uint64_t>(const std::filesystem::path&)> freeBytes;
  // Called on the worker thread before each file is copied from the drive, with its path in the
  // package (tests pull the drive there, benchmarks count).
  std::function<void(const std::string&)> beforeCopy;
  // Called on the worker thread before each rename of the commit, with the place it renames
  // into; a text returned fails that rename with it (tests inject failures there).
  std::function<std::optional<std::string>(const std::filesystem::path&)> beforeCommitStep;
};

enum class InstallOutcome { kRunning, kComplete, kFailed, kCancelled };

struct InstallEvent {
  enum class Kind { kLog, kShowProgress, kProgressRange, kProgressStep, kFinished };
  Kind kind;
  std::string text;  // kLog: the line; kFinished: why it failed
  int value = 0;     // kProgressRange: the range's top
  InstallOutcome outcome = InstallOutcome::kRunning;
};

class InstallWorker {
 public:
  // `wake` is called from the worker thread after events were added.
  InstallWorker(InstallRequest request, std::function<void()> wake);
  ~InstallWorker();  // asks to stop and waits for the thread
  InstallWorker(const InstallWorker&) = delete;
  InstallWorker& operator=(const InstallWorker&) = delete;

  void Start();
  // Stops the worker before its next file; what it has copied so far is removed.
  void Cancel() { cancel_ = true; }
  bool finished() const { return finished_.load(std::memory_order_acquire); }
  std::vector<InstallEvent> TakeEvents();

 private:
  class Run;
  void Post(InstallEvent event);

  InstallRequest request_;
  std::function<void()> wake_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> finished_{false};
  std::mutex mutex_;
  std::vector<InstallEvent> events_;
  std::thread thread_;
};

}  // namespace kelvor::startmenu
