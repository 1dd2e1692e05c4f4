#pragma once
// Program packages: folders named "CAN_DRYER_P" and three letters or digits, on the USB drive
// and in the panel's storage root. A drive lists its folders in no useful order, so packages are
// always taken sorted by name: the last one is the most recent.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ce_path.h"

namespace kelvor::startmenu {

inline constexpr std::string_view kPackagePattern = "CAN_DRYER_P???";

// "CAN_DRYER_P" (any case, as the panel's file system matches names) and three ASCII letters or
// digits; nothing else.
bool IsPackageName(std::string_view name);

// The package folders directly in a folder, sorted by their upper-case names. Links and anything
// that is not a folder are left out.
std::vector<std::string> ListPackageFolders(const platform::CeFileSystem& fs,
                                            std::string_view ceFolder);

// Packages of the panel: in "\Hard Disk" (ICOP) or at the root (AB).
std::vector<std::string> ListPanelPackages(const platform::CeFileSystem& fs);

// The CE folder that holds the panel's packages, languages and programs: "\Hard Disk" or "\".
std::string StorageRootFolder(const platform::CeFileSystem& fs);

// CE path of an entry of the storage root ("\Hard Disk\Languages" or "\Languages").
std::string InStorageRoot(const platform::CeFileSystem& fs, std::string_view name);

std::string UpperCase(std::string_view text);

}  // namespace kelvor::startmenu
