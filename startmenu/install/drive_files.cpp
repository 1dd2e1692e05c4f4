/*
 * Maps a panel path to a host file on the USB drive, checking each name with lstat, which sees a
 * link itself and not its target.
 */
#include "startmenu/install/drive_files.h"

#include <sys/stat.h>

namespace kelvor::startmenu {
namespace fs = std::filesystem;

std::optional<fs::path> DriveFile(const platform::CeFileSystem& fs, std::string_view driveFolder,
                                  std::string_view cePath) {
  const auto drive = fs.Resolve(driveFolder);
  const auto file = fs.Resolve(cePath);
  if (!drive || !file) return std::nullopt;
  const fs::path relative = file->lexically_relative(*drive);
  // A file outside the drive folder gives a relative path that starts with "..".
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  fs::path at = *drive;
  struct stat st {};
  for (const fs::path& name : relative) {
    at /= name;
    if (::lstat(at.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return std::nullopt;
  }
  // st still describes the last name checked, which is the file itself.
  if (!S_ISREG(st.st_mode)) return std::nullopt;
  return at;
}

std::optional<uint64_t> DriveFileSize(const fs::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

}  // namespace kelvor::startmenu
