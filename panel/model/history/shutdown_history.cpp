#include "panel/model/history/shutdown_history.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "panel/model/history/history_messages.h"
#include "panel/model/history/sqlite_database.h"

namespace kelvor::history {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours ("KDSH" in the database header), so that a foreign SQLite file at the
// volume path is told apart from a history.
constexpr int64_t kApplicationId = 0x4B445348;
constexpr int64_t kSchemaVersion = 1;
constexpr int kBusyMillis = 2000;  // another program (a service tool) holding the file

// The record store: a row per shutdown; id keeps the order in which records were made, for
// records equal in all three keys. The time is local "YYYY-MM-DD HH:MM:SS", which sorts as time.
constexpr const char* kCreateTables = R"sql(
CREATE TABLE shutdowns (
  id INTEGER PRIMARY KEY,
  shutdown_text TEXT NOT NULL,
  node_name TEXT NOT NULL,
  shutdown_time TEXT NOT NULL
);
CREATE INDEX shutdowns_by_warning ON shutdowns (shutdown_text, node_name, shutdown_time, id);
CREATE INDEX shutdowns_by_node ON shutdowns (node_name, shutdown_text, shutdown_time, id);
CREATE INDEX shutdowns_by_time ON shutdowns (shutdown_time, shutdown_text, node_name, id);
)sql";
constexpr const char* kMarkAsHistory =
    "PRAGMA application_id = 1262768968; PRAGMA user_version = 1;";
static_assert(kApplicationId == 1262768968);

constexpr const char* kSelectInOrder[] = {
    "SELECT shutdown_text, node_name, shutdown_time FROM shutdowns "
    "ORDER BY shutdown_text, node_name, shutdown_time, id",
    "SELECT shutdown_text, node_name, shutdown_time FROM shutdowns "
    "ORDER BY node_name, shutdown_text, shutdown_time, id",
    "SELECT shutdown_text, node_name, shutdown_time FROM shutdowns "
    "ORDER BY shutdown_time, shutdown_text, node_name, id",
};

// The list as the window shows it: each sort reversed, read backwards through its index, only
// the records that were there when the list was taken (ids only grow until a clear).
constexpr const char* kSelectRowsInListOrder[] = {
    "SELECT shutdown_text, node_name, shutdown_time FROM shutdowns WHERE id <= ?1 "
    "ORDER BY shutdown_text DESC, node_name DESC, shutdown_time DESC, id DESC "
    "LIMIT ?2 OFFSET ?3",
    "SELECT shutdown_text, node_name, shutdown_time FROM shutdowns WHERE id <= ?1 "
    "ORDER BY node_name DESC, shutdown_text DESC, shutdown_time DESC, id DESC "
    "LIMIT ?2 OFFSET ?3",
    "SELECT shutdown_text, node_name, shutdown_time FROM shutdowns WHERE id <= ?1 "
    "ORDER BY shutdown_time DESC, shutdown_text DESC, node_name DESC, id DESC "
    "LIMIT ?2 OFFSET ?3",
};

// Every table and index with its definition, in one text: read from sqlite_master alone, so it
// costs the same for ten records as for a million.
constexpr const char* kSchemaText =
    "SELECT coalesce(group_concat(type || ' ' || name || ' ' || coalesce(sql, ''), ';'), '') "
    "FROM (SELECT type, name, sql FROM sqlite_master ORDER BY name)";

constexpr const char* kInsert =
    "INSERT INTO shutdowns (shutdown_text, node_name, shutdown_time) VALUES (?1, ?2, ?3)";

// Power cuts: the rollback journal ("DELETE" mode) is written and flushed before the database
// is touched, and synchronous=EXTRA flushes the folder too once the journal is removed, which is
// the moment a record counts as written. A cut at any point leaves the file with or without the
// record being written, never half of it, and never takes back a record already written. The
// file stays one file between calls, so moving it aside or deleting it is one rename or unlink
// (with a journal left by a cut, both are handled together).
constexpr const char* kConnectionSettings =
    "PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA;";

