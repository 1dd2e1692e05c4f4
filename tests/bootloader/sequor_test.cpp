// Sequor and the program start under it: a script installed as KelvorDryer.exe in the storage
// root reports through a FIFO that it was started, with no arguments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/temp_root.h"

extern char** environ;

namespace kelvor::testing {
namespace {

int RunSequor(const std::string& root, const std::vector<std::string>& args = {}) {
  const std::string program = std::string(KELVOR_PROGRAM_DIR) + "/Sequor";
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = {"KELVOR_ROOT=" + root, "PATH=/usr/bin:/bin"};
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    return -1;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What the started script wrote into the FIFO, waiting for it at most ten seconds.
std::string ReadReport(const std::filesystem::path& fifo) {
  const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  std::string text;
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, 10000) > 0) {
    char buf[64];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) text.append(buf, static_cast<size_t>(n));
    if (n <= 0 || text.find('\n') != std::string::npos) break;
  }
  ::close(fd);
  return text;
}

TEST(Sequor, StartsKelvorDryerFromTheStorageRoot) {
  for (const char* layout : {"", "Hard Disk/"}) {
    SCOPED_TRACE(layout);
    TempRoot root;
    if (*layout) root.MakeFolder("Hard Disk");
    const auto fifo = root.path() / "report";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto script =
        root.Write(std::string(layout) + "KelvorDryer.exe",
                   "#!/bin/sh\necho \"started with $# arguments\" > \"" + fifo.string() + "\"\n");
    ::chmod(script.c_str(), 0755);
    // Open the reading end first so that the script's write does not block on a missing reader.
    const int keep = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_EQ(RunSequor(root.path().string()), 0);
    EXPECT_EQ(ReadReport(fifo), "started with 0 arguments\n");
    ::close(keep);
  }
}

TEST(Sequor, AnswersHelp) {
  TempRoot root;
  EXPECT_EQ(RunSequor(root.path().string(), {"--help"}), 0);
}

}  // namespace
}  // namespace kelvor::testing
