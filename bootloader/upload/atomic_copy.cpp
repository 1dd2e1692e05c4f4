/*
 * Replaces a target file with a copy of a source so that its name leads to either the old content
 * or the complete new one. The data goes to a temporary file in the same folder, which is flushed,
 * closed and only then renamed over the target. A failure before the rename leaves the target
 * untouched.
 */
#include "bootloader/upload/atomic_copy.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace kelvor::boot {
namespace {

// Owns one descriptor and closes it on every way out; copying is barred because two owners would
// close the same number twice.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Forgets the descriptor first, so the destructor does not close it again even when this close
  // fails.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Takes the reason from errno, so nothing that changes errno may run between the failed call and
// this one.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// One write may take only part of the data: if 40000 of 65536 bytes go out, the loop continues
// with the other 25536.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string* error) {
  Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return Fail(error, "cannot open " + source.string());
  struct stat st {};
  if (::fstat(in.get(), &st) != 0) return Fail(error, "cannot read " + source.string());
  if (!S_ISREG(st.st_mode)) {
    // fstat succeeded and left no reason in errno, so one is set for Fail.
    errno = EINVAL;
    return Fail(error, source.string() + " is not a file");
  }

  // Beside the target because a rename cannot cross file systems; mkstemp overwrites the X's in
  // place, so this string then holds the real name.
  std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
  Fd out(::mkstemp(temporary.data()));
  if (out.get() < 0) return Fail(error, "cannot create a file beside " + target.string());
  auto discard = [&](const std::string& what) {
    // The message is built before unlink, which could change errno.
    const bool result = Fail(error, what);
    ::unlink(temporary.c_str());
    return result;
  };

  std::array<char, 65536> buffer{};
  for (;;) {
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return discard("cannot read " + source.string());
    if (n == 0) break;
    if (!WriteAll(out.get(), buffer.data(), static_cast<size_t>(n))) {
      return discard("cannot write " + temporary);
    }
  }
  // The programs are executables: keep the source's permission bits.
  if (::fchmod(out.get(), st.st_mode & 07777) != 0) return discard("cannot set mode of " + temporary);
  if (::fsync(out.get()) != 0) return discard("cannot flush " + temporary);
  if (!out.Close()) return discard("cannot close " + temporary);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return discard("cannot replace " + target.string());
  // The rename itself reaches the disk with the folder.
  Fd folder(::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The new file is already in place, so a failure here does not fail the copy.
  if (folder.get() >= 0) ::fsync(folder.get());
  return true;
}

}  // namespace kelvor::boot
