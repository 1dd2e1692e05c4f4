#include "panel/model/logging/short_term_log.h"

#include <algorithm>
#include <cstring>

namespace kelvor::logging {
namespace {

constexpr RotatingLogLayout kShortTermLayout{kShortTermFolder, true, kShortTermPrefix,
                                             kShortTermFileFull};

// Up to `count` records of a file of n records that end `skip` records before its end; a file
// of no more than `count` records is read whole, and a skip beyond its start gives its oldest
// records. The records read, or nullopt when the file cannot be read.
std::optional<size_t> ReadWindow(const LogFile& file, size_t count, uint64_t skip,
                                 SampleRecord* into) {
  auto f = platform::RecordFile::OpenForReading(file.path, kSampleRecordSize);
  if (!f) return std::nullopt;
  const uint64_t n = f->RecordCount();
  uint64_t first = 0;
  if (n <= count) {
    count = static_cast<size_t>(n);
  } else {
    if (skip + count >= n) skip = n - count;
    first = n - skip - count;
  }
  const std::span<uint8_t> bytes(into->data(), count * kSampleRecordSize);
  const auto read = f->ReadAt(first * kSampleRecordSize, bytes);
  if (!read || *read != bytes.size()) return std::nullopt;
  return count;
}

}  // namespace

ShortTermLog::ShortTermLog(const platform::CeFileSystem& fs) : folder_(fs, kShortTermLayout) {}

bool ShortTermLog::AppendShortTermRecord(const SampleRecord& record,
                                         const platform::LocalTime& now) {
  ++changes_;
  const std::vector<LogFile> files = folder_.KeepNewestTwo(folder_.List());
  folder_.CreateFolder();
  std::optional<platform::RecordFile> file;
  std::string name;
  const LogFile* current = nullptr;
  if (!files.empty() && !folder_.IsFull(files.back())) {
    current = &files.back();
  } else if (files.size() == 2 && !folder_.IsFull(files.front())) {
    current = &files.front();
  }
  if (current) {
    name = current->name;
    file = platform::RecordFile::OpenForWriting(current->path, platform::RecordFileOpen::kExisting,
                                                kSampleRecordSize,
                                                platform::RecordFileFlush::kFlushBehind);
  } else {
    // Both files full: the older goes, so that the log keeps the last two file spans.
    std::error_code ec;
    if (files.size() == 2) std::filesystem::remove(files.front().path, ec);
    file = folder_.CreateFile(now, &name);
  }
  if (!file) return false;
  folder_.NoteWritten(name);
  return file->Append(record);
}

uint32_t ShortTermLog::CountShortTermRecords() const {
  uint64_t records = 0;
  for (const LogFile& f : NewestTwo(folder_.List())) records += f.bytes / kSampleRecordSize;
  return static_cast<uint32_t>(std::min<uint64_t>(records, kShortTermRecordsOffered));
}

std::optional<size_t> ShortTermLog::ReadShortTermPage(ShortTermPage& page, uint32_t skip) {
  // A third file is left for the next record to clear away: reading changes nothing.
  const std::vector<LogFile> files = NewestTwo(folder_.List());
  if (files.empty()) return 0;
  if (files.size() == 1) return ReadWindow(files[0], kShortTermPageRecords, skip, page.data());

  const LogFile& older = files[0];
  const LogFile& newer = files[1];
  const uint64_t e = newer.bytes / kSampleRecordSize;
  if (skip >= e) return ReadWindow(older, kShortTermPageRecords, skip - e, page.data());
  if (e - skip >= kShortTermPageRecords) {
    return ReadWindow(newer, kShortTermPageRecords, skip, page.data());
  }
  // The page spans both files: the newest records of the older file, then the newer file's.
  const size_t fromNewer = static_cast<size_t>(e - skip);
  ShortTermPage newerPart{};
  const auto gotNewer = ReadWindow(newer, fromNewer, skip, newerPart.data());
  if (!gotNewer) return std::nullopt;
  const auto gotOlder = ReadWindow(older, kShortTermPageRecords - fromNewer, 0, page.data());
  if (!gotOlder) return std::nullopt;
  // Placed right behind the older records, so that a short older file leaves no gap.
  std::copy_n(newerPart.begin(), *gotNewer, page.begin() + static_cast<ptrdiff_t>(*gotOlder));
  return *gotOlder + *gotNewer;
}

void ShortTermLog::ClearShortTermLog() {
  ++changes_;
  std::error_code ec;
  for (const LogFile& f : folder_.List()) std::filesystem::remove(f.path, ec);
}

ChartPage ClampChartPage(uint32_t count, int64_t position) {
  if (count <= kShortTermPageRecords) return {0, 0};
  const int64_t last = static_cast<int64_t>(count) - 7;
  const uint32_t p = static_cast<uint32_t>(std::clamp<int64_t>(position, 0, last));
  const uint32_t skip = std::min<uint32_t>(static_cast<uint32_t>(last) - p,
                                           count - static_cast<uint32_t>(kShortTermPageRecords));
  return {p, skip};
}

}  // namespace kelvor::logging
