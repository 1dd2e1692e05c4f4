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

// At most maxBytes from the start of the file; nullopt when it cannot be opened.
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

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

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

}  // namespace kelvor::platform
