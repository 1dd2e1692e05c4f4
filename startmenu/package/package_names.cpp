/*
 * Finds program package folders and tells where the panel keeps its own. A listing passes from a
 * wildcard match through an exact name check and a link check to a sort. The panel's storage root
 * rests on one question, whether the hard disk folder exists, and both functions that ask it must
 * agree, or packages would be listed in one place and opened in another.
 */
#include "startmenu/package/package_names.h"

#include <algorithm>
#include <filesystem>

#include "common/storage_root.h"

namespace kelvor::startmenu {

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// The name must be 14 characters long: "can_dryer_p12a" passes, "CAN_DRYER_P12" is one short.
bool IsPackageName(std::string_view name) {
  constexpr std::string_view kPrefix = "CAN_DRYER_P";
  if (name.size() != kPrefix.size() + 3) return false;
  if (UpperCase(name.substr(0, kPrefix.size())) != kPrefix) return false;
  for (char c : name.substr(kPrefix.size())) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alnum) return false;
  }
  return true;
}

std::vector<std::string> ListPackageFolders(const platform::CeFileSystem& fs,
                                            std::string_view ceFolder) {
  std::vector<std::string> packages;
  const auto host = fs.Resolve(ceFolder);
  if (!host) return packages;
  for (std::string& name : fs.List(ceFolder, kPackagePattern, true)) {
    if (!IsPackageName(name)) continue;
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link to a folder does not count as one. An
    // entry that cannot be read is skipped instead of throwing.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(*host / name, ec))) continue;
    packages.push_back(std::move(name));
  }
  std::sort(packages.begin(), packages.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UpperCase(a), ub = UpperCase(b);
    // Names that differ only in case are ordered by their exact bytes, so the result does not
    // depend on the drive's order.
    return ua != ub ? ua < ub : a < b;
  });
  return packages;
}

std::string StorageRootFolder(const platform::CeFileSystem& fs) {
  return fs.HardDiskExists() ? std::string(kHardDiskFolder) : "\\";
}

std::string InStorageRoot(const platform::CeFileSystem& fs, std::string_view name) {
  return fs.HardDiskExists() ? fs.RootedPath(name) : "\\" + std::string(name);
}

std::vector<std::string> ListPanelPackages(const platform::CeFileSystem& fs) {
  return ListPackageFolders(fs, StorageRootFolder(fs));
}

}  // namespace kelvor::startmenu
