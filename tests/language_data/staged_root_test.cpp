// scripts/stage-root, which the demo and the screenshots run: the staged root gets copies of
// the build's language files, so that editing a staged file (or an install over it) leaves the
// build's own files as the build made them.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_root.h"

extern char** environ;

namespace kelvor::testing {
namespace {

namespace fs = std::filesystem;

#ifdef KELVOR_BUILT_ROOT
int RunProgram(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StagedRoot, TheLanguageFilesAreCopiesOfTheirOwn) {
  TempRoot stage;
  ASSERT_EQ(RunProgram({std::string(KELVOR_SOURCE_DIR) + "/scripts/stage-root", KELVOR_BINARY_DIR,
                        (stage.path() / "root").string()}),
            0);
  const fs::path built = fs::path(KELVOR_BUILT_ROOT) / "Languages";
  const fs::path staged = stage.path() / "root/Hard Disk/Languages";
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(built)) {
    if (!entry.is_regular_file()) continue;
    const fs::path copy = staged / fs::relative(entry.path(), built);
    struct stat original {
    }, staging{};
    ASSERT_EQ(::stat(entry.path().c_str(), &original), 0);
    ASSERT_EQ(::stat(copy.c_str(), &staging), 0) << copy;
    EXPECT_FALSE(original.st_dev == staging.st_dev && original.st_ino == staging.st_ino) << copy;
    EXPECT_EQ(staging.st_size, original.st_size) << copy;
    ++files;
  }
  EXPECT_GT(files, 100u);
  const std::string strings = "EN/EnglishStrings.txt";
  const auto before = fs::file_size(built / strings);
  std::ofstream(staged / strings, std::ios::app) << "edited";
  EXPECT_EQ(fs::file_size(built / strings), before);
}
#endif

}  // namespace
}  // namespace kelvor::testing
