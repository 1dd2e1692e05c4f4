/*
 * Checks the matching of names and the mapping of CE paths, written with backslashes, onto host
 * files below one root folder. The first two tests call free functions on plain strings. Each of
 * the others builds its own TempRoot, lays out a tree on the host and then asks root.fs() about it
 * by CE path, so no test depends on another. Resolve gives a host path, which need not exist yet,
 * or nothing when the path is refused.
 */
#include "platform/ce_path.h"

#include <gtest/gtest.h>

#include "support/temp_root.h"

namespace kelvor::platform {
namespace {

using kelvor::testing::TempRoot;

TEST(WildcardMatch, CaseInsensitiveStarAndQuestionMark) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"CAN_DRYER_P???", "CAN_DRYER_P101", true},
      {"CAN_DRYER_P???", "can_dryer_p1a2", true},
      {"CAN_DRYER_P???", "CAN_DRYER_P10", false},
      {"CAN_DRYER_P???", "CAN_DRYER_P1011", false},
      {"*.hex", "FH.HEX", true},
      {"*.hex", "fh.hex.bak", false},
      {"*", "", true},
      {"*.HEX", "MC_GEN2.hex", true},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(SafeEntryName, RefusesNamesThatChangeTheFolder) {
  // Only the exact names "." and ".." are special; "..x" below is an ordinary name. Both kinds of
  // slash are refused.
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "../x"})
    EXPECT_FALSE(IsSafeEntryName(bad)) << bad;
  for (const char* good : {"CAN_DRYER_P101", "EN", "..x", "DI.HEX"})
    EXPECT_TRUE(IsSafeEntryName(good)) << good;
}

TEST(CeFileSystem, ComponentsMatchWhateverTheirCase) {
  TempRoot root;
  root.Write("Hard Disk/Manuals/Guide.pdf", "x");
  const auto p = root.fs().Resolve("\\hard disk\\MANUALS\\guide.PDF");
  ASSERT_TRUE(p);
  // The result has the spelling found on the disk, not the one asked for, as host file names may
  // depend on case.
  EXPECT_EQ(*p, root.path() / "Hard Disk" / "Manuals" / "Guide.pdf");
  EXPECT_TRUE(root.fs().IsFile("\\HARD DISK\\manuals\\guide.pdf"));
  // Missing components keep the spelling they were given.
  EXPECT_EQ(*root.fs().Resolve("\\Hard Disk\\DataLog\\LongTermDataLog.dat"),
            root.path() / "Hard Disk" / "DataLog" / "LongTermDataLog.dat");
  // A relative CE path is taken from the root.
  EXPECT_EQ(*root.fs().Resolve("hard disk"), root.path() / "Hard Disk");
}

TEST(CeFileSystem, NothingResolvesOutsideTheRoot) {
  TempRoot root;
  root.MakeFolder("Hard Disk");
  EXPECT_FALSE(root.fs().Resolve("\\Hard Disk\\..\\..\\etc\\passwd"));
  EXPECT_FALSE(root.fs().Resolve("..\\x"));
  // This path has no ".." in it; only following the link shows that it leaves the root.
  std::filesystem::create_directory_symlink("/tmp", root.path() / "Hard Disk" / "escape");
  EXPECT_FALSE(root.fs().Resolve("\\Hard Disk\\escape\\x"));
  // A link as such is allowed: this one's target lies inside the root.
  std::filesystem::create_directory_symlink(root.path() / "Hard Disk", root.path() / "inside");
  EXPECT_TRUE(root.fs().Resolve("\\inside\\x"));
}

TEST(CeFileSystem, CreateFolderMakesOneLevelOnly) {
  TempRoot root;
  // The parent is missing, so the call fails and must not leave the parent behind either.
  EXPECT_FALSE(root.fs().CreateFolder("\\Hard Disk\\GraphDataLog"));
  EXPECT_FALSE(std::filesystem::exists(root.path() / "Hard Disk"));
  EXPECT_TRUE(root.fs().CreateFolder("\\Hard Disk"));
  // The parent is found in spite of its case, so the new folder lands in the existing "Hard Disk"
  // and not in a second one.
  EXPECT_TRUE(root.fs().CreateFolder("\\hard disk\\GraphDataLog"));
  EXPECT_TRUE(std::filesystem::is_directory(root.path() / "Hard Disk" / "GraphDataLog"));
}

TEST(CeFileSystem, RootedPathFollowsTheHardDiskFolderOnEveryCall) {
  TempRoot root;
  // Without the folder the name comes back as it is. Once it exists the same call adds the prefix,
  // so the answer cannot be kept from an earlier call.
  EXPECT_EQ(root.fs().RootedPath("KelvorLangConfig.txt"), "KelvorLangConfig.txt");
  root.MakeFolder("hard disk");
  EXPECT_EQ(root.fs().RootedPath("KelvorLangConfig.txt"), "\\Hard Disk\\KelvorLangConfig.txt");
}

TEST(CeFileSystem, ListsFoldersOrFilesByPattern) {
  TempRoot root;
  root.MakeFolder("Hard Disk/CAN_DRYER_P101");
  root.MakeFolder("Hard Disk/can_dryer_p202");
  root.MakeFolder("Hard Disk/CAN_DRYER_P1");
  root.Write("Hard Disk/CAN_DRYER_P303", "a file, not a package");
  auto names = root.fs().List("\\Hard Disk", "CAN_DRYER_P???", true);
  // Sorted because the order of a listing is not fixed; capitals come before small letters.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"CAN_DRYER_P101", "can_dryer_p202"}));
  EXPECT_EQ(root.fs().List("\\Hard Disk", "CAN_DRYER_P???", false),
            (std::vector<std::string>{"CAN_DRYER_P303"}));
}

}  // namespace
}  // namespace kelvor::platform
