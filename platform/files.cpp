/*
 * Reads, copies and replaces files on a POSIX host. A replacement runs in two halves: StageFile
 * fills, flushes and closes a temporary file beside the target, and CommitStaged renames it over
 * the target and syncs the folder. ReplaceFile and CopyFileAtomically join the halves, while
 * StageCopy leaves the second to its caller. CopyToNewFile instead writes directly into a target
 * it creates and compares the result with the source. Failure messages end in the text of errno,
 * so that value has to be set, or still intact, when Fail runs.
 */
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

#include "platform/posix_io.h"

namespace kelvor::platform {
namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// Writes a new content beside the target and flushes it; the caller renames it.
// `fill` writes the content into the descriptor; false from it abandons the file.
template <typename Fill>
std::optional<std::filesystem::path> StageFile(const std::filesystem::path& target, mode_t mode,
                                               std::string* error, Fill fill) {
  // The temporary shares the target's folder because a rename cannot cross file systems. For
  // /data/a.txt the pattern is /data/.a.txt.XXXXXX, whose six X mkstemp overwrites in place, so
  // the string holds the real name afterwards.
  std::string temporary = target.parent_path() / ("." + target.filename().string() + ".XXXXXX");
  UniqueFd out(::mkstemp(temporary.data()));
  if (!out.valid()) {
    Fail(error, "cannot create a file beside " + target.string());
    return std::nullopt;
  }
  auto discard = [&](const std::string& what) -> std::optional<std::filesystem::path> {
    // Comes before the unlink, which could overwrite the errno of the step that failed.
    Fail(error, what);
    ::unlink(temporary.c_str());
    return std::nullopt;
  };
  std::string why;
  if (!fill(out.get(), temporary, &why)) return discard(why);
  // mkstemp creates the file with mode 0600; fchmod sets the wanted bits exactly, unaffected by
  // the umask.
  if (::fchmod(out.get(), mode) != 0) return discard("cannot set mode of " + temporary);
  // Flushed before any rename: otherwise a power cut could leave the target's name on content that
  // never reached the disk.
  if (::fsync(out.get()) != 0) return discard("cannot flush " + temporary);
  if (!out.Close()) return discard("cannot close " + temporary);
  return std::filesystem::path(temporary);
}

template <typename Fill>
bool ReplaceFile(const std::filesystem::path& target, mode_t mode, std::string* error, Fill fill) {
  const auto staged = StageFile(target, mode, error, fill);
  return staged && CommitStaged(*staged, target, error);
}

int64_t Nanoseconds(int64_t seconds, int64_t nanoseconds) {
  return seconds * 1'000'000'000 + nanoseconds;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileStart(const std::filesystem::path& path,
                                                  size_t maxBytes) {
  // Non-blocking, so that a named pipe or a device in the file's place is refused at once
  // instead of waited on; on a regular file the flag changes nothing.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t chunk[8192];
  while (bytes.size() < maxBytes) {
    // The last request shrinks to what is left: with maxBytes 10000 and full reads, the loop asks
    // for 8192 and then 1808 bytes. An empty file gives an empty vector, not nullopt.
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
  // The kernel sets STATX_BTIME in the returned mask only where it filled in a birth time, so the
  // mask decides, not the field's value.
  const statx_timestamp& t = (st.stx_mask & STATX_BTIME) ? st.stx_btime : st.stx_mtime;
  return FileFacts{st.stx_size, Nanoseconds(t.tv_sec, t.tv_nsec), st.stx_ino};
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error) {
  return ReplaceFile(path, 0644, error,
                     [&](int fd, const std::string& temporary, std::string* why) {
                       if (WriteAll(fd, temporary, bytes.data(), bytes.size())) return true;
                       *why = "cannot write " + path.string();
                       return false;
                     });
}

namespace {

// Non-blocking, so that a named pipe in the source's place is refused instead of waited on.
std::optional<std::filesystem::path> StageCopyOf(
    const std::filesystem::path& source, const std::filesystem::path& target,
    const std::function<void(std::span<const uint8_t>)>& seen, std::string* error, int openFlags) {
  // CopyFileAtomically passes 0 and so follows a link at the source's last component; StageCopy
  // passes O_NOFOLLOW, and the open fails on one.
  UniqueFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | openFlags));
  if (!in.valid()) {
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
  return StageFile(target, st.st_mode & 07777, error,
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
                       // The callback gets a block before it is written, so it may have seen bytes
                       // of a copy that then fails; its findings count only once a path is
                       // returned.
                       if (seen)
                         seen(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(n)));
                       if (!WriteAll(fd, temporary, buffer.data(), static_cast<size_t>(n))) {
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
  // The rename is a change to the folder, so the folder is flushed for it to outlast a power cut.
  SyncFolderOf(target);
  return true;
}

bool SwapInFolder(const std::filesystem::path& newFolder, const std::filesystem::path& target,
                  std::string* error) {
  struct stat st {};
  const bool targetExists = ::lstat(target.c_str(), &st) == 0;
  // An exchange needs both names to exist. Without a target, RENAME_NOREPLACE makes the call fail
  // instead of overwriting something that appeared after the lstat.
  const unsigned flags = targetExists ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, newFolder.c_str(), AT_FDCWD, target.c_str(), flags) != 0) {
    // EINVAL is the answer of a file system that lacks the flag. The fallback below covers just
    // the exchange; other errors, and EINVAL without a target, are reported as failures.
    if (errno != EINVAL || !targetExists) {
      return Fail(error,
                  "cannot put " + newFolder.string() + " in the place of " + target.string());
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
  SyncFolderOf(target);
  return true;
}

std::optional<uint64_t> FreeDiskBytes(const std::filesystem::path& path) {
  struct statvfs vfs {};
  if (::statvfs(path.c_str(), &vfs) != 0) return std::nullopt;
  // f_bavail counts blocks open to unprivileged users, in units of f_frsize: 1000 blocks of 4096
  // bytes give 4,096,000. Both factors are widened first so that the product is computed in 64
  // bits.
  return static_cast<uint64_t>(vfs.f_bavail) * static_cast<uint64_t>(vfs.f_frsize);
}

bool CopyToNewFile(const std::filesystem::path& source, const std::filesystem::path& target,
                   uint64_t bytes, const CopyProgress& progress, std::string* error) {
  UniqueFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!in.valid()) return Fail(error, "cannot open " + source.string());
  struct stat sourceFacts {};
  if (::fstat(in.get(), &sourceFacts) != 0 || !S_ISREG(sourceFacts.st_mode)) {
    errno = EINVAL;
    return Fail(error, source.string() + " is not a file");
  }
  // O_EXCL fails on an existing name, and discard is defined only after this open, so no failure
  // path here unlinks a file that was there before. O_RDWR because the copy is read back through
  // the same descriptor.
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
    // 150000 bytes go as 65536, 65536 and 18928. With bytes 0 neither loop runs and the target
    // stays empty.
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
  // Has to come before the cache is dropped below: POSIX_FADV_DONTNEED does not discard pages that
  // are still waiting to be written out.
  if (::fsync(out.get()) != 0) return discard("cannot flush " + target.string());
  SyncFolderOf(target);

  // Read the copy back from the medium, not from the cache of what was just written.
  ::posix_fadvise(out.get(), 0, 0, POSIX_FADV_DONTNEED);
  std::array<uint8_t, kBlock> copy{};
  for (uint64_t done = 0; done < bytes;) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(kBlock, bytes - done));
    const off_t at = static_cast<off_t>(done);
    // The source is read a second time, so a source whose copied bytes changed since the first
    // pass fails here too. A mismatch sets no errno, hence EIO.
    if (ReadAt(in.get(), buffer.data(), want, at) != static_cast<ssize_t>(want) ||
        ReadAt(out.get(), copy.data(), want, at) != static_cast<ssize_t>(want) ||
        std::memcmp(buffer.data(), copy.data(), want) != 0) {
      errno = EIO;
      return discard("the copy on " + target.string() + " differs from " + source.string());
    }
    done += want;
  }
  struct stat st {};
  // The loop compared just the first bytes; the size shows that nothing follows them.
  if (::fstat(out.get(), &st) != 0 || static_cast<uint64_t>(st.st_size) != bytes) {
    errno = EIO;
    return discard("the copy on " + target.string() + " has the wrong size");
  }
  if (!out.Close()) return discard("cannot close " + target.string());
  return true;
}

}  // namespace kelvor::platform
