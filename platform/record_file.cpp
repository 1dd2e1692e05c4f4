#include "platform/record_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/medium_flusher.h"

namespace kelvor::platform {

std::optional<RecordFile> RecordFile::OpenForWriting(const std::filesystem::path& path,
                                                     RecordFileOpen how, size_t recordSize,
                                                     RecordFileFlush flush) {
  const bool writeThrough = flush == RecordFileFlush::kWriteThrough;
  int flags = O_RDWR | O_CLOEXEC;
  if (how == RecordFileOpen::kCreateIfMissing) flags |= O_CREAT;
  if (how == RecordFileOpen::kCreateNew) flags |= O_CREAT | O_EXCL;
  if (writeThrough) flags |= O_DSYNC;
  struct stat before {};
  // O_CREAT does not tell whether open made the file, so this has to look before the open.
  const bool existed = ::stat(path.c_str(), &before) == 0;
  UniqueFd fd(::open(path.c_str(), flags, 0644));
  if (!fd.valid()) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  // A new file's name must survive a power cut as well as the records in it.
  if (!existed && writeThrough) SyncFolderOf(path);
  return RecordFile(std::move(fd), path, recordSize, !writeThrough, !existed);
}

std::optional<RecordFile> RecordFile::OpenForReading(const std::filesystem::path& path,
                                                     size_t recordSize) {
  // A named pipe in a log's place is refused below instead of waited on here.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return RecordFile(std::move(fd), path, recordSize, false, false);
}

uint64_t RecordFile::WholeRecordBytes() const {
  struct stat st {};
  if (::fstat(fd_.get(), &st) != 0 || st.st_size < 0) return 0;
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  // The record size must not be zero. With 16-byte records a file of 50 bytes gives 50 - 2 = 48.
  return size - size % recordSize_;
}

bool RecordFile::Append(std::span<const uint8_t> record) {
  // A cut-off record at the end is shorter than a record, so this one covers it whole.
  const uint64_t end = WholeRecordBytes();
  // The length is not compared with recordSize_: a record of another size would break the
  // boundaries for later appends.
  const bool written =
      WriteAll(fd_.get(), path_, record.data(), record.size(), static_cast<off_t>(end));
  if (flushBehind_) MediumFlusher::Instance().Flush(path_, created_);
  return written;
}

std::optional<size_t> RecordFile::ReadAt(uint64_t offset, std::span<uint8_t> into) const {
  // The qualifier is needed because this member hides the free function of the same name. The
  // offset is not limited to whole records; a caller that wants only those bounds it with
  // WholeRecordBytes.
  const ssize_t n =
      platform::ReadAt(fd_.get(), into.data(), into.size(), static_cast<off_t>(offset));
  if (n < 0) return std::nullopt;
  return static_cast<size_t>(n);
}

}  // namespace kelvor::platform
