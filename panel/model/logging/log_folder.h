#pragma once
// The folder of a rotating data log (short-term or graph): its files, named by the log's prefix
// and the local time of their creation ("DATA_LOG_24HR15_10_03_07_05_09.DAT"), which file is
// the older, and the creation of a new file.
//
// Which of two files is the older is decided by their creation time; the listing order means
// nothing. Where the creation times cannot be right, the evidence of the files wins: only the
// newest file is ever written, so a file that is not full beside a full one is the newer, and
// the file this run last wrote is the newer. So setting the clock back never makes the
// rotation delete, or the viewers show as old, the file that holds the newest records.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ce_path.h"
#include "platform/clock.h"
#include "platform/record_file.h"

namespace kelvor::logging {

struct RotatingLogLayout {
  std::string_view folder;  // CE folder
  bool rooted;              // the folder lies under the storage root rule (RootedPath)
  std::string_view prefix;  // file names: prefix + time stamp + ".DAT"
  uint64_t fullBytes;       // a file this size or larger takes no more records
};

inline constexpr std::string_view kShortTermFolder = "ShortTermDataLog";
inline constexpr std::string_view kShortTermPrefix = "DATA_LOG_24HR";
inline constexpr std::string_view kGraphFolder = "\\Hard Disk\\GraphDataLog";
inline constexpr std::string_view kGraphPrefix = "GRAPH_DATA_LOG_24HR";

// "yy_MM_dd_HH_mm_ss" of a local time, as file names of the logs and copies carry it.
std::string FileNameTimeStamp(const platform::LocalTime& t);

struct LogFile {
  std::string name;
  std::filesystem::path path;  // host path
  uint64_t bytes = 0;          // of whole records
  int64_t creationTime = 0;
  uint64_t serial = 0;  // breaks ties of the creation time
};

// The newest two of a listing (oldest first): the log as its readers see it.
std::vector<LogFile> NewestTwo(std::vector<LogFile> files);

class RotatingLogFolder {
 public:
  RotatingLogFolder(const platform::CeFileSystem& fs, const RotatingLogLayout& layout);

  std::string CeFolder() const;
  // Makes the folder (one level, as the panel does); an existing folder is fine.
  bool CreateFolder() const;

  // The log's files, oldest first.
  std::vector<LogFile> List() const;
  bool IsFull(const LogFile& f) const { return f.bytes >= layout_.fullBytes; }

  // More than two files (left by a crash, a copy or by hand): the older ones are deleted, as
  // the rotation would have deleted them, and the newest two are returned. A stray file never
  // costs the records of the newest two.
  std::vector<LogFile> KeepNewestTwo(std::vector<LogFile> files) const;

  // Creates an empty file named from `now`. A name that is taken (the clock set back, or two
  // files within one second) moves on to the next free second, so that a record never goes
  // into another file of the same name. nullopt when no file can be created.
  std::optional<platform::RecordFile> CreateFile(const platform::LocalTime& now,
                                                 std::string* name) const;

  // The file the last record of this run went into.
  void NoteWritten(std::string_view name) { lastWritten_ = name; }
  const std::string& lastWritten() const { return lastWritten_; }

  const platform::CeFileSystem& fs() const { return fs_; }

 private:
  const platform::CeFileSystem& fs_;
  RotatingLogLayout layout_;
  std::string lastWritten_;
};

}  // namespace kelvor::logging
