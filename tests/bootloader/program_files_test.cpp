#include <gtest/gtest.h>
#include <sys/stat.h>

#include "bootloader/protocol/node_texts.h"
#include "bootloader/upload/fault_words.h"
#include "bootloader/upload/package_files.h"
#include "platform/files.h"
#include "support/temp_root.h"

namespace kelvor::boot {
namespace {

// Fan/Heater numbers run one behind the node: node 4 is #3 and node 7 is #6. Node 9 is the
// interface of #2, and its number stands before "Interface" in the open text but after it in the
// failed one. Node 0 gives the invalid text, with the "<<" mark for a request.
TEST(NodeTexts, OnlyTheNameDiffers) {
  struct Case {
    NodeEvent event;
    int node;
    const char* text;
  } cases[] = {
      {NodeEvent::kOpenRequested, 1, " << Attempting to Open Link to Display I/O..."},
      {NodeEvent::kLinkOpen, 4, " >> Link with Fan/Heater #3 Open."},
      {NodeEvent::kLinkOpen, 9, " >> Link with Fan/Heater #2 Interface Open."},
      {NodeEvent::kLinkFailed, 9, " >> Link with Fan/Heater Interface #2 Failed."},
      {NodeEvent::kCloseRequested, 14, " << Attempting to Close Link to Main I/O..."},
      {NodeEvent::kLinkClosed, 15, " >> Link with Moisture Control Closed."},
      {NodeEvent::kEraseRequested, 7, " << Attempting to Erase Fan/Heater #6 Flash Memory..."},
      {NodeEvent::kErasingDone, 1, " >> Erasing of Display I/O Done."},
      {NodeEvent::kErasingFailed, 2, " >> Erasing of Fan/Heater #1 Failed."},
      {NodeEvent::kLinkOpen, 0, " Invalid Node"},
      {NodeEvent::kEraseRequested, 0, " << Invalid Node"},
  };
  for (const Case& c : cases) EXPECT_EQ(NodeText(c.event, c.node), c.text);
}

// A different case, a space at either end or an empty command line must give no line at all, not a
// near match.
TEST(FaultWords, TheWholeCommandLineExactly) {
  struct Case {
    const char* commandLine;
    const char* line;  // nullptr: no fault word
  } cases[] = {
      {"MAIN_IO_MISSING", "Could not locate Main I/O."},
      {"DISPLAY_IO_MISSING", "Could not locate Display I/O."},
      {"NO_FAN_HEATER_PRESENT", "Could not locate any Fan/Heaters."},
      {"INVALID_FH_ADDRESS", "A Fan/Heater address is set incorrectly."},
      {"CONFLICTING_FH_ADDRESS", "More than one Fan/Heater has same address setting."},
      {"DIFFERING_SW_VERSIONS", "Not all the nodes (boards) have same software version."},
      {"invalid_fh_address", nullptr},
      {"INVALID_FH_ADDRESS ", nullptr},
      {" MAIN_IO_MISSING", nullptr},
      {"", nullptr},
      {"--help", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine);
    const auto line = FaultWordLine(c.commandLine);
    if (c.line) {
      ASSERT_TRUE(line);
      EXPECT_EQ(*line, c.line);
    } else {
      EXPECT_FALSE(line);
    }
  }
}

// Where a "Hard Disk" folder holds the packages, those at the root are ignored, so CAN_DRYER_P001
// is missing from the second result. Letter case does not matter, but the name keeps its spelling
// on disk; P12 is not taken as a package.
TEST(Packages, ListedUnderEitherLayout) {
  struct Case {
    const char* what;
    std::vector<std::string> folders;
    std::vector<std::string> packages;
  } cases[] = {
      {"AB: at the root", {"CAN_DRYER_P001", "CAN_DRYER_P12", "OTHER"}, {"CAN_DRYER_P001"}},
      {"ICOP: under Hard Disk only",
       {"Hard Disk/CAN_DRYER_P002", "Hard Disk/can_dryer_p003", "CAN_DRYER_P001"},
       {"CAN_DRYER_P002", "can_dryer_p003"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempRoot root;
    for (const auto& f : c.folders) root.MakeFolder(f);
    auto listed = ListPackages(root.fs());
    // Folder order is not fixed, so both sides are compared sorted; upper case sorts before lower
    // case.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, c.packages);
  }
}

TEST(Packages, FirmwareFilesIgnoreCase) {
  testing::TempRoot root;
  root.Write("Hard Disk/CAN_DRYER_P001/fh.hex", "12345");
  root.Write("Hard Disk/CAN_DRYER_P001/Mc_Gen2.Hex", "1");
  root.Write("Hard Disk/CAN_DRYER_P001/readme.txt", "1");
  const auto files = ListFirmwareFiles(root.fs(), "CAN_DRYER_P001");
  ASSERT_EQ(files.size(), 2u);
  const FirmwareFile* fh = FindFirmwareFile(files, "FH.HEX");
  ASSERT_NE(fh, nullptr);
  // The search ignores case, yet the entry keeps the name as it is on disk.
  EXPECT_EQ(fh->name, "fh.hex");
  EXPECT_EQ(fh->size, 5u);
  EXPECT_NE(FindFirmwareFile(files, "MC_GEN2.HEX"), nullptr);
  EXPECT_EQ(FirmwareFileName(15, 1), "MC.HEX");
  EXPECT_EQ(FirmwareFileName(15, 2), "MC_GEN2.HEX");
  EXPECT_EQ(FirmwareFileName(15, 3), "");
  EXPECT_EQ(FirmwareFileName(9, 1), "");  // interfaces are not programmed
}

TEST(AtomicCopy, ReplacesTheTargetOrLeavesItIntact) {
  testing::TempRoot root;
  const auto target = root.Write("Sequor.exe", "old program");
  // Unreadable source: the target is untouched and nothing is left beside it.
  const auto locked = root.Write("pkg/locked.exe", "new program");
  ::chmod(locked.c_str(), 0);
  std::string error;
  if (::geteuid() != 0) {
    EXPECT_FALSE(platform::CopyFileAtomically(locked, target, &error));
    EXPECT_EQ(root.Read("Sequor.exe"), "old program");
  }
  EXPECT_FALSE(platform::CopyFileAtomically(root.path() / "pkg/missing.exe", target, &error));
  EXPECT_FALSE(platform::CopyFileAtomically(root.path() / "pkg", target, &error));  // a folder
  EXPECT_EQ(root.Read("Sequor.exe"), "old program");
  size_t entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(root.path()))
    entries += e.is_regular_file();
  EXPECT_EQ(entries, 1u);

  // Readable source: the target holds the new program and stays executable.
  const auto source = root.Write("pkg/Sequor.exe", std::string(200000, 'x') + "end");
  ::chmod(source.c_str(), 0755);
  ASSERT_TRUE(platform::CopyFileAtomically(source, target, &error)) << error;
  EXPECT_EQ(root.Read("Sequor.exe"), std::string(200000, 'x') + "end");
  struct stat st {};
  ::stat(target.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0755u);
}

}  // namespace
}  // namespace kelvor::boot
