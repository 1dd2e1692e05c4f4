#pragma once
// Stands a mounted USB drive in for a test without root rights: the folder "Hard Disk2" (or
// another) of a test root is made and listed in a mount table of the test's own, which the
// platform reads through KELVOR_MOUNTINFO instead of /proc/self/mountinfo. Programs started by
// the test inherit the variable and see the same drive.

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_root.h"

namespace kelvor::testing {

class UsbMountStandIn {
 public:
  explicit UsbMountStandIn(const TempRoot& root, const std::string& folder = "Hard Disk2") {
    std::filesystem::create_directories(root.path() / folder);
    char pattern[] = "/tmp/kelvor-mountinfo-XXXXXX";
    const int fd = ::mkstemp(pattern);
    if (fd >= 0) ::close(fd);
    table_ = pattern;
    Write(root.path() / folder);
    ::setenv("KELVOR_MOUNTINFO", table_.c_str(), 1);
  }
  ~UsbMountStandIn() {
    ::unsetenv("KELVOR_MOUNTINFO");
    std::error_code ec;
    std::filesystem::remove(table_, ec);
  }
  UsbMountStandIn(const UsbMountStandIn&) = delete;
  UsbMountStandIn& operator=(const UsbMountStandIn&) = delete;

  // The drive pulled out: the folder stays, the mount goes.
  void Unmount() { std::ofstream(table_, std::ios::trunc); }

  const std::filesystem::path& table() const { return table_; }

 private:
  void Write(const std::filesystem::path& mountPoint) {
    std::string escaped;
    for (char c : mountPoint.string())
      escaped += c == ' ' ? std::string("\\040") : std::string(1, c);
    std::ofstream(table_) << "1 0 8:17 / " << escaped << " rw,relatime - vfat /dev/sdb1 rw\n";
  }

  std::filesystem::path table_;
};

}  // namespace kelvor::testing
