#pragma once
// A USB drive plugged into a test's storage root: the drive folder and the marker that makes a
// stand-in root's drive folders count as mounted (platform/usb_drive.h). Removing the folder
// pulls the drive; the folder without the marker is an empty mount point.

#include <filesystem>
#include <string>

#include "platform/usb_drive.h"
#include "support/temp_root.h"

namespace kelvor::testing {

inline std::filesystem::path PlugInUsbDrive(const TempRoot& root,
                                            const std::string& folder = "Hard Disk2") {
  root.MakeFolder(folder);
  root.Write(std::string(platform::kSimulatedDrivesMarker), std::string());
  return root.path() / folder;
}

}  // namespace kelvor::testing
