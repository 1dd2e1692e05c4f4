/*
 * Appends sample records to the newest of two rotating files and reads back one screen of them for
 * the graph. Both directions start from the folder's listing, oldest file first, so the last file
 * takes the records and the first is the one given up. GraphWindowSpanOf turns scale and scroll
 * offset into a byte range counted back from the log's end. FillGraphWindow applies that range to
 * bytes in memory and ReadGraphWindow to one or two files; both clear the window first.
 */
#include "panel/model/logging/graph_log.h"

#include <algorithm>

namespace kelvor::logging {
namespace {

constexpr RotatingLogLayout kGraphLayout{kGraphFolder, false, kGraphPrefix, kGraphFileFull};

// Each row yields 360 points: windowBytes / 18 / recordsPerPoint, as in 51840 / 18 / 8.
// GraphTraces steps through the window on that basis, so these columns must change together.
constexpr GraphScale kScales[] = {
    {1, 1, 6480, 180},
    {2, 2, 12960, 360},
    {4, 4, 25920, 720},
    {8, 8, 51840, 1440},
};

// Reads `bytes` bytes at `from` of the file into `into`. False only for a short read; a file
// that cannot be opened leaves its bytes zero and counts as read.
bool ReadPart(const LogFile& file, uint64_t from, std::span<uint8_t> into) {
  if (into.empty()) return true;
  auto f = platform::RecordFile::OpenForReading(file.path, kSampleRecordSize);
  if (!f) return true;
  const auto n = f->ReadAt(from, into);
  // A read that gives no count is treated like a short one.
  return n && *n == into.size();
}

uint64_t TotalBytes(const std::vector<LogFile>& files) {
  uint64_t total = 0;
  for (const LogFile& f : files) total += f.bytes;
  return total;
}

}  // namespace

GraphScale GraphScaleOf(uint8_t scale) {
  return kScales[scale <= 3 ? scale : 0];
}

uint32_t GraphOffsetLimit(uint32_t storedHours, uint8_t scale) {
  const uint32_t hours = GraphScaleOf(scale).hours;
  return storedHours > hours ? storedHours - hours : 0;
}

GraphWindowSpan GraphWindowSpanOf(uint64_t totalBytes, uint8_t scale, uint32_t offset) {
  const uint64_t w = GraphScaleOf(scale).windowBytes;
  if (totalBytes < w) return {totalBytes, 0};
  // Stops the scroll at the log's first byte. With 10 stored hours (64800 bytes) at scale 3,
  // offset 5 asks to skip 32400 bytes but gets 64800 - 51840 = 12960.
  return {w, std::min<uint64_t>(uint64_t{offset} * kGraphBytesPerHour, totalBytes - w)};
}

GraphWindowRead FillGraphWindow(std::span<const uint8_t> log, uint8_t scale, uint32_t offset,
                                GraphWindow& window) {
  window.fill(0);
  const uint64_t total = log.size() - log.size() % kSampleRecordSize;
  const GraphWindowSpan span = GraphWindowSpanOf(total, scale, offset);
  const uint64_t w = GraphScaleOf(scale).windowBytes;
  std::copy_n(log.begin() + static_cast<ptrdiff_t>(total - span.bytes - span.skip), span.bytes,
              window.begin() + static_cast<ptrdiff_t>(w - span.bytes));
  return {true, static_cast<uint32_t>(total / kGraphBytesPerHour)};
}

GraphLog::GraphLog(const platform::CeFileSystem& fs) : folder_(fs, kGraphLayout) {}

bool GraphLog::AppendGraphRecord(const SampleRecord& record, const platform::LocalTime& now) {
  folder_.CreateFolder();
  const std::vector<LogFile> files = folder_.KeepNewestTwo(folder_.List());
  std::error_code ec;
  std::optional<platform::RecordFile> file;
  std::string name;
  if (!files.empty() && !folder_.IsFull(files.back())) {
    name = files.back().name;
    file = platform::RecordFile::OpenForWriting(
        files.back().path, platform::RecordFileOpen::kExisting, kSampleRecordSize,
        platform::RecordFileFlush::kFlushBehind);
  } else {
    // Only a full newest file, or none at all, leads here. Removing the older one first keeps the
    // log to two files once the new one exists.
    if (files.size() == 2) std::filesystem::remove(files.front().path, ec);
    file = folder_.CreateFile(now, &name);
  }
  if (!file) return false;
  // Noted before the append, so even after a failed write the next listing sorts this file as the
  // one written last.
  folder_.NoteWritten(name);
  return file->Append(record);
}

uint32_t GraphLog::GraphHoursAvailable() const {
  const uint64_t hours = TotalBytes(NewestTwo(folder_.List())) / kGraphBytesPerHour;
  return static_cast<uint32_t>(std::min<uint64_t>(hours, kGraphHoursOffered));
}

GraphWindowRead GraphLog::ReadGraphWindow(uint8_t scale, uint32_t offset,
                                          GraphWindow& window) const {
  window.fill(0);
  const std::vector<LogFile> files = NewestTwo(folder_.List());
  const uint64_t total = TotalBytes(files);
  GraphWindowRead result;
  result.storedHours = static_cast<uint32_t>(total / kGraphBytesPerHour);
  // An empty log counts as a complete read of zeros, so GraphTraces recomputes from them instead
  // of keeping its old traces.
  if (files.empty()) return result;

  const uint64_t w = GraphScaleOf(scale).windowBytes;
  const GraphWindowSpan span = GraphWindowSpanOf(total, scale, offset);
  const uint64_t b = span.bytes, s = span.skip;
  uint8_t* const start = window.data() + (w - b);

  if (files.size() == 1) {
    result.complete = ReadPart(files[0], files[0].bytes - (b + s), {start, b});
    return result;
  }
  const LogFile& older = files[0];
  const LogFile& newer = files[1];
  const uint64_t m = newer.bytes;
  // The skipped part covers the whole newer file, so its m bytes come off the distance counted
  // from the older file's end.
  if (s >= m) {
    result.complete = ReadPart(older, older.bytes - (b + s - m), {start, b});
  } else if (b + s < m) {
    result.complete = ReadPart(newer, m - (b + s), {start, b});
  } else {
    // The window spans both files: the end of the older, then the start of the newer.
    const uint64_t fromOlder = b + s - m;
    // With 6480 bytes in the newer file and a full older one, scale 1 at offset 0 takes 6480 bytes
    // from position 149040 of the older, then all 6480 of the newer. If b + s equals m, fromOlder
    // is 0 and ReadPart returns without opening the older file.
    const bool olderRead = ReadPart(older, older.bytes - fromOlder, {start, fromOlder});
    const bool newerRead = ReadPart(newer, 0, {start + fromOlder, m - s});
    result.complete = olderRead && newerRead;
  }
  return result;
}

}  // namespace kelvor::logging
