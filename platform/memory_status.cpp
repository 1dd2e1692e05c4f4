/*
 * Fills the memory figures from sysinfo, then replaces the available amount with the kernel's
 * MemAvailable estimate when there is one. If sysinfo fails, the totals stay 0.
 */
#include "platform/memory_status.h"

#include <sys/sysinfo.h>

#include <cstdio>

namespace kelvor::platform {
namespace {

// MemAvailable in bytes; 0 when the kernel does not report it.
uint64_t MemAvailable() {
  FILE* f = std::fopen("/proc/meminfo", "r");
  if (!f) return 0;
  char line[128];
  unsigned long long kib = 0;
  while (std::fgets(line, sizeof line, f)) {
    if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) break;
  }
  std::fclose(f);
  // The kernel's figure is in KiB: 2048 becomes 2097152 bytes. With no matching line kib is still
  // 0, which makes the caller keep the free memory from sysinfo.
  return static_cast<uint64_t>(kib) * 1024;
}

}  // namespace

MemoryStatus ReadMemoryStatus() {
  MemoryStatus status;
  struct sysinfo info {};
  if (sysinfo(&info) == 0) {
    // sysinfo counts in units of mem_unit bytes; a unit of 0 is taken as 1.
    const uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    status.totalPhysical = static_cast<uint64_t>(info.totalram) * unit;
    status.totalSwap = static_cast<uint64_t>(info.totalswap) * unit;
    status.availablePhysical = static_cast<uint64_t>(info.freeram) * unit;
  }
  if (const uint64_t available = MemAvailable()) status.availablePhysical = available;
  return status;
}

}  // namespace kelvor::platform
