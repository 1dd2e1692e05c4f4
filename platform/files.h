#pragma once
// Whole-file reads and crash-safe writes on host paths. A file that is replaced is written to a
// temporary file beside it, flushed to the disk and renamed over it, so that a power cut leaves
// the old or the new content, never a torn file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvor::platform {

// At most maxBytes from the start of the file; nullopt when it cannot be opened or is not a
// regular file (a named pipe in its place is refused, never waited on).
std::optional<std::vector<uint8_t>> ReadFileStart(const std::filesystem::path& path,
                                                  size_t maxBytes);

// Size of a file; nullopt when it cannot be obtained.
std::optional<uint64_t> FileSize(const std::filesystem::path& path);

// Size and creation time of a file (nanoseconds since the epoch; the file system's birth time,
// or its modification time where the file system keeps no birth time). The clock behind file
// times advances in steps of a few milliseconds, so files made one right after the other can
// share a creation time; their serial number (the inode, which a file system hands out in
// rising order in a folder that nothing was deleted from) then tells which came first.
// nullopt when the path is missing or not a file (a symbolic link is not followed: it is no
// file of ours).
struct FileFacts {
  uint64_t size = 0;
  int64_t creationTime = 0;
  uint64_t serial = 0;
};
std::optional<FileFacts> StatFile(const std::filesystem::path& path);

// False, the target as it was and a message on failure (a full or pulled drive among them).
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr);

// Replaces target by a copy of source, keeping the source's permission bits. A source that
// cannot be read leaves the target as it was. False and a message on failure.
bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string* error);

// Bytes copied so far and bytes to copy; called after every block.
using CopyProgress = std::function<void(uint64_t done, uint64_t total)>;

// Copies the first `bytes` bytes of source into target, which must not exist yet (an existing
// target is never touched). The copy is flushed to the medium and then read back from it and
// compared with the source; only then is it reported done. On any failure the partial target
// is removed. False and a message on failure.
bool CopyToNewFile(const std::filesystem::path& source, const std::filesystem::path& target,
                   uint64_t bytes, const CopyProgress& progress, std::string* error);

// The first half of a replacement, for work that must check many new files before any of them
// replaces its target: copies source to a temporary file beside target, flushed to the disk,
// with the source's permission bits, and returns the temporary file's path. `seen` gets every
// byte as it is copied, in order (to check the content on the way). The source must be a
// regular file, opened without following a link. On failure nothing is left behind.
std::optional<std::filesystem::path> StageCopy(
    const std::filesystem::path& source, const std::filesystem::path& target,
    const std::function<void(std::span<const uint8_t>)>& seen, std::string* error);

// The second half: renames the staged file over the target and flushes the folder.
bool CommitStaged(const std::filesystem::path& staged, const std::filesystem::path& target,
                  std::string* error);

// Puts a complete new folder in the place of another in one step: with the target present the
// two are exchanged (the old content then sits under the new folder's name, for the caller to
// remove); without it the new folder is renamed. Both lie in the same folder of one disk.
bool SwapInFolder(const std::filesystem::path& newFolder, const std::filesystem::path& target,
                  std::string* error);

// Bytes free for the program on the disk that holds the path; nullopt when unknown.
std::optional<uint64_t> FreeDiskBytes(const std::filesystem::path& path);

}  // namespace kelvor::platform
