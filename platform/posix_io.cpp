/*
 * Wraps descriptors and the read, write and flush calls so that interrupted or partial transfers
 * are carried on to the end. WriteAll first asks MediumAccepts how much may be written, which is
 * where a simulated full medium takes effect.
 */
#include "platform/posix_io.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/medium_faults.h"

namespace kelvor::platform {

UniqueFd::~UniqueFd() {
  if (fd_ >= 0) ::close(fd_);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool UniqueFd::Close() {
  const int fd = fd_;
  // Given up before the close, so the destructor cannot close the same number again, even after a
  // failed close.
  fd_ = -1;
  return fd < 0 || ::close(fd) == 0;
}

bool WriteAll(int fd, const std::filesystem::path& path, const uint8_t* data, size_t size,
              off_t offset) {
  const size_t granted = MediumAccepts(path, size);
  size_t left = granted;
  while (left > 0) {
    const ssize_t n = offset < 0 ? ::write(fd, data, left) : ::pwrite(fd, data, left, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= static_cast<size_t>(n);
    if (offset >= 0) offset += n;
  }
  // The granted part has been written by now, as on a drive that fills up midway: with 40 of 60
  // bytes granted, 40 reach the file and the call fails.
  if (granted < size) {
    errno = ENOSPC;
    return false;
  }
  return true;
}

ssize_t ReadAt(int fd, uint8_t* data, size_t size, off_t offset) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

void SyncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  // A bare file name has an empty parent path, which stands for the current folder. Errors are not
  // reported to the caller.
  UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

}  // namespace kelvor::platform
