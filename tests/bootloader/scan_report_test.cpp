#include "bootloader/protocol/scan_report.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kelvor::boot {
namespace {

using Entry = std::array<uint8_t, 5>;

// Entry k starts at byte 2 + 5k, behind the two head bytes. The 160 bytes announced in r[1] hold
// 32 entries, the most a caller may pass; slots left unfilled stay zero and read as empty entries.
std::vector<uint8_t> ScanResponse(const std::vector<Entry>& entries) {
  std::vector<uint8_t> r(164, 0);
  r[0] = 0x85;
  r[1] = 160;
  for (size_t k = 0; k < entries.size(); ++k) {
    std::copy(entries[k].begin(), entries[k].end(), r.begin() + 2 + 5 * static_cast<ptrdiff_t>(k));
  }
  return r;
}

TEST(ScanReport, EntryLines) {
  struct Case {
    const char* what;
    Entry entry;
    const char* line;
  } cases[] = {
      {"Fan/Heater slave address is byte 2 minus 1",
       {201, 215, 3, 10, 0x01},
       "2.01 .... 2.15 ........ 02 ....... FAN/HEATER (GEN1) ......... NOTHING TO REPORT"},
      {"Main I/O shows NA",
       {105, 99, 14, 9, 0x01},
       "1.05 .... 0.99 ........ NA ....... MAIN IO (GEN1) ............... NOTHING TO REPORT"},
      {"Display I/O",
       {201, 200, 1, 8, 0x01},
       "2.01 .... 2.00 ........ NA ....... DISPLAY IO (GEN1) .......... NOTHING TO REPORT"},
      {"status 0x11 is generation 2",
       {201, 215, 15, 0, 0x11},
       "2.01 .... 2.15 ........ NA ....... MOISTURE CON (GEN2) ..... NOTHING TO REPORT"},
      {"interface with a slave address",
       {201, 215, 0x19, 11, 0x01},
       "2.01 .... 2.15 ........ 24 ....... F/H INT (GEN1) ................ NOTHING TO REPORT"},
      {"invalid address wins over the others",
       {201, 215, 2, 10, 0x07},
       "2.01 .... 2.15 ........ 01 ....... FAN/HEATER (GEN1) ......... ** INVALID ADDRESS"},
      {"conflicting address",
       {201, 215, 2, 10, 0x05},
       "2.01 .... 2.15 ........ 01 ....... FAN/HEATER (GEN1) ......... ** CONFLICTING ADDRESS"},
      {"unknown type and no status bit", {0, 7, 5, 42, 0x30}, "0.00 .... 0.07 ........ NA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ScanEntryLine(c.entry, c.entry[4]), c.line);
  }
}

TEST(ScanReport, HeaderEntriesConflictsAndPresence) {
  const ScanReport report = BuildScanReport(ScanResponse({
      {201, 215, 1, 8, 0x01},
      {201, 215, 3, 10, 0x01},
      {201, 215, 0x13, 10, 0x01},  // the same node id 3 again: conflicting
      {0, 0, 0, 0, 0},             // an empty entry is skipped
      {201, 215, 14, 9, 0x01},
      {201, 215, 15, 0, 0x11},
  }));
  // The third entry carries status 0x01, so its conflict text comes from BuildScanReport seeing
  // node 3 twice (the low four bits of 0x13). Its slave address still uses the whole byte: 0x13 -
  // 1 = 18. The first entry for node 3 keeps its own status text.
  const std::vector<std::string> expected = {
      "Scan Complete... Results Listed Below.",
      "  ",
      "BOOT    DRYER     SLAVE           NODE                               STATUS /",
      "VER#    VER #    ADDRESS         TYPE                              WARNINGS",
      std::string(107, '-'),
      "2.01 .... 2.15 ........ NA ....... DISPLAY IO (GEN1) .......... NOTHING TO REPORT",
      "  ",
      "2.01 .... 2.15 ........ 02 ....... FAN/HEATER (GEN1) ......... NOTHING TO REPORT",
      "  ",
      "2.01 .... 2.15 ........ 18 ....... FAN/HEATER (GEN1) ......... ** CONFLICTING ADDRESS",
      "  ",
      "2.01 .... 2.15 ........ NA ....... MAIN IO (GEN1) ............... NOTHING TO REPORT",
      "  ",
      "2.01 .... 2.15 ........ NA ....... MOISTURE CON (GEN2) ..... NOTHING TO REPORT",
      "  ",
  };
  EXPECT_EQ(report.lines, expected);
  for (int node = 0; node <= 15; ++node) {
    const bool want = node == 1 || node == 3 || node == 14 || node == 15;
    EXPECT_EQ(report.presence.present[static_cast<size_t>(node)], want) << node;
  }
  EXPECT_EQ(report.presence.moistureControlGeneration, 2);
}

TEST(ScanReport, OnlyTheFirstFifteenEntriesAreRead) {
  // The sixteenth entry starts at byte 77, well inside the response, so only the reader's own
  // limit leaves it out.
  std::vector<Entry> entries(16, Entry{201, 215, 14, 9, 0x01});
  entries[15] = {201, 215, 15, 0, 0x11};
  const ScanReport report = BuildScanReport(ScanResponse(entries));
  EXPECT_EQ(report.lines.size(), 5u + 2 * 15);
  EXPECT_FALSE(report.presence.present[15]);
}

}  // namespace
}  // namespace kelvor::boot
