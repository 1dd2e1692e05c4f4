// When the USB drive counts as present: only with something mounted on its folder, or in a
// storage root that simulates drives.

#include "platform/usb_drive.h"

#include <gtest/gtest.h>

#include "support/temp_root.h"

namespace kelvor::testing {
namespace {

TEST(UsbDrive, MountInfoNamesTheMountPointsWithBlanksUndone) {
  const std::string info =
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "35 22 8:17 / /media/Hard\\040Disk2 rw,nosuid - vfat /dev/sdb1 rw\n"
      "36 22 0:5 / /dev/tab\\011here rw - devtmpfs udev rw\n"
      "37 22 0:6 / /odd\\0 rw - tmpfs none rw\n"
      "broken\n";
  EXPECT_EQ(platform::MountPointsInMountInfo(info),
            (std::vector<std::string>{"/", "/media/Hard Disk2", "/dev/tab\there", "/odd\\0"}));
}

TEST(UsbDrive, AFolderIsAMountPointOnlyWhenSomethingIsMountedThere) {
  TempRoot root;
  root.MakeFolder("Hard Disk2");
  EXPECT_FALSE(platform::IsMountPoint(root.path() / "Hard Disk2"));
  EXPECT_TRUE(platform::IsMountPoint("/proc"));
  EXPECT_FALSE(platform::IsMountPoint(root.path() / "missing"));
}

TEST(UsbDrive, TheLayoutsFolderCountsWhenMountedOrSimulated) {
  TempRoot root;
  root.MakeFolder("Hard Disk");
  root.MakeFolder("Hard Disk2");
  root.MakeFolder("USB Storage");
  // A folder that only stands there is no drive.
  EXPECT_EQ(platform::MountedUsbDrive(root.fs()), std::nullopt);
  root.Write(std::string(platform::kSimulatedDrivesMarker), "");
  EXPECT_EQ(platform::MountedUsbDrive(root.fs()), "\\Hard Disk2");
  std::filesystem::remove(root.path() / "Hard Disk");
  EXPECT_EQ(platform::MountedUsbDrive(root.fs()), "\\USB Storage");
  // Pulled: the folder has gone.
  std::filesystem::remove(root.path() / "USB Storage");
  EXPECT_EQ(platform::MountedUsbDrive(root.fs()), std::nullopt);
  // A link in the drive's place is no drive either.
  std::filesystem::create_directory_symlink(root.path() / "Hard Disk2",
                                            root.path() / "USB Storage");
  EXPECT_EQ(platform::MountedUsbDrive(root.fs()), std::nullopt);
}

}  // namespace
}  // namespace kelvor::testing
