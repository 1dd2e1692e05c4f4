/*
 * Finds, orders, prunes and names the files of one rotating log. List rebuilds the order from the
 * disk on each call, and the other steps rely on it: NewestTwo and KeepNewestTwo both drop files
 * from the front. The name noted by NoteWritten is the only state that changes between calls, and
 * it feeds back into the sort. CreateFile makes names that List's pattern finds again.
 */
#include "panel/model/logging/log_folder.h"

#include <algorithm>
#include <cerrno>

#include "panel/model/logging/log_records.h"
#include "platform/files.h"

namespace kelvor::logging {
namespace {

constexpr std::string_view kStampPattern = "??_??_??_??_??_??.DAT";
// A folder in which every second of a day is taken is broken beyond what a new name can mend.
constexpr int kNameAttempts = 86400;

}  // namespace

// Case matters in the pictures: MM is the month, mm the minute. The date part ends in an
// underscore that joins it to the time.
std::string FileNameTimeStamp(const platform::LocalTime& t) {
  return platform::FormatTimePicture("yy'_'MM'_'dd'_'", t) +
         platform::FormatTimePicture("HH'_'mm'_'ss", t);
}

RotatingLogFolder::RotatingLogFolder(const platform::CeFileSystem& fs,
                                     const RotatingLogLayout& layout)
    : fs_(fs), layout_(layout) {}

std::string RotatingLogFolder::CeFolder() const {
  return layout_.rooted ? fs_.RootedPath(layout_.folder) : std::string(layout_.folder);
}

bool RotatingLogFolder::CreateFolder() const {
  return fs_.CreateFolder(CeFolder());
}

std::vector<LogFile> RotatingLogFolder::List() const {
  const std::string folder = CeFolder();
  std::vector<LogFile> files;
  const auto host = fs_.Resolve(folder);
  if (!host) return files;
  const std::string pattern = std::string(layout_.prefix) + std::string(kStampPattern);
  for (std::string& name : fs_.List(folder, pattern, false)) {
    const std::filesystem::path path = *host / name;
    const auto facts = platform::StatFile(path);
    if (!facts) continue;
    // Bytes of an unfinished record at the end are not counted: a file of 40 bytes is listed with
    // 36. The path is built above, before the name is moved away.
    files.push_back({std::move(name), path, facts->size - facts->size % kSampleRecordSize,
                     facts->creationTime, facts->serial});
  }
  // Oldest first by creation time; the file written last in this run is the newest.
  std::sort(files.begin(), files.end(), [this](const LogFile& a, const LogFile& b) {
    // The file written last outranks the creation times, which a clock set back can put in the
    // wrong order. The serial and then the name settle ties, so the order does not depend on the
    // listing.
    const bool aLast = a.name == lastWritten_, bLast = b.name == lastWritten_;
    if (aLast != bLast) return bLast;
    if (a.creationTime != b.creationTime) return a.creationTime < b.creationTime;
    if (a.serial != b.serial) return a.serial < b.serial;
    return a.name < b.name;
  });
  // Of the two newest, a file that is not full is newer than a full one.
  if (files.size() >= 2) {
    LogFile& older = files[files.size() - 2];
    LogFile& newer = files.back();
    // Without this swap, an append would find the full file last and delete the partly filled one,
    // which holds the newest records. Two full or two partly filled files keep their sorted order.
    if (!IsFull(older) && IsFull(newer)) std::swap(older, newer);
  }
  return files;
}

std::optional<platform::RecordFile> RotatingLogFolder::CreateFile(const platform::LocalTime& now,
                                                                  std::string* name) const {
  const std::string folder = CeFolder();
  platform::LocalTime stamp = now;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt, stamp = platform::NextSecond(stamp)) {
    const std::string candidate = std::string(layout_.prefix) + FileNameTimeStamp(stamp) + ".DAT";
    const std::string cePath = folder + "\\" + candidate;
    // Names match without regard to case on the panel: "data_log_..." is the same file.
    if (fs_.Exists(cePath)) continue;
    const auto host = fs_.Resolve(cePath);
    if (!host) return std::nullopt;
    // Creating only a new file covers a name that was taken after the Exists check: the open then
    // fails with EEXIST and the loop tries the next second. Other errors would not go away with
    // another name, so they end the search.
    auto file = platform::RecordFile::OpenForWriting(*host, platform::RecordFileOpen::kCreateNew,
                                                     kSampleRecordSize,
                                                     platform::RecordFileFlush::kFlushBehind);
    if (file) {
      if (name) *name = candidate;
      return file;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// Leaves the disk alone, so the const readers can use it; KeepNewestTwo also deletes what it
// drops.
std::vector<LogFile> NewestTwo(std::vector<LogFile> files) {
  if (files.size() > 2) files.erase(files.begin(), files.end() - 2);
  return files;
}

std::vector<LogFile> RotatingLogFolder::KeepNewestTwo(std::vector<LogFile> files) const {
  std::error_code ec;
  while (files.size() > 2) {
    // A failed deletion is ignored. The file still leaves the returned list, and the next append
    // lists it again and retries.
    std::filesystem::remove(files.front().path, ec);
    files.erase(files.begin());
  }
  return files;
}

}  // namespace kelvor::logging
