#pragma once
// The network scan's report: the scan response's 15 node entries as the table lines the
// technician reads, and what the program learns from them (which boards are present, the
// Moisture Control's generation).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/node_ids.h"

namespace kelvor::boot {

struct NetworkPresence {
  std::array<bool, kNodeCount + 1> present{};  // by node id; [0] unused
  int moistureControlGeneration = 1;           // 1 or 2 (status high four bits + 1)
};

struct ScanReport {
  std::vector<std::string> lines;
  NetworkPresence presence;
};

// One table line of an entry; `status` is the entry's status after the conflict check.
std::string ScanEntryLine(std::span<const uint8_t, 5> entry, uint8_t status);

// The whole report of a scan response (shorter responses read as zero bytes).
ScanReport BuildScanReport(std::span<const uint8_t> response);

}  // namespace kelvor::boot
