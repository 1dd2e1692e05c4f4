// Which copy of a program starts: the package's or a USB update's in the storage root.

#include "platform/program_copy.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/temp_root.h"

namespace kelvor::platform {
namespace {

namespace fs = std::filesystem;
using kelvor::testing::TempRoot;

// Each row builds a fresh root and compares file ages: the package is 24 hours old, a newer update
// 1 hour and an older one 48. The later one should start, and a copy that stands alone starts
// whatever its age.
TEST(ProgramCopy, TheLaterCopyStartsInEitherLayout) {
  enum class Copy { kNone, kOlder, kNewer };
  const struct {
    const char* name;
    bool icop;
    Copy stored;
    bool installed;
    const char* starts;  // relative to the root
  } cases[] = {
      {"ICOP, only the package's", true, Copy::kNone, true, "usr/Sequor"},
      {"ICOP, an older update", true, Copy::kOlder, true, "usr/Sequor"},
      {"ICOP, a later update", true, Copy::kNewer, true, "Hard Disk/Sequor.exe"},
      {"AB, a later update", false, Copy::kNewer, true, "Sequor.exe"},
      {"AB, an older update", false, Copy::kOlder, true, "usr/Sequor"},
      {"AB, only the update", false, Copy::kOlder, false, "Sequor.exe"},
      {"neither: the root's name, which then fails to start", true, Copy::kNone, false,
       "Hard Disk/Sequor.exe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempRoot root;
    // The presence of this folder is what makes the root an ICOP layout, and it moves the expected
    // update from the root itself into "Hard Disk".
    if (c.icop) root.MakeFolder("Hard Disk");
    // Taken once per case, so the gaps between the two file times are exact and don't depend on
    // how fast the files are written.
    const auto now = fs::file_time_type::clock::now();
    if (c.installed)
      fs::last_write_time(root.Write("usr/Sequor", "package"), now - std::chrono::hours(24));
    if (c.stored != Copy::kNone) {
      const auto stored = root.Write(c.icop ? "Hard Disk/Sequor.exe" : "Sequor.exe", "update");
      fs::last_write_time(stored, now - std::chrono::hours(c.stored == Copy::kNewer ? 1 : 48));
    }
    const auto chosen = ProgramCopyToStart(root.fs(), "Sequor.exe", root.path() / "usr/Sequor");
    // Holds for the last row too: with neither file there, a path still comes back, and the
    // failure is left to the start.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(fs::relative(*chosen, root.path()).string(), c.starts);
  }
}

// Making the nested folder also creates "Hard Disk", so this is the ICOP layout with a folder
// exactly where the update's file would be.
TEST(ProgramCopy, AFolderInTheRootIsNoProgram) {
  TempRoot root;
  root.MakeFolder("Hard Disk/Sequor.exe");
  root.Write("usr/Sequor", "package");
  EXPECT_EQ(ProgramCopyToStart(root.fs(), "Sequor.exe", root.path() / "usr/Sequor"),
            root.path() / "usr/Sequor");
}

}  // namespace
}  // namespace kelvor::platform
