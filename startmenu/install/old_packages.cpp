/*
 * Chooses which package folder may go and removes it without recursion, relying on the caller's
 * list being sorted.
 */
#include "startmenu/install/old_packages.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "startmenu/package/package_names.h"

namespace kelvor::startmenu {
namespace fs = std::filesystem;

std::optional<std::string> OldestPackage(const std::vector<std::string>& sortedPackages) {
  if (sortedPackages.size() < 2) return std::nullopt;
  return sortedPackages.front();
}

bool DeletePackageFolder(const platform::CeFileSystem& fs, const std::string& package) {
  if (!IsPackageName(package)) return false;
  const auto folder = fs.Resolve(InStorageRoot(fs, package));
  std::error_code ec;
  if (!folder || !fs::is_directory(fs::symlink_status(*folder, ec))) return false;
  for (const auto& entry : fs::directory_iterator(*folder, ec)) {
    // is_directory follows links, so a link to a folder is itself unlinked and its target stays.
    if (!entry.is_directory(ec) || entry.is_symlink(ec)) ::unlink(entry.path().c_str());
  }
  // Fails when a subfolder remains, although the files are gone by then.
  return ::rmdir(folder->c_str()) == 0;
}

}  // namespace kelvor::startmenu
