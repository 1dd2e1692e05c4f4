// Any bytes as the mount table: whether the USB drive is mounted is answered without a crash
// or a read outside the line.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/usb_drive.h"

namespace {

// A folder of its own for the run, removed when the fuzzer ends.
struct FuzzRoot {
  FuzzRoot() {
    char pattern[] = "/tmp/kelvor-mount-fuzz-XXXXXX";
    path = ::mkdtemp(pattern);
    std::filesystem::create_directory(path / "Hard Disk2");
    ::setenv("KELVOR_MOUNTINFO", (path / "mountinfo").c_str(), 1);
  }
  ~FuzzRoot() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

const std::filesystem::path& Root() {
  static const FuzzRoot root;
  return root.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& root = Root();
  std::ofstream(root / "mountinfo", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const kelvor::platform::CeFileSystem fs(root);
  kelvor::platform::UsbDriveMounted(fs);
  return 0;
}
