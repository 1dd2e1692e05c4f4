#pragma once
// Replacing a program file so that a power cut leaves either the old or the new program, never
// a torn one: the copy goes to a temporary file beside the target, is flushed to the disk, and
// is renamed over the target. A source that cannot be read leaves the target untouched.

#include <filesystem>
#include <string>

namespace kelvor::boot {

bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target,
                        std::string* error);

}  // namespace kelvor::boot
