#pragma once
// Where programs, packages, languages and logs live on a panel. A panel with a "\Hard Disk"
// folder (the variant messages call "ICOP") keeps them there; otherwise they sit at the root of
// the file system ("AB"). The question is asked anew on every use: a drive can appear later.

#include <string>
#include <string_view>

namespace kelvor {

inline constexpr std::string_view kHardDiskFolder = "\\Hard Disk";

// "\Hard Disk\" + name when the hard disk folder exists, else name unchanged.
std::string RootedName(std::string_view name, bool hardDiskExists);

}  // namespace kelvor
