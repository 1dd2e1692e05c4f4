// The last phase of an install, the renames into place: every place is checked before the
// first rename, and a rename that fails takes back those before it, so that the panel keeps
// exactly what it had.

#include <gtest/gtest.h>

#include <map>

#include "update_bench.h"

namespace kelvor::testing {
namespace {

using startmenu::InstallOutcome;

// Every entry below the panel's storage, folders and links included (a link by its target), a
// file by its content: what a rolled-back install must leave exactly as it found.
std::map<std::string, std::string> Entries(const UpdateBench& bench) {
  const fs::path top = bench.root.path() / bench.Stored("");
  std::map<std::string, std::string> entries;
  const auto files = UpdateBench::Tree(top);
  for (const auto& e : fs::recursive_directory_iterator(top)) {
    const std::string name = fs::relative(e.path(), top).string();
    if (name.rfind(bench.DriveHost(), 0) == 0) continue;
    if (e.is_symlink()) {
      entries[name] = "-> " + fs::read_symlink(e.path()).string();
    } else if (e.is_directory()) {
      entries[name] = "folder";
    } else {
      entries[name] = files.at(name);
    }
  }
  return entries;
}

// The places the commit renames into, in its order, as a complete install meets them.
std::vector<fs::path> CommitSteps(bool icop) {
  UpdateBench bench(icop);
  bench.InstallOld();
  bench.BuildOnDrive("CAN_DRYER_P002");
  auto request = bench.Request("CAN_DRYER_P002");
  std::vector<fs::path> steps;
  request.beforeCommitStep = [&](const fs::path& target) -> std::optional<std::string> {
    steps.push_back(fs::relative(target, bench.root.path()));
    return std::nullopt;
  };
  const auto run = UpdateBench::RunWorker(request);
  EXPECT_EQ(run.outcome, InstallOutcome::kComplete) << run.reason;
  return steps;
}

TEST(InstallCommit, AFailureAtAnyRenameLeavesThePanelAsItWas) {
  for (bool icop : {true, false}) {
    SCOPED_TRACE(icop ? "ICOP" : "AB");
    const auto steps = CommitSteps(icop);
    // BootLoader.exe, (nk.bin, config.sys), two warning pictures, two manuals, Languages, the
    // package folder.
    ASSERT_EQ(steps.size(), icop ? 9u : 7u);
    for (size_t failing = 0; failing < steps.size(); ++failing) {
      SCOPED_TRACE(steps[failing].string());
      UpdateBench bench(icop);
      bench.InstallOld();
      const auto before = Entries(bench);
      bench.BuildOnDrive("CAN_DRYER_P002");
      auto request = bench.Request("CAN_DRYER_P002");
      size_t step = 0;
      request.beforeCommitStep = [&](const fs::path&) -> std::optional<std::string> {
        if (step++ == failing) return "the disk refused the rename";
        return std::nullopt;
      };
      const auto run = UpdateBench::RunWorker(request);
      EXPECT_EQ(run.outcome, InstallOutcome::kFailed);
      EXPECT_EQ(run.reason, "Installing " + steps[failing].filename().string() +
                                " failed: the disk refused the rename.");
      EXPECT_EQ(Entries(bench), before);
      EXPECT_NE(
          std::find(run.log.begin(), run.log.end(),
                    "       Nothing was installed: the dryer keeps its programs and languages."),
          run.log.end());
    }
  }
}

// A real refusal of the file system half-way: a folder appears in the place of config.sys
// after the first renames.
TEST(InstallCommit, ARenameTheDiskRefusesIsTakenBackWithTheOnesBeforeIt) {
  UpdateBench bench;
  bench.InstallOld();
  const auto before = Entries(bench);
  bench.BuildOnDrive("CAN_DRYER_P002");
  auto request = bench.Request("CAN_DRYER_P002");
  request.beforeCommitStep = [&](const fs::path& target) -> std::optional<std::string> {
    if (target.filename() == "config.sys") fs::create_directories(target / "planted");
    return std::nullopt;
  };
  const auto run = UpdateBench::RunWorker(request);
  EXPECT_EQ(run.outcome, InstallOutcome::kFailed);
  const std::string start = "Installing config.sys failed: ";
  EXPECT_EQ(run.reason.rfind(start, 0), 0u) << run.reason;
  EXPECT_GT(run.reason.size(), start.size() + 1) << run.reason;
  auto after = Entries(bench);
  EXPECT_EQ(after.erase("config.sys"), 1u);
  EXPECT_EQ(after.erase("config.sys/planted"), 1u);
  EXPECT_EQ(after, before);
}

// A place of the commit that is a link or no folder: refused before anything is renamed, with
// the reason, and nothing is written where the link points.
TEST(InstallCommit, APlaceThatIsALinkOrNoFolderIsRefusedBeforeTheFirstRename) {
  struct Case {
    const char* name;
    const char* place;     // under the storage
    const char* linkInto;  // where the link points: "outside", "inside" or none (a plain file)
    const char* reason;
  } cases[] = {
      {"languages linked outside the root", "Languages", "outside",
       "The place of Languages on the dryer's hard disk is not usable."},
      {"languages linked inside the root", "Languages", "inside",
       "The place of Languages on the dryer's hard disk is a link: nothing was changed."},
      {"languages a file", "Languages", nullptr,
       "The place of Languages on the dryer's hard disk is not a folder: nothing was changed."},
      {"package folder linked", "CAN_DRYER_P002", "inside",
       "The place of CAN_DRYER_P002 on the dryer's hard disk is a link: nothing was changed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpdateBench bench;
    bench.InstallOld();
    const fs::path place = bench.root.path() / bench.Stored(c.place);
    fs::remove_all(place);
    fs::path pointed;
    if (c.linkInto) {
      pointed = std::string(c.linkInto) == "outside"
                    ? bench.work.path() / "elsewhere"
                    : bench.root.path() / bench.Stored("Elsewhere");
      fs::create_directories(pointed);
      std::ofstream(pointed / "kept.txt") << "kept";
      fs::create_symlink(pointed, place);
    } else {
      std::ofstream(place) << "not a folder";
    }
    const auto before = Entries(bench);
    bench.BuildOnDrive("CAN_DRYER_P002");
    const auto run = UpdateBench::RunWorker(bench.Request("CAN_DRYER_P002"));
    EXPECT_EQ(run.outcome, InstallOutcome::kFailed);
    EXPECT_EQ(run.reason, c.reason);
    EXPECT_EQ(Entries(bench), before);
    if (!pointed.empty()) {
      EXPECT_EQ(UpdateBench::Tree(pointed),
                (std::map<std::string, std::string>{{"kept.txt", "kept"}}));
    }
  }
}

}  // namespace
}  // namespace kelvor::testing
