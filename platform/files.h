#pragma once
// Whole-file reads and crash-safe writes on host paths. A file that is replaced is written to a
// temporary file beside it, flushed to the disk and renamed over it, so that a power cut leaves
// the old or the new content, never a torn file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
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

// False, the target as it was and a message on failure (a full or pulled drive among them).
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr);

// Replaces target by a copy of source, keeping the source's permission bits. A source that
// cannot be read leaves the target as it was. False and a message on failure.
bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string* error);

}  // namespace kelvor::platform
