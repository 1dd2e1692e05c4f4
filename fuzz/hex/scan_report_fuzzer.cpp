// Any 164 bytes as a scan response: the report has its five header lines and two lines per
// entry at most, and never reads past the frame.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bootloader/protocol/scan_report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::array<uint8_t, 164> response{};
  std::memcpy(response.data(), data, size < response.size() ? size : response.size());
  const kelvor::boot::ScanReport report = kelvor::boot::BuildScanReport(response);
  if (report.lines.size() < 5 || report.lines.size() > 5 + 2 * 15) std::abort();
  for (const auto& line : report.lines) {
    if (line.size() > 120) std::abort();
  }
  return 0;
}
