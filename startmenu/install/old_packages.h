#pragma once
// The package folders that earlier updates left in the panel's storage root, and their removal.

#include <optional>
#include <string>
#include <vector>

#include "platform/ce_path.h"

namespace kelvor::startmenu {

// Below this many kilobytes free in the storage root the clean-up recommends deleting.
inline constexpr uint64_t kLowStorageKilobytes = 6144;

// The oldest of the panel's packages that may be deleted: the first by name of all but the most
// recent (the one whose name sorts last, never offered). nullopt with fewer than two.
std::optional<std::string> OldestPackage(const std::vector<std::string>& sortedPackages);

// Deletes the files directly in a panel package folder and then the folder (subfolders are not
// entered, and a folder that still holds one stays). Refuses anything but a package name.
bool DeletePackageFolder(const platform::CeFileSystem& fs, const std::string& package);

}  // namespace kelvor::startmenu