// What lies at the volume path.
enum class VolumeKind { kHistory, kEmpty, kForeign, kDamaged };

int Primary(int code) {
  return code & 0xFF;
}
bool IsDamage(int code) {
  return Primary(code) == SQLITE_CORRUPT || Primary(code) == SQLITE_NOTADB;
}
// The file's own reading fails: a damaged header or a format this SQLite cannot read ("unsupported
// file format" is a plain SQLITE_ERROR), as against a storage that cannot be read now.
bool IsUnreadableFile(int code) {
  return IsDamage(code) || Primary(code) == SQLITE_ERROR || Primary(code) == SQLITE_FORMAT;
}

// The schema a history made by this program has, as kSchemaText reads it.
const std::string& ExpectedSchemaText() {
  static const std::string text = [] {
    SqliteDatabase memory;
    std::string made;
    if (memory.Open(":memory:", true, {}) == SQLITE_OK &&
        memory.Execute(kCreateTables) == SQLITE_OK) {
      memory.QueryText(kSchemaText, made);
    }
    return made;
  }();
  return text;
}

// SQLite reads the header at the first statement: a file that is no database fails here.
int Classify(SqliteDatabase& db, VolumeKind& kind) {
  int64_t id = 0;
  int rc = db.QueryInt("PRAGMA application_id", id);
  if (IsUnreadableFile(rc)) {
    kind = VolumeKind::kDamaged;
    return SQLITE_OK;
  }
  if (rc != SQLITE_OK) return rc;
  if (id == kApplicationId) {
    int64_t version = 0;
    rc = db.QueryInt("PRAGMA user_version", version);
    if (IsUnreadableFile(rc)) {
      kind = VolumeKind::kDamaged;
      return SQLITE_OK;
    }
    if (rc != SQLITE_OK) return rc;
    kind = version == kSchemaVersion ? VolumeKind::kHistory : VolumeKind::kForeign;
    if (kind == VolumeKind::kHistory) {
      // Ours by its mark, but the records and the three indexes must be as the calls expect
      // them: an index defined otherwise would list the history wrongly without any error.
      std::string schema;
      rc = db.QueryText(kSchemaText, schema);
      if (IsUnreadableFile(rc)) {
        kind = VolumeKind::kDamaged;
      } else if (rc != SQLITE_OK) {
        return rc;
      } else if (schema != ExpectedSchemaText()) {
        kind = VolumeKind::kForeign;
      }
    }
    return SQLITE_OK;
  }
  int64_t objects = 0;
  rc = db.QueryInt("SELECT count(*) FROM sqlite_master", objects);
  if (IsUnreadableFile(rc)) {
    kind = VolumeKind::kDamaged;
    return SQLITE_OK;
  }
  if (rc != SQLITE_OK) return rc;
  kind = id == 0 && objects == 0 ? VolumeKind::kEmpty : VolumeKind::kForeign;
  return SQLITE_OK;
}

// "ok" from SQLite's full check: every page, and every index against the records (a damaged
// index would list the history wrongly without any error).
int CheckWhole(SqliteDatabase& db, bool& whole) {
  std::string verdict;
  const int rc = db.QueryText("PRAGMA integrity_check(1)", verdict);
  if (IsDamage(rc)) {
    whole = false;
    return SQLITE_OK;
  }
  whole = verdict == "ok";
  return rc;
}

std::string TimeText(const platform::LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

platform::LocalTime ParseTime(std::string_view text) {
  platform::LocalTime t;
  const std::string s(text);
  std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
              &t.second);
  return t;
}

std::u16string Widen(std::string_view ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

ShutdownListRow ListRowOf(std::u16string_view text, std::u16string_view node,
                          const platform::LocalTime& time) {
  return {std::u16string(text.substr(0, kListTextLimit)),
          std::u16string(node.substr(0, kListNodeLimit)),
          Widen(platform::FormatTimePicture(kHistoryDatePicture, time)),
          Widen(platform::FormatTimePicture(kHistoryTimePicture, time))};
}

HistoryResult VolumeFailed(int code) {
  return {code, VolumeFailedMessage(code)};
}
HistoryResult RecordsFailed(int code) {
  return {code, RecordsFailedMessage(code)};
}

}  // namespace

