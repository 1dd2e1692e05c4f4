#include "platform/files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>

#include "platform/posix_io.h"

namespace kelvor::platform {
namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// Writes a new content beside the target, flushes it, and renames it over the target.
// `fill` writes the content into the descriptor; false from it abandons the replacement.
template <typename Fill>
bool ReplaceFile(const std::filesystem::path& target, mode_t mode, std::string* error, Fill fill) {
  std::string temporary = target.parent_path() / ("." + target.filename().string() + ".XXXXXX");
  UniqueFd out(::mkstemp(temporary.data()));
  if (!out.valid()) return Fail(error, "cannot create a file beside " + target.string());
  auto discard = [&](const std::string& what) {
    const bool result = Fail(error, what);
    ::unlink(temporary.c_str());
    return result;
  };
  std::string why;
  if (!fill(out.get(), temporary, &why)) return discard(why);
  if (::fchmod(out.get(), mode) != 0) return discard("cannot set mode of " + temporary);
  if (::fsync(out.get()) != 0) return discard("cannot flush " + temporary);
  if (!out.Close()) return discard("cannot close " + temporary);
  if (::rename(temporary.c_str(), target.c_str()) != 0)
    return discard("cannot replace " + target.string());
  // The rename itself reaches the disk with the folder.
  SyncFolderOf(target);
  return true;
}

int64_t Nanoseconds(int64_t seconds, int64_t nanoseconds) {
  return seconds * 1'000'000'000 + nanoseconds;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileStart(const std::filesystem::path& path,
                                                  size_t maxBytes) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return std::nullopt;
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

std::optional<FileFacts> StatFile(const std::filesystem::path& path) {
  struct statx st {};
  if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW,
              STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME | STATX_INO, &st) != 0) {
    return std::nullopt;
  }
  if (!S_ISREG(st.stx_mode)) return std::nullopt;
  const statx_timestamp& t = (st.stx_mask & STATX_BTIME) ? st.stx_btime : st.stx_mtime;
  return FileFacts{st.stx_size, Nanoseconds(t.tv_sec, t.tv_nsec), st.stx_ino};
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  return ReplaceFile(path, 0644, nullptr,
                     [&](int fd, const std::string& temporary, std::string* why) {
                       if (WriteAll(fd, temporary, bytes.data(), bytes.size())) return true;
                       *why = "cannot write " + path.string();
                       return false;
                     });
}

bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string* error) {
  UniqueFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.valid()) return Fail(error, "cannot open " + source.string());
  struct stat st {};
  if (::fstat(in.get(), &st) != 0) return Fail(error, "cannot read " + source.string());
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return Fail(error, source.string() + " is not a file");
  }
  // Programs are executables: the copy keeps the source's permission bits.
  return ReplaceFile(target, st.st_mode & 07777, error,
                     [&](int fd, const std::string& temporary, std::string* why) {
                       std::array<uint8_t, 65536> buffer{};
                       for (;;) {
                         const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
                         if (n < 0 && errno == EINTR) continue;
                         if (n < 0) {
                           *why = "cannot read " + source.string();
                           return false;
                         }
                         if (n == 0) return true;
                         if (!WriteAll(fd, temporary, buffer.data(), static_cast<size_t>(n))) {
                           *why = "cannot write beside " + target.string();
                           return false;
                         }
                       }
                     });
}

bool CopyToNewFile(const std::filesystem::path& source, const std::filesystem::path& target,
                   uint64_t bytes, const CopyProgress& progress, std::string* error) {
  UniqueFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.valid()) return Fail(error, "cannot open " + source.string());
  UniqueFd out(::open(target.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (!out.valid()) return Fail(error, "cannot create " + target.string());
  auto discard = [&](const std::string& what) {
    const bool result = Fail(error, what);
    out.Close();
    ::unlink(target.c_str());
    SyncFolderOf(target);
    return result;
  };

  constexpr size_t kBlock = 65536;
  std::array<uint8_t, kBlock> buffer{};
  for (uint64_t done = 0; done < bytes;) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(kBlock, bytes - done));
    const ssize_t n = ReadAt(in.get(), buffer.data(), want, static_cast<off_t>(done));
    if (n != static_cast<ssize_t>(want)) {
      if (n >= 0) errno = EIO;  // the source ended early
      return discard("cannot read " + source.string());
    }
    if (!WriteAll(out.get(), target, buffer.data(), want, static_cast<off_t>(done))) {
      return discard("cannot write " + target.string());
    }
    done += want;
    if (progress) progress(done, bytes);
  }
  if (::fsync(out.get()) != 0) return discard("cannot flush " + target.string());
  SyncFolderOf(target);

  // Read the copy back from the medium, not from the cache of what was just written.
  ::posix_fadvise(out.get(), 0, 0, POSIX_FADV_DONTNEED);
  std::array<uint8_t, kBlock> copy{};
  for (uint64_t done = 0; done < bytes;) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(kBlock, bytes - done));
    const off_t at = static_cast<off_t>(done);
    if (ReadAt(in.get(), buffer.data(), want, at) != static_cast<ssize_t>(want) ||
        ReadAt(out.get(), copy.data(), want, at) != static_cast<ssize_t>(want) ||
        std::memcmp(buffer.data(), copy.data(), want) != 0) {
      errno = EIO;
      return discard("the copy on " + target.string() + " differs from " + source.string());
    }
    done += want;
  }
  struct stat st {};
  if (::fstat(out.get(), &st) != 0 || static_cast<uint64_t>(st.st_size) != bytes) {
    errno = EIO;
    return discard("the copy on " + target.string() + " has the wrong size");
  }
  if (!out.Close()) return discard("cannot close " + target.string());
  return true;
}

}  // namespace kelvor::platform
