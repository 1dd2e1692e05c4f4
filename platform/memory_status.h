#pragma once
// The memory figures of the system as 64-bit byte counts (a panel has more than 2 GB).

#include <cstdint>

namespace kelvor::platform {

struct MemoryStatus {
  uint64_t totalPhysical = 0;
  uint64_t availablePhysical = 0;  // what programs can still have without swapping
  uint64_t totalSwap = 0;
  uint64_t totalVirtual() const { return totalPhysical + totalSwap; }
};

// From the kernel (MemAvailable of /proc/meminfo, else the free memory of sysinfo).
MemoryStatus ReadMemoryStatus();

}  // namespace kelvor::platform
