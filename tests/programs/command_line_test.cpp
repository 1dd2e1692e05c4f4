// Every program of the build on its command line: --help and --version answered at once, an
// unknown option refused with exit code 2, none of it touching the serial device or needing a
// display; and an X display that cannot be opened is named, with exit code 1.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temp_root.h"

namespace kelvor::testing {
namespace {

const std::vector<std::string> kPrograms = {"KelvorDryer", "BootLoader",      "Dryer",
                                            "Sequor",      "dryer-sim",       "panel-shot",
                                            "kelvor-logs", "package-builder", "langgen"};

// Notes every opening of one file: the device a program must leave alone.
class OpenWatch {
 public:
  explicit OpenWatch(const std::filesystem::path& file)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(fd_, file.c_str(), IN_OPEN);
  }
  ~OpenWatch() { ::close(fd_); }
  bool Opened() {
    char buffer[4096];
    return ::read(fd_, buffer, sizeof buffer) > 0;
  }

 private:
  int fd_;
};

class CommandLine : public ::testing::Test {
 protected:
  CommandLine() { root.Write("com1", std::string()); }
  // A machine where starting for real would go wrong: no storage root, a display nobody serves.
  std::map<std::string, std::string> Environment() const {
    return {{"KELVOR_ROOT", (root.path() / "no-such-root").string()},
            {"KELVOR_COM1", (root.path() / "com1").string()},
            {"DISPLAY", ":987"},
            {"QT_QPA_PLATFORM", ""},
            {"WAYLAND_DISPLAY", ""}};
  }
  TempRoot root;
};

TEST_F(CommandLine, HelpVersionAndUnknownOptionsOfEveryProgram) {
  OpenWatch com1(root.path() / "com1");
  for (const std::string& program : kPrograms) {
    const ProgramRun help = RunProgram(program, {"--help"}, Environment());
    EXPECT_EQ(help.exitCode, 0) << program << ": " << help.err;
    EXPECT_NE(help.out.find(program), std::string::npos) << program << " --help:\n" << help.out;
    EXPECT_NE(help.out.find("sage"), std::string::npos) << program << " --help:\n" << help.out;

    const ProgramRun version = RunProgram(program, {"--version"}, Environment());
    EXPECT_EQ(version.exitCode, 0) << program << ": " << version.err;
    EXPECT_EQ(version.out.rfind(program + " 1.", 0), 0u)
        << program << " --version: " << version.out;

    const ProgramRun unknown = RunProgram(program, {"--no-such-option"}, Environment());
    EXPECT_EQ(unknown.exitCode, 2) << program << ": " << unknown.err;
    EXPECT_NE(unknown.err.find("--no-such-option"), std::string::npos)
        << program << ": " << unknown.err;
    EXPECT_EQ(unknown.out, "") << program;
    EXPECT_FALSE(com1.Opened()) << program << " opened the serial device";
  }
}

TEST_F(CommandLine, AnXDisplayThatCannotBeOpenedIsNamedAndEndsTheProgram) {
  root.MakeFolder("panel");
  OpenWatch com1(root.path() / "com1");
  for (const std::string program : {"KelvorDryer", "BootLoader", "Dryer"}) {
    for (const std::string platform : {"", "xcb"}) {
      auto env = Environment();
      env["KELVOR_ROOT"] = (root.path() / "panel").string();
      env["QT_QPA_PLATFORM"] = platform;
      const ProgramRun run = RunProgram(program, {}, env);
      EXPECT_EQ(run.exitCode, 1) << program << " " << platform << ": " << run.err;
      EXPECT_EQ(run.signal, 0) << program;
      EXPECT_NE(run.err.find(program + ": cannot open the X display \":987\""), std::string::npos)
          << program << ": " << run.err;
    }
  }
  EXPECT_FALSE(com1.Opened());
}

}  // namespace
}  // namespace kelvor::testing
