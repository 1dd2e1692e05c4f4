#include "platform/usb_drive.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace kelvor::platform {
namespace fs = std::filesystem;

namespace {

std::string Unescape(std::string_view field) {
  const auto octal = [](char c) { return c >= '0' && c <= '7'; };
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // All three octal digits must be present, otherwise the backslash is kept as it is. "\040"
    // gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
    if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) &&
        octal(field[i + 3])) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                               (field[i + 3] - '0'));
      i += 3;
      continue;
    }
    out += field[i];
  }
  return out;
}

}  // namespace

std::vector<std::string> MountPointsInMountInfo(std::string_view mountInfo) {
  std::vector<std::string> points;
  size_t lineStart = 0;
  while (lineStart < mountInfo.size()) {
    size_t lineEnd = mountInfo.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = mountInfo.size();
    const std::string_view line = mountInfo.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    // Fields: mount id, parent id, major:minor, root, mount point, ...
    size_t at = 0;
    std::string_view field;
    // After five rounds field holds the mount point: "41 22 8:1 / /media/My\040Disk rw" yields
    // "/media/My Disk". A line with fewer fields ends with field empty and adds nothing.
    for (int k = 0; k < 5; ++k) {
      while (at < line.size() && line[at] == ' ') ++at;
      const size_t end = std::min(line.find(' ', at), line.size());
      field = line.substr(at, end - at);
      at = end;
      if (field.empty()) break;
    }
    if (!field.empty()) points.push_back(Unescape(field));
  }
  return points;
}

bool IsMountPoint(const fs::path& folder) {
  struct stat self {
  }, parent{};
  if (::lstat(folder.c_str(), &self) != 0 || !S_ISDIR(self.st_mode)) return false;
  std::error_code ec;
  const fs::path real = fs::canonical(folder, ec);
  if (ec) return false;
  if (::stat(real.parent_path().c_str(), &parent) != 0) return false;
  if (self.st_dev != parent.st_dev) return true;
  std::ifstream in("/proc/self/mountinfo");
  std::stringstream text;
  text << in.rdbuf();
  for (const std::string& point : MountPointsInMountInfo(text.str())) {
    if (point == real.string()) return true;
  }
  return false;
}

bool IsMountedDrive(const CeFileSystem& fs, std::string_view ceFolder) {
  const auto host = fs.Resolve(ceFolder);
  std::error_code ec;
  // Comes before the marker check, so a missing folder means no drive even with simulated drives.
  if (!host || !fs::is_directory(fs::symlink_status(*host, ec))) return false;
  if (fs::is_regular_file(fs.root() / kSimulatedDrivesMarker, ec)) return true;
  return IsMountPoint(*host);
}

std::optional<std::string> MountedUsbDrive(const CeFileSystem& fs) {
  // Only the folder of the current layout is looked at; a drive mounted on the other one is not
  // reported.
  const std::string folder(fs.HardDiskExists() ? kIcopDriveFolder : kAbDriveFolder);
  if (IsMountedDrive(fs, folder)) return folder;
  return std::nullopt;
}

}  // namespace kelvor::platform
