/*
 * Turns the raw scan answer into the table lines for the technician and the set of boards found.
 * BuildScanReport cuts the answer into fixed-size entries, skips the empty ones, notes presence
 * and generation, and settles the status of repeated fan/heater addresses. It then hands each
 * entry with that status to ScanEntryLine, which only formats. Nothing is kept between calls.
 */
#include "bootloader/protocol/scan_report.h"

#include <cstdio>

#include "bootloader/protocol/protocol_constants.h"

namespace kelvor::boot {
namespace {

struct TypeText {
  const char* name;
  const char* filler;
};

bool KnownType(uint8_t type, TypeText* out) {
  switch (type) {
    case kTypeMoistureControl:
      *out = {" ....... MOISTURE CON", " "};
      return true;
    case kTypeDisplayIo:
      *out = {" ....... DISPLAY IO", " ....."};
      return true;
    case kTypeMainIo:
      *out = {" ....... MAIN IO", " .........."};
      return true;
    case kTypeFanHeater:
      *out = {" ....... FAN/HEATER", " ...."};
      return true;
    case kTypeFanHeaterInterface:
      *out = {" ....... F/H INT", " ..........."};
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string ScanEntryLine(std::span<const uint8_t, 5> entry, uint8_t status) {
  const int boot = entry[kEntryBootVersion];
  const int firmware = entry[kEntryFirmwareVersion];
  const uint8_t type = entry[kEntryType];
  char text[160];
  // Versions are stored as hundredths in one byte: 105 prints as 1.05. Only the fan/heater types
  // show an address, printed one lower than the byte received; other types read NA.
  if (type == kTypeFanHeater || type == kTypeFanHeaterInterface) {
    std::snprintf(text, sizeof text, "%.1d.%.2d .... %.1d.%.2d ........ %02d", boot / 100,
                  boot % 100, firmware / 100, firmware % 100, entry[kEntryAddress] - 1);
  } else {
    std::snprintf(text, sizeof text, "%.1d.%.2d .... %.1d.%.2d ........ NA", boot / 100, boot % 100,
                  firmware / 100, firmware % 100);
  }
  std::string line = text;
  if (TypeText t; KnownType(type, &t)) {
    line += t.name;
    // The high four bits hold the generation less one, so status 0x11 gives GEN2.
    line += " (GEN" + std::to_string((status >> 4) + 1) + ")";
    line += t.filler;
  }
  // One warning at most is shown, and the order ranks them: an invalid address hides a conflict,
  // and either hides "nothing to report".
  if (status & kStatusInvalidAddress) {
    line += "..... ** INVALID ADDRESS";
  } else if (status & kStatusConflictingAddress) {
    line += "..... ** CONFLICTING ADDRESS";
  } else if (status & kStatusNothingToReport) {
    line += "..... NOTHING TO REPORT";
  }
  return line;
}

ScanReport BuildScanReport(std::span<const uint8_t> response) {
  ScanReport report;
  report.lines = {
      "Scan Complete... Results Listed Below.",
      "  ",
      "BOOT    DRYER     SLAVE           NODE                               STATUS /",
      "VER#    VER #    ADDRESS         TYPE                              WARNINGS",
      std::string(107, '-'),
  };
  std::array<bool, kNodeCount + 1> fanHeaterSeen{};
  for (int k = 0; k < kScanEntriesRead; ++k) {
    std::array<uint8_t, kScanEntrySize> entry{};
    for (size_t i = 0; i < kScanEntrySize; ++i) {
      const size_t at = kScanEntriesOffset + kScanEntrySize * static_cast<size_t>(k) + i;
      // Status is the last byte of an entry, so an entry cut short reads status 0 and is skipped
      // as a whole.
      entry[i] = at < response.size() ? response[at] : 0;
    }
    uint8_t status = entry[kEntryStatus];
    if (status == 0) continue;
    // The mask keeps the index within 0..15 whatever byte arrives; 0x13 counts as node 3.
    const int node = entry[kEntryAddress] & 0x0F;
    report.presence.present[static_cast<size_t>(node)] = true;
    if (node == kNodeMoistureControl) report.presence.moistureControlGeneration = (status >> 4) + 1;
    if (IsFanHeater(node)) {
      // The second board at an address is the one marked. The line of the first is already in the
      // report and keeps its own status.
      if (fanHeaterSeen[static_cast<size_t>(node)]) status = kStatusConflictingAddress;
      fanHeaterSeen[static_cast<size_t>(node)] = true;
    }
    report.lines.push_back(ScanEntryLine(entry, status));
    report.lines.push_back("  ");
  }
  return report;
}

}  // namespace kelvor::boot
