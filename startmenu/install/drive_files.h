#pragma once
// Files of a package on the USB drive. Whatever the drive holds is outside input: a name is
// matched as the panel's file system matches names, nothing may lead out of the drive, and
// links and special files (pipes, devices) are never read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ce_path.h"

namespace kelvor::startmenu {

// The host path of a regular file below the drive folder, when no name on the way from the
// drive folder to it is a link; nullopt otherwise (missing, a link, a folder, a device).
std::optional<std::filesystem::path> DriveFile(const platform::CeFileSystem& fs,
                                               std::string_view driveFolder,
                                               std::string_view cePath);

// Size of such a file.
std::optional<uint64_t> DriveFileSize(const std::filesystem::path& file);

}  // namespace kelvor::startmenu
