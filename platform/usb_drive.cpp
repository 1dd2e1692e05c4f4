#include "platform/usb_drive.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace kelvor::platform {
namespace fs = std::filesystem;
namespace {

// Mount table fields escape blanks, tabs, line ends and backslashes as three octal digits.
std::string UnescapeMountField(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string_view::npos) {
        out += static_cast<char>(std::stoi(std::string(digits), nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

fs::path Canonical(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : c;
}

bool ListedInMountTable(const fs::path& folder) {
  const char* standIn = std::getenv("KELVOR_MOUNTINFO");
  std::ifstream table(standIn && *standIn ? standIn : "/proc/self/mountinfo");
  const fs::path wanted = Canonical(folder);
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string id, parent, device, root, mountPoint;
    if (!(fields >> id >> parent >> device >> root >> mountPoint)) continue;
    if (Canonical(UnescapeMountField(mountPoint)) == wanted) return true;
  }
  return false;
}

}  // namespace

bool UsbDriveMounted(const CeFileSystem& fileSystem, std::string_view ceFolder) {
  const auto folder = fileSystem.Resolve(ceFolder);
  if (!folder) return false;
  struct stat here {
  }, parent{};
  if (::stat(folder->c_str(), &here) != 0 || !S_ISDIR(here.st_mode)) return false;
  const fs::path above = folder->parent_path();
  if (::stat(above.empty() ? "." : above.c_str(), &parent) == 0 && parent.st_dev != here.st_dev) {
    return true;
  }
  return ListedInMountTable(*folder);
}

}  // namespace kelvor::platform