ShutdownHistory::ShutdownHistory(const platform::CeFileSystem& fs, const platform::Clock& clock,
                                 std::string sqliteVfs)
    : fs_(fs), clock_(clock), vfs_(std::move(sqliteVfs)) {}

std::optional<fs::path> ShutdownHistory::VolumePath() const {
  return fs_.Resolve(fs_.RootedPath(kHistoryVolumeName));
}

bool ShutdownHistory::MoveAside(const fs::path& volume) {
  const std::string stamp =
      platform::FormatTimePicture("yyyy'-'MM'-'dd'_'HH'-'mm'-'ss", clock_.Now());
  std::error_code ec;
  fs::path aside;
  for (int n = 0; n < 100; ++n) {
    std::string name = volume.filename().string() + ".damaged-" + stamp;
    if (n > 0) name += "-" + std::to_string(n);
    aside = volume.parent_path() / name;
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(volume, aside, ec);
  if (ec) {
    std::fprintf(stderr, "KelvorDryer: the shutdown history file %s cannot be moved aside: %s\n",
                 volume.c_str(), ec.message().c_str());
    return false;
  }
  // A journal left by a power cut belongs to the file it would repair: it goes along.
  for (const char* sidecar : {"-journal", "-wal", "-shm"}) {
    fs::path from = volume;
    from += sidecar;
    fs::path to = aside;
    to += sidecar;
    if (fs::exists(from, ec)) fs::rename(from, to, ec);
  }
  std::fprintf(stderr,
               "KelvorDryer: the shutdown history file was damaged or not a history; kept as %s, "
               "a new history is started\n",
               aside.filename().c_str());
  return true;
}

HistoryResult ShutdownHistory::OpenVolume(SqliteDatabase& db, Access access, bool checkWhole,
                                          bool* missing) {
  if (missing) *missing = false;
  const auto volume = VolumePath();
  if (!volume) return VolumeFailed(SQLITE_CANTOPEN);
  const bool write = access == Access::kWrite;
  // Twice at most: once as found, once after a damaged file was moved aside.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::error_code ec;
    const bool exists = fs::exists(*volume, ec);
    if (!exists && !write) {
      if (missing) *missing = true;
      return {};
    }
    VolumeKind kind = VolumeKind::kForeign;
    int rc = SQLITE_OK;
    // Only a regular file is opened: a named pipe would hold the writer in its first read, and
    // anything else that is no file goes aside as a foreign one.
    if (!exists || fs::is_regular_file(*volume, ec)) {
      rc = db.Open(*volume, write, vfs_);
      if (rc != SQLITE_OK) return VolumeFailed(rc);
      sqlite3_busy_timeout(db.get(), kBusyMillis);
      rc = Classify(db, kind);
      if (rc != SQLITE_OK) return VolumeFailed(rc);
    }
    if (kind == VolumeKind::kEmpty && !write) {
      if (missing) *missing = true;
      return {};
    }
    if (kind == VolumeKind::kEmpty || kind == VolumeKind::kHistory) {
      rc = db.Execute(kConnectionSettings);
      if (rc != SQLITE_OK) return VolumeFailed(rc);
    }
    if (kind == VolumeKind::kEmpty) {
      rc = db.Execute("BEGIN IMMEDIATE");
      if (rc == SQLITE_OK) rc = db.Execute(kCreateTables);
      if (rc == SQLITE_OK) rc = db.Execute(kMarkAsHistory);
      if (rc == SQLITE_OK) rc = db.Execute("COMMIT");
      if (rc != SQLITE_OK) {
        db.Execute("ROLLBACK");
        return VolumeFailed(rc);
      }
      kind = VolumeKind::kHistory;
    }
    if (kind == VolumeKind::kHistory && (checkWhole || (write && suspectDamage_))) {
      bool whole = true;
      rc = CheckWhole(db, whole);
      if (rc != SQLITE_OK) return VolumeFailed(rc);
      if (!whole) kind = VolumeKind::kDamaged;
      suspectDamage_ = false;
    }
    if (kind == VolumeKind::kHistory) return {};
    db.Close();
    if (!write) {
      // Reading never moves the file: the next record (or the next start) does.
      suspectDamage_ = true;
      return RecordsFailed(kind == VolumeKind::kDamaged ? SQLITE_CORRUPT : SQLITE_NOTFOUND);
    }
    if (!MoveAside(*volume)) return VolumeFailed(SQLITE_CANTOPEN);
  }
  return VolumeFailed(SQLITE_CANTOPEN);
}

