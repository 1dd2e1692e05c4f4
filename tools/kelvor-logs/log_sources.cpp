/*
 * Turns the log kind and the source given by the user into a list of files, then joins their
 * records into one buffer. FindLogFiles accepts a single file, a panel's storage root or a plain
 * folder, and tells them apart by what exists on disk. ReadRecords depends on the order of that
 * list, since it appends the files one after another and nothing later sorts the records. Failures
 * are reported through the error string together with an empty result.
 */
#include "tools/kelvor-logs/log_sources.h"

#include <system_error>

#include "panel/logging/graph_log.h"
#include "panel/logging/log_folder.h"
#include "panel/logging/log_records.h"
#include "panel/logging/long_term_log.h"
#include "panel/logging/short_term_log.h"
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

// The message is set only when the returned list is empty.
std::vector<fs::path> FindLogFiles(LogKind kind, const fs::path& source, std::string* error) {
  std::error_code ec;
  // A file named directly is taken as it is, without comparing its name with the kind. The
  // error_code overloads make a missing path an ordinary false instead of an exception.
  if (fs::is_regular_file(source, ec)) return {source};
  if (!fs::is_directory(source, ec)) {
    *error = source.string() + " is neither a file nor a folder";
    return {};
  }
  const platform::CeFileSystem root(source);
  std::vector<fs::path> files;
  if (kind == LogKind::kLongTerm) {
    // The panel's own log takes precedence over any copies in the same folder.
    if (root.IsFile(logging::kLongTermFile)) return {*root.Resolve(logging::kLongTermFile)};
    // A USB drive: the copies the data logger dialog made. One is read at a time.
    const auto copies = root.List("\\", kLongTermCopyPattern, false);
    // A single copy is unambiguous; with several, the user has to name one, because copies are not
    // joined.
    if (copies.size() == 1) return {source / copies[0]};
    *error = copies.empty() ? "no long-term log in " + source.string()
                            : source.string() + " holds several long-term copies: name one";
    return {};
  }
  logging::RotatingLogLayout layout = LayoutOf(kind);
  const std::string folder =
      layout.rooted ? root.RootedPath(layout.folder) : std::string(layout.folder);
  // When the log's folder is not found below the source, the source itself is searched, which
  // covers being pointed straight at the log's own folder.
  if (!root.IsFolder(folder)) layout.folder = "\\", layout.rooted = false;  // the log's own folder
  files = RotatingLogFiles(root, layout);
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
