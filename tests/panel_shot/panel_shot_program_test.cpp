// panel-shot pointed at a panel's own storage root: it draws, and leaves every file of the root
// and of the user's folders as it found them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temp_root.h"

namespace kelvor::testing {
namespace {

namespace fs = std::filesystem;

// Equality takes in the content and the time, so a file rewritten with the same bytes still counts
// as changed.
struct FileState {
  std::string bytes;
  int64_t modifiedNs = 0;
  bool operator==(const FileState&) const = default;
};

// Every entry below a folder (folders too, so that a new empty one shows) with its content and
// modification time.
std::map<std::string, FileState> Snapshot(const fs::path& folder) {
  std::map<std::string, FileState> tree;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    // lstat describes a symbolic link itself and not its target, so a link has a state of its own.
    struct stat st {};
    ::lstat(e.path().c_str(), &st);
    // Seconds and nanoseconds are joined into one number of nanoseconds. A folder keeps empty
    // bytes, but its time moves when an entry in it is added or removed, which gives away a file
    // that was made and deleted again.
    FileState state{{}, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    if (e.is_regular_file()) {
      std::ifstream in(e.path(), std::ios::binary);
      state.bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    tree[fs::relative(e.path(), folder).string()] = state;
  }
  return tree;
}

// The entries that differ, one a line: "+ new", "- gone", "* changed".
std::string Changes(const std::map<std::string, FileState>& before,
                    const std::map<std::string, FileState>& after) {
  // Two passes are needed: the first walks the old entries and finds those gone or changed, the
  // second finds entries that only the new state has. An empty result means that nothing differs.
  std::string changes;
  for (const auto& [path, state] : before) {
    const auto now = after.find(path);
    if (now == after.end())
      changes += "- " + path + "\n";
    else if (!(now->second == state))
      changes += "* " + path + "\n";
  }
  for (const auto& [path, state] : after) {
    if (!before.count(path)) changes += "+ " + path + "\n";
  }
  return changes;
}

// A record here is 18 bytes, all of the same value, so 100 records make a file of 1,800 bytes.
std::string Records(int count, uint8_t fill) {
  return std::string(static_cast<size_t>(count) * 18, char(fill));
}

// Keeps four folders apart, so that each write can be told by where it lands. Only root and home
// are compared; Qt's runtime files and the picture go to folders of their own and do not count as
// changes.
class PanelShotProgram : public ::testing::Test {
 protected:
  PanelShotProgram() {
    // The language files come from the build folder and must have been made there before; if they
    // are missing, fs::copy throws and the test fails.
    const fs::path built = fs::path(KELVOR_BINARY_DIR) / "panel-root" / "Hard Disk";
    // Made first because fs::copy does not create the parent folders of its target.
    fs::create_directories(root.path() / "Hard Disk" / "Languages");
    fs::copy(built / "KelvorLangConfig.txt", root.path() / "Hard Disk" / "KelvorLangConfig.txt");
    fs::copy(built / "Languages" / "EN", root.path() / "Hard Disk" / "Languages" / "EN",
             fs::copy_options::recursive);
    // A root as a running panel leaves it, with what its housekeeping would tidy: a third
    // short-term and graph file, a history file that is no database.
    for (const char* stamp : {"15_10_01_06_00_00", "15_10_02_06_00_00", "15_10_03_06_00_00"}) {
      root.Write("Hard Disk/ShortTermDataLog/DATA_LOG_24HR" + std::string(stamp) + ".DAT",
                 Records(100, 0x01));
      root.Write("Hard Disk/GraphDataLog/GRAPH_DATA_LOG_24HR" + std::string(stamp) + ".DAT",
                 Records(300, 0x02));
    }
    root.Write("Hard Disk/DataLog/LongTermDataLog.dat", std::string(16 * 50, '\x03'));
    root.Write("Hard Disk/ShutdownHistoryDB", std::string("not a database"));
    home.MakeFolder("config");
    home.MakeFolder("data");
    home.MakeFolder("tmp");
    // Qt expects the runtime folder to be open to its owner alone and complains otherwise, hence
    // the mode set next.
    qtRuntime.MakeFolder("runtime");
    ::chmod((qtRuntime.path() / "runtime").c_str(), 0700);
    home.Write("settings/KelvorDryer.ini", std::string("[General]\nGRAPH_SCALE=1\n"));
  }

  // Runs panel-shot with the shared options in front of the row's own. The settings file and the
  // config, data and temporary folders all point into home, so a write to any of them shows up in
  // the comparison.
  ProgramRun Shot(std::vector<std::string> args) {
    const std::vector<std::string> common = {
        "--scenario",
        std::string(KELVOR_SOURCE_DIR) + "/tools/panel-shot/scenarios/two-modules.txt",
        "--root",
        root.path().string(),
        "--ticks",
        "30",
        "--output",
        (out.path() / "shot.png").string()};
    // args was passed by value, so the caller's row stays as it was.
    args.insert(args.begin(), common.begin(), common.end());
    return RunProgram("panel-shot", args,
                      {{"KELVOR_SETTINGS", (home.path() / "settings" / "KelvorDryer.ini").string()},
                       {"XDG_CONFIG_HOME", (home.path() / "config").string()},
                       {"XDG_DATA_HOME", (home.path() / "data").string()},
                       {"TMPDIR", (home.path() / "tmp").string()},
                       {"XDG_RUNTIME_DIR", (qtRuntime.path() / "runtime").string()},
                       {"KELVOR_ROOT", ""}});
  }

  TempRoot root;
  TempRoot home;
  TempRoot qtRuntime;  // Qt's own
  TempRoot out;
};

TEST_F(PanelShotProgram, DrawsEveryViewOfTheLogsAndHistoryWithoutChangingAFile) {
  // Taken once, before the first shot. Every later state is compared with this one, so small
  // changes cannot add up unnoticed from shot to shot.
  const auto rootBefore = Snapshot(root.path());
  const auto homeBefore = Snapshot(home.path());
  const std::vector<std::vector<std::string>> shots = {
      {},
      {"--window", "AVERAGE_VALUES_WINDOW"},
      {"--window", "GRAPH_WINDOW"},
      {"--dialog", "197"},
      {"--dialog", "258"},
      {"--dialog", "604"},
      {"--dialog", "245"},
  };
  for (const auto& args : shots) {
    const std::string what = args.empty() ? "main screen" : args[0] + " " + args[1];
    // Without this a shot that draws nothing would pass on the picture of the one before. Removing
    // a file that is not there is no error, so the first pass is fine too.
    fs::remove(out.path() / "shot.png");
    const ProgramRun run = Shot(args);
    EXPECT_EQ(run.exitCode, 0) << what << ": " << run.err;
    // file_size throws when the picture is missing, and the limit rules out an empty or cut-off
    // file.
    EXPECT_GT(fs::file_size(out.path() / "shot.png"), 1000u) << what;
    EXPECT_EQ(Changes(rootBefore, Snapshot(root.path())), "")
        << what << " changed the storage root";
    EXPECT_EQ(Changes(homeBefore, Snapshot(home.path())), "")
        << what << " changed the user's folders";
    // The output folder may hold the picture and nothing else, so a temporary file left beside it
    // fails the test.
    std::vector<std::string> outputs;
    for (const auto& e : fs::directory_iterator(out.path()))
      outputs.push_back(e.path().filename().string());
    EXPECT_EQ(outputs, std::vector<std::string>{"shot.png"}) << what;
  }
}

}  // namespace
}  // namespace kelvor::testing
