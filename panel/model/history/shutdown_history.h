#pragma once
// The shutdown history: the one record of why the dryer stopped. An SQLite database file at the
// volume path "ShutdownHistoryDB" under the storage root ("\Hard Disk\ShutdownHistoryDB" on a
// panel with a hard disk, "\ShutdownHistoryDB" on one without), created when missing.
//
// Every call opens the file by name, works and closes it again, under one lock: the history
// writer's thread and the window thread may call at the same time, a clear or a damaged file
// replaced by a new one is seen by the next call, and nothing is kept from start-up.
// A damaged or foreign file at the volume path is moved aside (kept, named
// "ShutdownHistoryDB.damaged-<date>_<time>") and a new history started, so recording goes on.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "panel/model/history/shutdown_record.h"
#include "platform/ce_path.h"
#include "platform/clock.h"

namespace kelvor::history {

class SqliteDatabase;

inline constexpr std::string_view kHistoryVolumeName = "ShutdownHistoryDB";
inline constexpr std::string_view kExportFile = "\\Hard Disk2\\DryerShutdownHistory.txt";
inline constexpr std::string_view kUsbDriveFolder = "\\Hard Disk2";
inline constexpr size_t kListTextLimit = 99;  // characters of column 0
inline constexpr size_t kListNodeLimit = 24;  // characters of column 1

// The history window's three sorts, all ascending.
enum class ShutdownSortOrder : uint8_t {
  kByWarning = 0,  // shutdown text, node name, time
  kByNode = 1,     // node name, shutdown text, time
  kByTime = 2,     // time, shutdown text, node name (the default)
};

// One row of the history window's list: "Shutdown ID", "Node ID", "Date", "Time".
struct ShutdownListRow {
  std::u16string shutdownId;  // at most 99 characters
  std::u16string nodeId;      // at most 24 characters
  std::u16string date;        // "Oct 03, 2015"
  std::u16string time;        // "7:05 AM"

  bool operator==(const ShutdownListRow&) const = default;
};
using ShutdownList = std::vector<ShutdownListRow>;

// The history window's list as it stood when taken: later records are not part of it, so that
// rows read at different times fit together.
struct ShutdownListMark {
  uint64_t rows = 0;
  int64_t newestId = 0;  // the last record that belongs to the list
};

// What a call came to. code is SQLite's extended result code (0 when done) or, for the export
// file, the system's error number; message is the text the window shows in a message box
// without caption ("ERROR: CeMountDBVol failed (14)"), empty when done.
struct HistoryResult {
  int code = 0;
  std::string message;
  bool ok() const { return code == 0 && message.empty(); }
};

class ShutdownHistory {
 public:
  // sqliteVfs names SQLite's file layer (tests put a faulty storage under it); empty: the
  // system's own.
  ShutdownHistory(const platform::CeFileSystem& fs, const platform::Clock& clock,
                  std::string sqliteVfs = {});

  // At start: opens the volume, creating it when missing, checks its header and schema (the
  // same time for any number of records) and moves a damaged or foreign file aside.
  HistoryResult InitShutdownHistory();
  // Once the panel is up, off the window thread: reads every page and every index against the
  // records, and moves a file damaged anywhere aside as InitShutdownHistory does.
  HistoryResult CheckShutdownHistoryWhole();

  // Appends records in one transaction: all of them or, after a failure, none.
  HistoryResult RecordShutdowns(std::span<const ShutdownRecord> records);
  HistoryResult RecordShutdown(const ShutdownRecord& record) {
    return RecordShutdowns({&record, 1});
  }
  // "User Accepted Auto-Start MC Setup", node "Global", now.
  HistoryResult RecordAutoStartAccepted();

  // The number of records, however many (no history yet: 0).
  HistoryResult CountShutdownRecords(uint64_t& count);

  // Fills the list in the sort order reversed, as the window shows it (sorted by time, the
  // newest first). On failure the list is left as it was.
  HistoryResult FillShutdownList(ShutdownList& list, ShutdownSortOrder order);

  // The window's list without holding it all: takes it as it stands now, then reads `count`
  // rows of it from row `first` (0: the top row) in the order as FillShutdownList lists it.
  // Reading is through the sort's index, so a few rows cost about the same at any size.
  HistoryResult MarkShutdownList(ShutdownListMark& mark);
  HistoryResult FillShutdownRows(const ShutdownListMark& mark, ShutdownSortOrder order,
                                 uint64_t first, size_t count, ShutdownList& rows);

  // Writes "\Hard Disk2\DryerShutdownHistory.txt": one line per record, oldest first, in the
  // code page of the language. The file on the drive is replaced only by a complete new one.
  HistoryResult ExportShutdownHistory(int languageIndex);
  // The export file's content, as ExportShutdownHistory writes it.
  HistoryResult ExportText(int languageIndex, std::string& content);

  // Deletes the volume file and starts an empty history.
  HistoryResult ClearShutdownHistory();

  // Every record in a sort order (ascending), for the export and for inspection.
  HistoryResult ReadShutdowns(ShutdownSortOrder order,
                              const std::function<void(const ShutdownRecord&)>& visit);

  // Host path of the volume file as the storage-root rule gives it now.
  std::optional<std::filesystem::path> VolumePath() const;

 private:
  enum class Access { kRead, kWrite };

  // kWrite creates a missing file and moves a damaged or foreign one aside; kRead leaves the
  // file as it is and reports `missing` when there is no history yet.
  HistoryResult OpenVolume(SqliteDatabase& db, Access access, bool checkWhole, bool* missing);
  HistoryResult ReadLocked(ShutdownSortOrder order,
                           const std::function<void(const ShutdownRecord&)>& visit);
  HistoryResult AppendLocked(std::span<const ShutdownRecord> records);
  bool MoveAside(const std::filesystem::path& volume);

  const platform::CeFileSystem& fs_;
  const platform::Clock& clock_;
  std::string vfs_;
  std::mutex lock_;
  // A read met damage: the next write checks the file whole.
  bool suspectDamage_ = false;
};

}  // namespace kelvor::history
