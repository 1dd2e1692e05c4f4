#include "tools/kelvor-logs/log_sources.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "panel/model/logging/graph_log.h"
#include "panel/model/logging/log_folder.h"
#include "panel/model/logging/log_records.h"
#include "panel/model/logging/long_term_log.h"
#include "panel/model/logging/short_term_log.h"
#include "platform/ce_path.h"
#include "platform/record_file.h"

namespace kelvor::logtool {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kLongTermCopyPattern = "LongTermDataLog*.DAT";

std::vector<fs::path> RotatingLogFiles(const platform::CeFileSystem& root,
                                       const logging::RotatingLogLayout& layout) {
  std::vector<fs::path> files;
  for (const logging::LogFile& f : logging::RotatingLogFolder(root, layout).List()) {
    files.push_back(f.path);
  }
  return files;
}

// Seconds into a year of 12 months of 31 days, from a sample record's month, day and time:
// enough to order records, which hold no year.
constexpr int64_t kStampYear = 12LL * 31 * 86400;

std::optional<int64_t> FirstRecordStamp(const fs::path& path) {
  const auto file = platform::RecordFile::OpenForReading(path, logging::kSampleRecordSize);
  if (!file || file->WholeRecordBytes() < logging::kSampleRecordSize) return std::nullopt;
  std::array<uint8_t, logging::kSampleRecordSize> record{};
  const auto read = file->ReadAt(0, record);
  if (!read || *read != record.size()) return std::nullopt;
  const logging::SampleValues v = logging::ReadSampleRecord(record);
  return ((int64_t{v.month} - 1) * 31 + (v.day - 1)) * 86400 + v.hour * 3600 + v.minute * 60 +
         v.second;
}

// A copied folder's creation times are those of the copy: the files are ordered by the time
// stamp of their first record instead. Only the newest file is ever written, so a file that is
// not full comes after the full ones whatever its records say (the clock may have been set
// back). The records hold no year: the order starts after the widest gap between stamps, so
// that December's file comes before January's.
std::vector<fs::path> OrderByRecordTimes(const std::vector<fs::path>& files, uint64_t fullBytes) {
  struct Entry {
    fs::path path;
    int64_t stamp;
  };
  std::vector<Entry> full, notFull, empty;
  for (const fs::path& path : files) {
    const auto stamp = FirstRecordStamp(path);
    std::error_code ec;
    const uint64_t bytes = fs::file_size(path, ec);
    if (!stamp)
      empty.push_back({path, 0});
    else if (!ec && bytes >= fullBytes)
      full.push_back({path, *stamp});
    else
      notFull.push_back({path, *stamp});
  }
  auto byStamp = [](std::vector<Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.stamp < b.stamp; });
  };
  byStamp(full);
  byStamp(notFull);
  if (full.size() > 1) {
    size_t start = 0;
    int64_t widest = full.front().stamp + kStampYear - full.back().stamp;
    for (size_t i = 1; i < full.size(); ++i) {
      if (full[i].stamp - full[i - 1].stamp > widest) {
        widest = full[i].stamp - full[i - 1].stamp;
        start = i;
      }
    }
    std::rotate(full.begin(), full.begin() + static_cast<ptrdiff_t>(start), full.end());
  }
  std::vector<fs::path> ordered;
  for (const auto* group : {&full, &notFull, &empty}) {
    for (const Entry& e : *group) ordered.push_back(e.path);
  }
  return ordered;
}

// Every kind but the short-term log gets the graph layout, so FindLogFiles must deal with the
// long-term log before calling this.
logging::RotatingLogLayout LayoutOf(LogKind kind) {
  if (kind == LogKind::kShortTerm) {
    return {logging::kShortTermFolder, true, logging::kShortTermPrefix,
            logging::kShortTermFileFull};
  }
  return {logging::kGraphFolder, false, logging::kGraphPrefix, logging::kGraphFileFull};
}

}  // namespace

std::optional<LogKind> ParseLogKind(std::string_view word) {
  if (word == "short" || word == "short-term") return LogKind::kShortTerm;
  if (word == "graph") return LogKind::kGraph;
  if (word == "long" || word == "long-term") return LogKind::kLongTerm;
  return std::nullopt;
}

size_t RecordSizeOf(LogKind kind) {
  return kind == LogKind::kLongTerm ? logging::kLongTermRecordSize : logging::kSampleRecordSize;
}

std::vector<fs::path> FindLogFiles(LogKind kind, const fs::path& source, std::string* error) {
  std::error_code ec;
  if (fs::is_regular_file(source, ec)) return {source};
  if (!fs::is_directory(source, ec)) {
    *error = source.string() + " is neither a file nor a folder";
    return {};
  }
  const platform::CeFileSystem root(source);
  std::vector<fs::path> files;
  if (kind == LogKind::kLongTerm) {
    if (root.IsFile(logging::kLongTermFile)) return {*root.Resolve(logging::kLongTermFile)};
    // A USB drive: the copies the data logger dialog made. One is read at a time.
    const auto copies = root.List("\\", kLongTermCopyPattern, false);
    if (copies.size() == 1) return {source / copies[0]};
    *error = copies.empty() ? "no long-term log in " + source.string()
                            : source.string() + " holds several long-term copies: name one";
    return {};
  }
  logging::RotatingLogLayout layout = LayoutOf(kind);
  const std::string folder =
      layout.rooted ? root.RootedPath(layout.folder) : std::string(layout.folder);
  if (!root.IsFolder(folder)) layout.folder = "\\", layout.rooted = false;  // the log's own folder
  files = OrderByRecordTimes(RotatingLogFiles(root, layout), layout.fullBytes);
  if (files.empty()) *error = "no " + std::string(layout.prefix) + " files in " + source.string();
  return files;
}

// All or nothing: one file that cannot be opened or fully read discards the records gathered so
// far.
std::optional<std::vector<uint8_t>> ReadRecords(const std::vector<fs::path>& files,
                                                size_t recordSize, std::string* error) {
  std::vector<uint8_t> records;
  for (const fs::path& path : files) {
    const auto file = platform::RecordFile::OpenForReading(path, recordSize);
    if (!file) {
      *error = "cannot open " + path.string();
      return std::nullopt;
    }
    // Leaving out a partial tail in each file keeps the next file's records aligned. With 20-byte
    // records, a 50-byte file adds 40 bytes.
    const size_t bytes = static_cast<size_t>(file->WholeRecordBytes());
    const size_t at = records.size();
    records.resize(at + bytes);
    const auto read = file->ReadAt(0, std::span<uint8_t>(records.data() + at, bytes));
    // A short read counts as a failure, since the rest of the resized buffer would otherwise pass
    // for records of zeros.
    if (!read || *read != bytes) {
      *error = "cannot read " + path.string();
      return std::nullopt;
    }
  }
  return records;
}

}  // namespace kelvor::logtool