HistoryResult ShutdownHistory::InitShutdownHistory() {
  std::lock_guard lock(lock_);
  SqliteDatabase db;
  return OpenVolume(db, Access::kWrite, false, nullptr);
}

HistoryResult ShutdownHistory::CheckShutdownHistoryWhole() {
  std::lock_guard lock(lock_);
  SqliteDatabase db;
  return OpenVolume(db, Access::kWrite, true, nullptr);
}

HistoryResult ShutdownHistory::AppendLocked(std::span<const ShutdownRecord> records) {
  SqliteDatabase db;
  HistoryResult opened = OpenVolume(db, Access::kWrite, false, nullptr);
  if (!opened.ok()) return opened;
  int rc = db.Execute("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) {
    SqliteStatement insert(db, kInsert);
    rc = insert.prepared();
    for (size_t i = 0; rc == SQLITE_OK && i < records.size(); ++i) {
      const ShutdownRecord& r = records[i];
      insert.Bind(1, r.shutdownText);
      insert.Bind(2, r.nodeName);
      insert.Bind(3, TimeText(r.time));
      rc = insert.Step();
      if (rc == SQLITE_DONE) rc = insert.Reset();
    }
  }
  if (rc == SQLITE_OK) rc = db.Execute("COMMIT");
  if (rc != SQLITE_OK) db.Execute("ROLLBACK");
  return rc == SQLITE_OK ? HistoryResult{} : RecordsFailed(rc);
}

HistoryResult ShutdownHistory::RecordShutdowns(std::span<const ShutdownRecord> records) {
  if (records.empty()) return {};
  std::lock_guard lock(lock_);
  HistoryResult result = AppendLocked(records);
  if (IsDamage(result.code)) {
    // The file broke under the write: keep it aside and write into a new one.
    suspectDamage_ = true;
    result = AppendLocked(records);
  }
  return result;
}

HistoryResult ShutdownHistory::RecordAutoStartAccepted() {
  return RecordShutdown(AutoStartAcceptedRecord(clock_.Now()));
}

HistoryResult ShutdownHistory::CountShutdownRecords(uint64_t& count) {
  ShutdownListMark mark;
  const HistoryResult result = MarkShutdownList(mark);
  if (result.ok()) count = mark.rows;
  return result;
}

HistoryResult ShutdownHistory::MarkShutdownList(ShutdownListMark& mark) {
  std::lock_guard lock(lock_);
  SqliteDatabase db;
  bool missing = false;
  HistoryResult opened = OpenVolume(db, Access::kRead, false, &missing);
  if (!opened.ok()) return opened;
  int64_t rows = 0;
  int64_t newest = 0;
  if (!missing) {
    int rc = db.QueryInt("SELECT count(*) FROM shutdowns", rows);
    if (rc == SQLITE_OK) rc = db.QueryInt("SELECT coalesce(max(id), 0) FROM shutdowns", newest);
    if (rc != SQLITE_OK) {
      if (IsDamage(rc)) suspectDamage_ = true;
      return RecordsFailed(rc);
    }
  }
  mark = {static_cast<uint64_t>(rows), newest};
  return {};
}

