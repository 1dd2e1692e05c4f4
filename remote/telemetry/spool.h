#pragma once
// The store-and-forward spool: samples and alarms on their way to the broker, in the order they
// were taken, in one SQLite file. A record is committed before it is offered for sending and
// removed only once the broker has acknowledged it, so that a kill or a power cut loses at most
// the sample being taken. The spool is bounded: when full, the oldest samples make room; alarms
// are kept.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kelvor::telemetry {

enum class SpoolKind : int { kSample = 0, kAlarm = 1 };

struct SpoolRecord {
  int64_t id = 0;  // ascending in the order of taking
  SpoolKind kind = SpoolKind::kSample;
  uint64_t takenMs = 0;
  std::string payload;  // the encoded Sparkplug payload, without sequence number
};

struct SpoolLimits {
  // 30 days of one-minute samples with a day to spare.
  int64_t samples = 31 * 24 * 60;
  // Alarms are never pushed out by samples; this only keeps a dryer stuck in a flapping alarm
  // from filling the disk.
  int64_t alarms = 100000;
};

class Spool {
 public:
  // Opens or creates the spool; nullopt with `error` when the file cannot be used.
  static std::optional<Spool> Open(const std::string& path, SpoolLimits limits, std::string& error);
  Spool(Spool&&) noexcept;
  Spool& operator=(Spool&&) noexcept;
  ~Spool();

  // Returns the new record's id, 0 when the write failed.
  int64_t Append(SpoolKind kind, uint64_t takenMs, const std::string& payload);
  // Up to `count` records after `afterId`, oldest first.
  std::vector<SpoolRecord> After(int64_t afterId, size_t count);
  void Remove(int64_t id);
  int64_t Count(SpoolKind kind);

  // A counter kept with the spool (the sample number, the birth/death sequence), so that it
  // runs on across restarts. Next() returns the value after the stored one and stores it.
  uint64_t Next(const std::string& counter);

  // Groups the writes between them into one commit (a sample and its number).
  bool Begin();
  bool Commit();

 private:
  Spool(sqlite3* db, SpoolLimits limits);
  bool Exec(const char* sql);
  void Trim(SpoolKind kind);

  sqlite3* db_ = nullptr;
  SpoolLimits limits_;
};

}  // namespace kelvor::telemetry
