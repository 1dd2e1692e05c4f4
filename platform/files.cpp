#include "platform/files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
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

// Writes a new content beside the target, flushes it, and renames it over the target.
// `fill` writes the content into the descriptor; false from it abandons the replacement.
template <typename Fill>
bool ReplaceFile(const std::filesystem::path& target, mode_t mode, std::string* error, Fill fill) {
  std::string temporary = target.parent_path() / ("." + target.filename().string() + ".XXXXXX");
  Fd out(::mkstemp(temporary.data()));
  if (out.get() < 0) return Fail(error, "cannot create a file beside " + target.string());
  auto discard = [&](const std::string& what) {
    const bool result = Fail(error, what);
    ::unlink(temporary.c_str());
    return result;
  };
  std::string why;
  if (!fill(out.get(), &why)) return discard(why);
  if (::fchmod(out.get(), mode) != 0) return discard("cannot set mode of " + temporary);
  if (::fsync(out.get()) != 0) return discard("cannot flush " + temporary);
  if (!out.Close()) return discard("cannot close " + temporary);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return discard("cannot replace " + target.string());
  // The rename itself reaches the disk with the folder.
  Fd folder(::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
  return true;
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

bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string* error) {
  Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return Fail(error, "cannot open " + source.string());
  struct stat st {};
  if (::fstat(in.get(), &st) != 0) return Fail(error, "cannot read " + source.string());
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return Fail(error, source.string() + " is not a file");
  }
  // Programs are executables: the copy keeps the source's permission bits.
  return ReplaceFile(target, st.st_mode & 07777, error, [&](int fd, std::string* why) {
    std::array<uint8_t, 65536> buffer{};
    for (;;) {
      const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        *why = "cannot read " + source.string();
        return false;
      }
      if (n == 0) return true;
      if (!WriteAll(fd, buffer.data(), static_cast<size_t>(n))) {
        *why = "cannot write beside " + target.string();
        return false;
      }
    }
  });
}

}  // namespace kelvor::platform
