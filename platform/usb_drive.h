#pragma once
// Whether a USB flash drive is plugged in. A real panel mounts the drive on the folder
// "\Hard Disk2" (or "USB Storage") of the storage root; the folder itself may exist with
// nothing mounted on it (an empty mount point, or a folder someone made), and then anything
// "copied to the drive" would land on the panel's own storage. So the drive counts as present
// only when the folder is a mount point: it lies on another device than its parent folder, or
// the mount table lists it (a bind mount of the same device).
//
// Tests and demos stand a mount in without root rights through KELVOR_MOUNTINFO: it names a
// file read instead of /proc/self/mountinfo, in the same format (the fifth field of a line is
// the mount point, with a blank written \040). A line whose mount point is the host path of
// "<root>/Hard Disk2" makes that folder count as a mounted drive.

#include <string_view>

#include "platform/ce_path.h"

namespace kelvor::platform {

inline constexpr std::string_view kUsbDriveFolder = "\\Hard Disk2";
inline constexpr std::string_view kUsbStorageFolder = "\\USB Storage";

// True when the CE folder exists and something is mounted on it.
bool UsbDriveMounted(const CeFileSystem& fs, std::string_view ceFolder = kUsbDriveFolder);

}  // namespace kelvor::platform
