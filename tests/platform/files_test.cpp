// Staged copies and folder swaps: nothing replaces a target before its commit, and a failed
// stage leaves nothing behind.

#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_root.h"

namespace kelvor::testing {
namespace {

namespace fs = std::filesystem;

// Counts direct entries under whatever name, so a leftover staged file shows up even though the
// tests don't know what it would be called.
size_t EntriesIn(const fs::path& folder) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(StagedFiles, TheTargetChangesOnlyAtTheCommit) {
  TempRoot root;
  const auto source = root.Write("drive/Dryer.exe", std::string("new program"));
  const auto target = root.Write("disk/Dryer.exe", std::string("old program"));
  std::string seen, error;
  // The callback appends each piece it is handed, so the check on `seen` holds whether the source
  // arrives in one block or in several.
  const auto staged = platform::StageCopy(
      source, target, [&](std::span<const uint8_t> b) { seen.append(b.begin(), b.end()); }, &error);
  ASSERT_TRUE(staged) << error;
  EXPECT_EQ(seen, "new program");
  EXPECT_EQ(root.Read("disk/Dryer.exe"), "old program");
  // The staged file has to lie in the target's own folder: that keeps both on one file system,
  // which a rename needs to replace a file in one step.
  EXPECT_EQ(staged->parent_path(), target.parent_path());
  ASSERT_TRUE(platform::CommitStaged(*staged, target, &error)) << error;
  EXPECT_EQ(root.Read("disk/Dryer.exe"), "new program");
  // One entry means the commit used up the staged name as well as replacing the old content.
  EXPECT_EQ(EntriesIn(root.path() / "disk"), 1u);
}

TEST(StagedFiles, LinksPipesAndMissingSourcesAreRefusedWithoutLeftovers) {
  TempRoot root;
  root.Write("drive/real.bin", std::string("x"));
  fs::create_symlink(root.path() / "drive/real.bin", root.path() / "drive/link.bin");
  // The pipe has no writer, so a plain blocking open for reading would hang the test here instead
  // of failing it.
  ASSERT_EQ(::mkfifo((root.path() / "drive/pipe.bin").c_str(), 0600), 0);
  root.MakeFolder("disk");
  for (const char* name : {"link.bin", "pipe.bin", "missing.bin"}) {
    std::string error;
    EXPECT_FALSE(platform::StageCopy(root.path() / "drive" / name, root.path() / "disk/x.bin",
                                     nullptr, &error))
        << name;
    EXPECT_FALSE(error.empty());
  }
  // All three rounds aim at x.bin, so an empty folder rules out both a target and a staged file
  // from any of them.
  EXPECT_EQ(EntriesIn(root.path() / "disk"), 0u);
  // The plain copy still follows a link, as BootLoader's copies always did.
  std::string error;
  EXPECT_TRUE(platform::CopyFileAtomically(root.path() / "drive/link.bin",
                                           root.path() / "disk/x.bin", &error));
}

TEST(StagedFiles, AFolderSwapKeepsTheOldContentUnderTheNewName) {
  TempRoot root;
  root.Write("Languages/EN/old.txt", std::string("old"));
  root.Write("Languages.install/EN/new.txt", std::string("new"));
  std::string error;
  ASSERT_TRUE(
      platform::SwapInFolder(root.path() / "Languages.install", root.path() / "Languages", &error))
      << error;
  EXPECT_EQ(root.Read("Languages/EN/new.txt"), "new");
  // The two trees change places whole: the old EN folder is now under the install name, not merged
  // into the new one or deleted.
  EXPECT_EQ(root.Read("Languages.install/EN/old.txt"), "old");
  // Without a folder in its place the new one is renamed.
  root.Write("Manuals.install/a.pdf", std::string("a"));
  ASSERT_TRUE(
      platform::SwapInFolder(root.path() / "Manuals.install", root.path() / "Manuals", &error))
      << error;
  EXPECT_EQ(root.Read("Manuals/a.pdf"), "a");
  EXPECT_FALSE(fs::exists(root.path() / "Manuals.install"));
}

}  // namespace
}  // namespace kelvor::testing