HistoryResult ShutdownHistory::FillShutdownRows(const ShutdownListMark& mark,
                                                ShutdownSortOrder order, uint64_t first,
                                                size_t count, ShutdownList& rows) {
  std::lock_guard lock(lock_);
  SqliteDatabase db;
  bool missing = false;
  HistoryResult opened = OpenVolume(db, Access::kRead, false, &missing);
  if (!opened.ok()) return opened;
  ShutdownList read;
  if (!missing) {
    const size_t index = static_cast<size_t>(order);
    SqliteStatement select(
        db, kSelectRowsInListOrder[index < std::size(kSelectRowsInListOrder) ? index : 2]);
    if (select.prepared() != SQLITE_OK) return RecordsFailed(select.prepared());
    select.Bind(1, mark.newestId);
    select.Bind(2, static_cast<int64_t>(std::min<size_t>(count, INT64_MAX)));
    select.Bind(3, static_cast<int64_t>(std::min<uint64_t>(first, INT64_MAX)));
    read.reserve(std::min<size_t>(count, mark.rows));
    for (;;) {
      const int rc = select.Step();
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        if (IsDamage(rc)) suspectDamage_ = true;
        return RecordsFailed(rc);
      }
      read.push_back(ListRowOf(select.Text16(0), select.Text16(1), ParseTime(select.Text(2))));
    }
  }
  rows.swap(read);
  return {};
}

HistoryResult ShutdownHistory::ReadLocked(ShutdownSortOrder order,
                                          const std::function<void(const ShutdownRecord&)>& visit) {
  SqliteDatabase db;
  bool missing = false;
  HistoryResult opened = OpenVolume(db, Access::kRead, false, &missing);
  if (!opened.ok() || missing) return opened;
  const size_t index = static_cast<size_t>(order);
  SqliteStatement select(db, kSelectInOrder[index < std::size(kSelectInOrder) ? index : 2]);
  if (select.prepared() != SQLITE_OK) return RecordsFailed(select.prepared());
  ShutdownRecord record;
  // To the end of the records, however many there are.
  for (;;) {
    const int rc = select.Step();
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) {
      if (IsDamage(rc)) suspectDamage_ = true;
      return RecordsFailed(rc);
    }
    record.shutdownText = select.Text16(0);
    record.nodeName = select.Text16(1);
    record.time = ParseTime(select.Text(2));
    visit(record);
  }
}

HistoryResult ShutdownHistory::ReadShutdowns(
    ShutdownSortOrder order, const std::function<void(const ShutdownRecord&)>& visit) {
  std::lock_guard lock(lock_);
  return ReadLocked(order, visit);
}

HistoryResult ShutdownHistory::FillShutdownList(ShutdownList& list, ShutdownSortOrder order) {
  ShutdownListMark mark;
  const HistoryResult marked = MarkShutdownList(mark);
  if (!marked.ok()) return marked;
  return FillShutdownRows(mark, order, 0, mark.rows, list);
}

HistoryResult ShutdownHistory::ClearShutdownHistory() {
  std::lock_guard lock(lock_);
  const auto volume = VolumePath();
  if (!volume) return VolumeFailed(SQLITE_CANTOPEN);
  // Through SQLite's file layer, which also flushes the folder: the file and a journal a power
  // cut may have left are gone for good, or the history stays.
  sqlite3_vfs* vfs = sqlite3_vfs_find(vfs_.empty() ? nullptr : vfs_.c_str());
  if (!vfs) return VolumeFailed(SQLITE_CANTOPEN);
  for (const char* suffix : {"-journal", ""}) {
    const std::string file = volume->string() + suffix;
    std::error_code ec;
    if (!fs::exists(file, ec)) continue;
    const int rc = vfs->xDelete(vfs, file.c_str(), 1);
    if (rc != SQLITE_OK) return VolumeFailed(rc);
  }
  suspectDamage_ = false;
  SqliteDatabase db;
  return OpenVolume(db, Access::kWrite, false, nullptr);
}

}  // namespace kelvor::history
