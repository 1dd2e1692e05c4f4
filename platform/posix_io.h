#pragma once
// The platform layer's own POSIX helpers for files: an owned descriptor, whole writes that go
// through the (possibly simulated full) medium, whole reads, and flushing a folder so that a
// new or renamed entry survives a power cut. Used by the platform's file code only.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace kelvor::platform {

class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  ~UniqueFd();
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and tells whether the close succeeded (a deferred write error shows here).
  bool Close();

 private:
  int fd_;
};

// Writes all bytes at the current position (offset < 0) or at the offset; false on any error
// or when the medium takes fewer bytes (errno is then ENOSPC). `path` names the file for the
// simulated full medium.
bool WriteAll(int fd, const std::filesystem::path& path, const uint8_t* data, size_t size,
              off_t offset = -1);

// Reads exactly size bytes at the offset; the number of bytes read (less at the end of the
// file), or -1 on error.
ssize_t ReadAt(int fd, uint8_t* data, size_t size, off_t offset);

// Flushes the folder that holds `path`, so that a file created or renamed there stays.
void SyncFolderOf(const std::filesystem::path& path);

}  // namespace kelvor::platform
