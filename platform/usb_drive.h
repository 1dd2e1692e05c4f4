#pragma once
// The USB flash drive. A panel mounts the drive on the folder "\Hard Disk2" (the ICOP layout)
// or "\USB Storage" (AB). The folder alone proves nothing: it stays behind as an empty mount
// point, and programs may have written into it while no drive was there. The drive counts as
// present only when something is mounted on the folder.
//
// A storage root that stands in for a panel in tests and in the demo has no real mounts: a file
// named ".simulated-usb-drives" in the root makes the drive folders count as mounted whenever
// they exist, so that removing the folder pulls the drive.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ce_path.h"

namespace kelvor::platform {

inline constexpr std::string_view kSimulatedDrivesMarker = ".simulated-usb-drives";
inline constexpr std::string_view kIcopDriveFolder = "\\Hard Disk2";
inline constexpr std::string_view kAbDriveFolder = "\\USB Storage";

// The mount points named by /proc/self/mountinfo text (its fifth field, with the kernel's octal
// escapes such as "\040" for a blank undone).
std::vector<std::string> MountPointsInMountInfo(std::string_view mountInfo);

// True when a file system is mounted on the folder: its device differs from its parent's, or
// the kernel lists it as a mount point (a bind mount keeps the device).
bool IsMountPoint(const std::filesystem::path& folder);

// True when a drive is mounted on this CE folder ("\Hard Disk2"), or the root simulates drives
// and the folder exists.
bool IsMountedDrive(const CeFileSystem& fs, std::string_view ceFolder);

// The CE path of the drive folder of the panel's layout ("\Hard Disk2" or "\USB Storage") when
// a drive is mounted there; nullopt otherwise.
std::optional<std::string> MountedUsbDrive(const CeFileSystem& fs);

}  // namespace kelvor::platform
