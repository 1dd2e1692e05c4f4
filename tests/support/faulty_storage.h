#pragma once
// A storage that misbehaves on request, under SQLite: the system's own file layer with faults
// put in front of it. A database opened through the layer named kFaultyStorage sees a full
// disk, a read-only medium, slow flushes, or flushes that wait at a gate the test opens.
//
//   FaultyStorage& storage = FaultyStorage::Instance();
//   storage.Reset();
//   storage.writeBudget = 0;  // every write from now on finds the disk full

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>

namespace kelvor::testing {

inline constexpr const char* kFaultyStorage = "kelvor-faulty-storage";

class FaultyStorage {
 public:
  static FaultyStorage& Instance() {
    static FaultyStorage* storage = new FaultyStorage;
    return *storage;
  }

  void Reset() {
    writeBudget = -1;
    readOnly = false;
    syncDelayMicros = 0;
    OpenGate();
    syncs = 0;
  }

  // Bytes that may still be written before the disk is full; -1 for no limit.
  std::atomic<int64_t> writeBudget{-1};
  // Files open for reading only, none can be created or removed.
  std::atomic<bool> readOnly{false};
  // Each flush takes this long.
  std::atomic<uint32_t> syncDelayMicros{0};
  std::atomic<uint64_t> syncs{0};

  // While closed, a flush waits (the storage hangs) until the gate opens.
  void CloseGate() {
    std::lock_guard lock(gateMutex_);
    gateClosed_ = true;
  }
  void OpenGate() {
    {
      std::lock_guard lock(gateMutex_);
      gateClosed_ = false;
    }
    gateCv_.notify_all();
  }
  // Flushes now waiting at the closed gate.
  int waitingAtGate() const { return waitingAtGate_.load(); }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;  // lies right behind this struct
  };

  FaultyStorage() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.iVersion = 1;
    vfs_.zName = kFaultyStorage;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pNext = nullptr;
    vfs_.xOpen = &Open;
    vfs_.xDelete = &Delete;
    methods_.iVersion = 1;
    methods_.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    methods_.xRead = [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
      return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
    };
    methods_.xWrite = &Write;
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      if (Instance().readOnly) return SQLITE_READONLY;
      return Real(f)->pMethods->xTruncate(Real(f), size);
    };
    methods_.xSync = &Sync;
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return Real(f)->pMethods->xFileSize(Real(f), size);
    };
    methods_.xLock = [](sqlite3_file* f, int level) {
      return Real(f)->pMethods->xLock(Real(f), level);
    };
    methods_.xUnlock = [](sqlite3_file* f, int level) {
      return Real(f)->pMethods->xUnlock(Real(f), level);
    };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    sqlite3_vfs_register(&vfs_, 0);
  }

  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                  int* outFlags) {
    FaultyStorage& s = Instance();
    File* f = reinterpret_cast<File*>(file);
    std::memset(f, 0, sizeof(File));
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    if (s.readOnly && (flags & SQLITE_OPEN_READWRITE)) {
      // As a medium mounted read-only: the database opens for reading, nothing else opens.
      if (!(flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = s.real_->xOpen(s.real_, name, f->real, flags, outFlags);
    // The base's methods are set only when the real file opened: SQLite closes nothing else.
    if (rc == SQLITE_OK) f->base.pMethods = &s.methods_;
    return rc;
  }

  static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    FaultyStorage& s = Instance();
    if (s.readOnly) return SQLITE_IOERR_DELETE;
    return s.real_->xDelete(s.real_, name, syncDir);
  }

  static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    FaultyStorage& s = Instance();
    if (s.readOnly) return SQLITE_READONLY;
    int64_t budget = s.writeBudget.load();
    while (budget >= 0) {
      if (budget < amount) return SQLITE_FULL;
      if (s.writeBudget.compare_exchange_weak(budget, budget - amount)) break;
    }
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
  }

  static int Sync(sqlite3_file* f, int flags) {
    FaultyStorage& s = Instance();
    {
      std::unique_lock lock(s.gateMutex_);
      if (s.gateClosed_) {
        ++s.waitingAtGate_;
        s.gateCv_.wait(lock, [&] { return !s.gateClosed_; });
        --s.waitingAtGate_;
      }
    }
    if (const uint32_t delay = s.syncDelayMicros.load()) {
      std::this_thread::sleep_for(std::chrono::microseconds(delay));
    }
    ++s.syncs;
    return Real(f)->pMethods->xSync(Real(f), flags);
  }

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  std::mutex gateMutex_;
  std::condition_variable gateCv_;
  bool gateClosed_ = false;
  std::atomic<int> waitingAtGate_{0};
};

}  // namespace kelvor::testing
