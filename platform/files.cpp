#include "platform/files.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>

namespace kelvor::platform {
namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void FlushFolderOf(const std::filesystem::path& target) {
  // A rename reaches the disk with its folder.
  Fd folder(::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
}

// Writes a new content beside the target and flushes it; the caller renames it.
// `fill` writes the content into the descriptor; false from it abandons the file.
template <typename Fill>
std::optional<std::filesystem::path> StageFile(const std::filesystem::path& target, mode_t mode,
                                               std::string* error, Fill fill) {
  std::string temporary = target.parent_path() / ("." + target.filename().string() + ".XXXXXX");
  Fd out(::mkstemp(temporary.data()));
  if (out.get() < 0) {
    Fail(error, "cannot create a file beside " + target.string());
    return std::nullopt;
  }
  auto discard = [&](const std::string& what) -> std::optional<std::filesystem::path> {
    Fail(error, what);
    ::unlink(temporary.c_str());
    return std::nullopt;
  };
  std::string why;
  if (!fill(out.get(), &why)) return discard(why);
  if (::fchmod(out.get(), mode) != 0) return discard("cannot set mode of " + temporary);
  if (::fsync(out.get()) != 0) return discard("cannot flush " + temporary);
  if (!out.Close()) return discard("cannot close " + temporary);
  return std::filesystem::path(temporary);
}

template <typename Fill>
bool ReplaceFile(const std::filesystem::path& target, mode_t mode, std::string* error, Fill fill) {
  const auto staged = StageFile(target, mode, error, fill);
  return staged && CommitStaged(*staged, target, error);
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileStart(const std::filesystem::path& path,
                                                  size_t maxBytes) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t chunk[8192];
  while (bytes.size() < maxBytes) {
    const ssize_t n = ::read(fd.get(), chunk, std::min(sizeof chunk, maxBytes - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

std::optional<uint64_t> FileSize(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  return size;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error) {
  return ReplaceFile(path, 0644, error, [&](int fd, std::string* why) {
    if (WriteAll(fd, bytes.data(), bytes.size())) return true;
    *why = "cannot write " + path.string();
    return false;
  });
}

namespace {

// Non-blocking, so that a named pipe in the source's place is refused instead of waited on.
std::optional<std::filesystem::path> StageCopyOf(
    const std::filesystem::path& source, const std::filesystem::path& target,
    const std::function<void(std::span<const uint8_t>)>& seen, std::string* error,
    int openFlags) {
  Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | openFlags));
  if (in.get() < 0) {
    Fail(error, "cannot open " + source.string());
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(in.get(), &st) != 0) {
    Fail(error, "cannot read " + source.string());
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    Fail(error, source.string() + " is not a file");
    return std::nullopt;
  }
  // Programs are executables: the copy keeps the source's permission bits.
  return StageFile(target, st.st_mode & 07777, error, [&](int fd, std::string* why) {
    std::array<uint8_t, 65536> buffer{};
    for (;;) {
      const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        *why = "cannot read " + source.string();
        return false;
      }
      if (n == 0) return true;
      if (seen) seen(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(n)));
      if (!WriteAll(fd, buffer.data(), static_cast<size_t>(n))) {
        *why = "cannot write beside " + target.string();
        return false;
      }
    }
  });
}

}  // namespace

bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string* error) {
  const auto staged = StageCopyOf(source, target, nullptr, error, 0);
  return staged && CommitStaged(*staged, target, error);
}

std::optional<std::filesystem::path> StageCopy(
    const std::filesystem::path& source, const std::filesystem::path& target,
    const std::function<void(std::span<const uint8_t>)>& seen, std::string* error) {
  return StageCopyOf(source, target, seen, error, O_NOFOLLOW);
}

bool CommitStaged(const std::filesystem::path& staged, const std::filesystem::path& target,
                  std::string* error) {
  if (::rename(staged.c_str(), target.c_str()) != 0) {
    Fail(error, "cannot replace " + target.string());
    ::unlink(staged.c_str());
    return false;
  }
  FlushFolderOf(target);
  return true;
}

bool SwapInFolder(const std::filesystem::path& newFolder, const std::filesystem::path& target,
                  std::string* error) {
  struct stat st {};
  const bool targetExists = ::lstat(target.c_str(), &st) == 0;
  const unsigned flags = targetExists ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, newFolder.c_str(), AT_FDCWD, target.c_str(), flags) != 0) {
    if (errno != EINVAL || !targetExists) {
      return Fail(error, "cannot put " + newFolder.string() + " in the place of " + target.string());
    }
    // A file system without the exchange: three renames, the target gone only between two.
    const std::string aside = newFolder.string() + ".previous";
    if (::rename(target.c_str(), aside.c_str()) != 0) {
      return Fail(error, "cannot move " + target.string() + " aside");
    }
    if (::rename(newFolder.c_str(), target.c_str()) != 0) {
      const bool result = Fail(error, "cannot rename " + newFolder.string());
      ::rename(aside.c_str(), target.c_str());
      return result;
    }
    ::rename(aside.c_str(), newFolder.c_str());
  }
  FlushFolderOf(target);
  return true;
}

std::optional<uint64_t> FreeDiskBytes(const std::filesystem::path& path) {
  struct statvfs vfs {};
  if (::statvfs(path.c_str(), &vfs) != 0) return std::nullopt;
  return static_cast<uint64_t>(vfs.f_bavail) * static_cast<uint64_t>(vfs.f_frsize);
}

}  // namespace kelvor::platform
