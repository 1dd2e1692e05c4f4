// Any bytes as the kernel's mount table: the mount points are read out of it without a crash or
// a read outside the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/usb_drive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string& point : kelvor::platform::MountPointsInMountInfo(text)) {
    if (point.size() > size) __builtin_trap();
  }
  return 0;
}
