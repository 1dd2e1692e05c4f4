#include "platform/usb_drive.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_root.h"
#include "support/usb_mount.h"

namespace kelvor::platform {
namespace {

using testing::TempRoot;
using testing::UsbMountStandIn;

TEST(UsbDrive, AnEmptyMountPointIsNoDrive) {
  TempRoot root;
  EXPECT_FALSE(UsbDriveMounted(root.fs()));
  root.MakeFolder("Hard Disk2");
  EXPECT_FALSE(UsbDriveMounted(root.fs()));
}

TEST(UsbDrive, AListedMountCountsWhateverTheCase) {
  TempRoot root;
  {
    UsbMountStandIn drive(root, "hard disk2");
    EXPECT_TRUE(UsbDriveMounted(root.fs()));
    EXPECT_TRUE(UsbDriveMounted(root.fs(), "\\HARD DISK2"));
    EXPECT_FALSE(UsbDriveMounted(root.fs(), kUsbStorageFolder));
    drive.Unmount();
    EXPECT_FALSE(UsbDriveMounted(root.fs()));
  }
  UsbMountStandIn storage(root, "USB Storage");
  EXPECT_TRUE(UsbDriveMounted(root.fs(), kUsbStorageFolder));
  EXPECT_FALSE(UsbDriveMounted(root.fs()));
}

TEST(UsbDrive, AFileOfThatNameOrALinkOutOfTheRootIsNoDrive) {
  TempRoot root;
  TempRoot elsewhere;
  UsbMountStandIn drive(elsewhere);  // a real mount, but not of this root
  std::filesystem::create_directory_symlink(elsewhere.path() / "Hard Disk2",
                                            root.path() / "Hard Disk2");
  EXPECT_FALSE(UsbDriveMounted(root.fs()));
  std::filesystem::remove(root.path() / "Hard Disk2");
  root.Write("Hard Disk2", std::string("not a folder"));
  EXPECT_FALSE(UsbDriveMounted(root.fs()));
}

TEST(UsbDrive, TheRealMountTableIsReadWithoutAStandIn) {
  // /proc is a mount point of every Linux system; the root folder "/" stands for it here.
  CeFileSystem system("/");
  EXPECT_TRUE(UsbDriveMounted(system, "\\proc"));
  EXPECT_FALSE(UsbDriveMounted(system, "\\etc"));
}

}  // namespace
}  // namespace kelvor::platform
