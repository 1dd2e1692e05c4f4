/*
 * Keeps samples, alarms and named counters in a SQLite file until they are sent. Append adds a
 * record and trims its kind to the limit, After reads on from a given id, and Remove deletes a
 * single record. The ids tie these together: they ascend, so they serve both as the sending order
 * and as the reader's position. Begin and Commit put several calls into one transaction; outside
 * them each write commits by itself.
 */
#include "remote/telemetry/spool.h"

#include <sqlite3.h>

#include <utility>

namespace kelvor::telemetry {
namespace {

// AUTOINCREMENT keeps a removed id from being used again. Without it, deleting the newest row
// could give its id to the next record, and a reader already past that id would skip it. The index
// serves the lookups by kind in Trim and Count.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS spool (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  kind INTEGER NOT NULL,
  taken_ms INTEGER NOT NULL,
  payload BLOB NOT NULL);
CREATE INDEX IF NOT EXISTS spool_kind ON spool (kind, id);
CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
)sql";

// Prepared once per call; the spool is written about once a second, so keeping statements
// around buys nothing worth their lifetime rules.
class Statement {
 public:
  // A failed prepare leaves stmt_ null, which the bool operator reports; callers test it before
  // binding.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

std::optional<Spool> Spool::Open(const std::string& path, SpoolLimits limits, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    error = "cannot open the spool " + path + ": " + (db ? sqlite3_errmsg(db) : "no memory");
    // The message is taken first, as it belongs to the handle being closed.
    sqlite3_close(db);
    return std::nullopt;
  }
  sqlite3_busy_timeout(db, 5000);
  // The Spool owns the handle from here, so the early return below closes it too.
  Spool spool(db, limits);
  // WAL with FULL sync: a committed record survives a power cut, and a write costs one fsync.
  if (!spool.Exec("PRAGMA journal_mode=WAL") || !spool.Exec("PRAGMA synchronous=FULL") ||
      !spool.Exec(kSchema)) {
    error = "cannot prepare the spool " + path + ": " + sqlite3_errmsg(db);
    return std::nullopt;
  }
  return spool;
}

Spool::Spool(sqlite3* db, SpoolLimits limits) : db_(db), limits_(limits) {}
// The source is left with a null handle, which its destructor can close without effect.
Spool::Spool(Spool&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), limits_(other.limits_) {}
Spool& Spool::operator=(Spool&& other) noexcept {
  // The old handle passes to `other` and is closed when that is destroyed.
  std::swap(db_, other.db_);
  limits_ = other.limits_;
  return *this;
}
Spool::~Spool() {
  sqlite3_close(db_);
}

bool Spool::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Spool::Begin() {
  // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not at
  // the first write inside the transaction.
  return Exec("BEGIN IMMEDIATE");
}
bool Spool::Commit() {
  return Exec("COMMIT");
}

int64_t Spool::Append(SpoolKind kind, uint64_t takenMs, const std::string& payload) {
  Statement insert(db_, "INSERT INTO spool (kind, taken_ms, payload) VALUES (?, ?, ?)");
  // Ids start at 1, so 0 is free to mean failure.
  if (!insert) return 0;
  sqlite3_bind_int(insert.get(), 1, static_cast<int>(kind));
  sqlite3_bind_int64(insert.get(), 2, static_cast<sqlite3_int64>(takenMs));
  sqlite3_bind_blob(insert.get(), 3, payload.data(), static_cast<int>(payload.size()),
                    SQLITE_TRANSIENT);
  if (sqlite3_step(insert.get()) != SQLITE_DONE) return 0;
  const int64_t id = sqlite3_last_insert_rowid(db_);
  Trim(kind);
  return id;
}

void Spool::Trim(SpoolKind kind) {
  const int64_t limit = kind == SpoolKind::kSample ? limits_.samples : limits_.alarms;
  // The subquery finds the newest row beyond the limit. With a limit of 3 and ids 1 to 5 of one
  // kind, it skips 5, 4 and 3, finds 2, and rows 1 and 2 go. Up to the limit it finds nothing, the
  // comparison is with NULL, and no row is deleted.
  Statement trim(db_,
                 "DELETE FROM spool WHERE kind = ?1 AND id <= (SELECT id FROM spool WHERE kind = "
                 "?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)");
  if (!trim) return;
  sqlite3_bind_int(trim.get(), 1, static_cast<int>(kind));
  sqlite3_bind_int64(trim.get(), 2, limit);
  sqlite3_step(trim.get());
}

std::vector<SpoolRecord> Spool::After(int64_t afterId, size_t count) {
  std::vector<SpoolRecord> records;
  // `afterId` itself is left out, so 0 starts at the oldest record, and the last id received
  // continues from there.
  Statement select(
      db_, "SELECT id, kind, taken_ms, payload FROM spool WHERE id > ? ORDER BY id LIMIT ?");
  if (!select) return records;
  sqlite3_bind_int64(select.get(), 1, afterId);
  sqlite3_bind_int64(select.get(), 2, static_cast<sqlite3_int64>(count));
  while (sqlite3_step(select.get()) == SQLITE_ROW) {
    SpoolRecord record;
    record.id = sqlite3_column_int64(select.get(), 0);
    record.kind = sqlite3_column_int(select.get(), 1) == 1 ? SpoolKind::kAlarm : SpoolKind::kSample;
    record.takenMs = static_cast<uint64_t>(sqlite3_column_int64(select.get(), 2));
    const auto* blob = static_cast<const char*>(sqlite3_column_blob(select.get(), 3));
    // SQLite gives a null pointer for an empty blob; assign then gets "" with length 0.
    record.payload.assign(blob ? blob : "",
                          static_cast<size_t>(sqlite3_column_bytes(select.get(), 3)));
    records.push_back(std::move(record));
  }
  return records;
}

void Spool::Remove(int64_t id) {
  Statement remove(db_, "DELETE FROM spool WHERE id = ?");
  if (!remove) return;
  sqlite3_bind_int64(remove.get(), 1, id);
  sqlite3_step(remove.get());
}

int64_t Spool::Count(SpoolKind kind) {
  Statement count(db_, "SELECT COUNT(*) FROM spool WHERE kind = ?");
  // A failed query also counts as 0.
  if (!count) return 0;
  sqlite3_bind_int(count.get(), 1, static_cast<int>(kind));
  return sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : 0;
}

uint64_t Spool::Next(const std::string& counter) {
  // One statement both stores and returns the number, so no other writer can come between. A new
  // counter gives 1, then 2; 0 means the write failed.
  Statement next(db_,
                 "INSERT INTO counters (name, value) VALUES (?1, 1) ON CONFLICT(name) DO UPDATE "
                 "SET value = value + 1 RETURNING value");
  if (!next) return 0;
  sqlite3_bind_text(next.get(), 1, counter.c_str(), -1, SQLITE_TRANSIENT);
  return sqlite3_step(next.get()) == SQLITE_ROW
             ? static_cast<uint64_t>(sqlite3_column_int64(next.get(), 0))
             : 0;
}

}  // namespace kelvor::telemetry
