#pragma once
// A file of fixed-size records, opened for one call and closed again, as the panel's data logs
// use it. Appends land on a record boundary: a record cut short by a failed write or a power
// cut is overwritten by the next one instead of shifting every later record, and readers see
// only whole records. Appends reach the medium right away, so that a power cut loses at most
// the record being written: either before Append returns (write-through) or, so as not to hold
// up the caller for the milliseconds a flash takes, by the medium flusher right behind it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/posix_io.h"

namespace kelvor::platform {

enum class RecordFileOpen {
  kExisting,         // the file must exist
  kCreateIfMissing,  // created when missing, kept when present
  kCreateNew,        // created; fails when a file of that name exists
};

enum class RecordFileFlush {
  kWriteThrough,  // an append has reached the medium when it returns
  kFlushBehind,   // the medium flusher carries it there right after the append
};

class RecordFile {
 public:
  // For reading and appending.
  static std::optional<RecordFile> OpenForWriting(const std::filesystem::path& path,
                                                  RecordFileOpen how, size_t recordSize,
                                                  RecordFileFlush flush);
  static std::optional<RecordFile> OpenForReading(const std::filesystem::path& path,
                                                  size_t recordSize);

  // Bytes of the whole records in the file (a cut-off record at its end does not count).
  uint64_t WholeRecordBytes() const;
  uint64_t RecordCount() const { return WholeRecordBytes() / recordSize_; }

  // Writes one record after the last whole record; true when all of it was written.
  bool Append(std::span<const uint8_t> record);

  // Reads bytes at an offset; the number of bytes read (fewer at the end of the file), or
  // nullopt on a read error.
  std::optional<size_t> ReadAt(uint64_t offset, std::span<uint8_t> into) const;

 private:
  RecordFile(UniqueFd fd, std::filesystem::path path, size_t recordSize, bool flushBehind,
             bool created)
      : fd_(std::move(fd)),
        path_(std::move(path)),
        recordSize_(recordSize),
        flushBehind_(flushBehind),
        created_(created) {}

  UniqueFd fd_;
  std::filesystem::path path_;
  size_t recordSize_;
  bool flushBehind_;
  bool created_;  // the file's name must reach the medium too
};

}  // namespace kelvor::platform
