// KelvorDryer as a program: single instance, the bytes it writes on COM1, bad storage roots.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>
#include <filesystem>
#include <fstream>

#include "support/pty_pair.h"
#include "support/status_frames.h"
#include "support/temp_root.h"
#include "support/wait.h"

namespace kelvor::app {
namespace {

using kelvor::testing::PtyPair;
using kelvor::testing::TempRoot;

// Runs the built program as a child process and judges it from outside: by the bytes on its serial
// line, its exit code, its console output and the files it leaves. Storage root, port and runtime
// folder reach it through the environment, and it draws off-screen. In each test the root is
// declared before the process, so the process object is destroyed first and the folders are
// removed after it. The environment must also be built before a test touches the runtime folder,
// because building it creates that folder.
QString Program() {
  return QString(KELVOR_BINARY_DIR) + "/bin/KelvorDryer";
}

// The single-instance guard keeps its lock file and socket in the runtime folder: each test
// gives the panel one of its own, so that nothing is left behind when a test kills it.
QProcessEnvironment Environment(const std::string& root, const std::string& com1) {
  // Starts from the caller's environment, so that whatever else the program needs to run, such as
  // library paths, is kept.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KELVOR_ROOT", QString::fromStdString(root));
  env.insert("KELVOR_COM1", QString::fromStdString(com1));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // The folder stands beside the root and not inside it, because a test below expects the root to
  // stay empty: /tmp/abc gets /tmp/abc-tmp.
  const std::filesystem::path tmp = std::filesystem::path(root).parent_path() /
                                    (std::filesystem::path(root).filename().string() + "-tmp");
  std::filesystem::create_directories(tmp);
  // Owner only, since the program does not keep its lock in a runtime folder that others can write
  // into, and LockFileOf() would then name the wrong place.
  std::filesystem::permissions(tmp, std::filesystem::perms::owner_all);
  // Both variables name the same folder, so it does not matter which of them the program goes by.
  env.insert("TMPDIR", QString::fromStdString(tmp.string()));
  env.insert("XDG_RUNTIME_DIR", QString::fromStdString(tmp.string()));
  return env;
}

// A test root whose temporary folder goes with it.
class ProgramRoot : public TempRoot {
 public:
  // Runs before the TempRoot part is destroyed, so path() can still be used. With an error code,
  // remove_all() reports a failure there and does not throw out of the destructor.
  ~ProgramRoot() {
    std::error_code ec;
    std::filesystem::remove_all(path().string() + "-tmp", ec);
  }
  // Must spell the folder as Environment() does; it exists only once Environment() has been called
  // for this root.
  std::filesystem::path tmp() const { return path().string() + "-tmp"; }
};

TEST(KelvorDryerProgram, PollsOnComOneAndASecondStartExitsAtOnce) {
  ProgramRoot root;
  PtyPair pty;
  QProcess first;
  first.setProcessEnvironment(Environment(root.path().string(), pty.slavePath()));
  first.start(Program(), {});
  ASSERT_TRUE(first.waitForStarted());
  // Polls, and once a second the panel's clock in a change request frame.
  int polls = 0, clocks = 0;
  for (int request = 0; request < 8; ++request) {
    // The first byte holds the length of the whole frame, itself included. It is read alone, and
    // then the frame[0] - 1 bytes that remain, so frames of different lengths can follow one
    // another.
    std::vector<uint8_t> frame = pty.Receive(1, 3000);
    ASSERT_EQ(frame.size(), 1u) << "request " << request;
    const std::vector<uint8_t> rest = pty.Receive(frame[0] - 1u, 3000);
    frame.insert(frame.end(), rest.begin(), rest.end());
    if (frame == kelvor::testing::kPollRequest) {
      ++polls;
      continue;
    }
    ASSERT_EQ(frame.size(), 12u) << "request " << request;
    // The CRC is taken over the first ten bytes; the last two of the twelve hold it.
    EXPECT_TRUE(CheckFrameCrc(frame.data(), 10));
    // Only the fixed bytes are compared: those after them carry the time of the run.
    EXPECT_EQ(std::vector<uint8_t>(frame.begin() + 1, frame.begin() + 5),
              (std::vector<uint8_t>{0x01, 0x00, 0x35, 0x05}));
    ++clocks;
  }
  // A poll about every 350 ms and a clock every second make roughly six polls and two clocks in
  // eight requests. The lower bound for the polls leaves room for uneven timing.
  EXPECT_GE(polls, 4);
  EXPECT_GE(clocks, 2);

  QProcess second;
  // The second start has the same root but another port, so it is the root that keeps it out and
  // not a busy serial line.
  second.setProcessEnvironment(Environment(root.path().string(), "/dev/kelvor-no-port"));
  second.start(Program(), {});
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(QString(second.readAllStandardError())
                  .contains("KelvorDryer: a KelvorDryer already runs on the storage root " +
                            QString::fromStdString(root.path().string())));
  EXPECT_EQ(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished();
}

// Rebuilds the name the lock is expected to have: the first 16 of the 40 hex digits of the SHA-1
// of the root's canonical path. Two paths that lead to one folder thus give one lock. The root
// must exist, as canonicalFilePath() returns an empty string for a missing one.
std::filesystem::path LockFileOf(const ProgramRoot& root) {
  const QByteArray hash = QCryptographicHash::hash(
      QFileInfo(QString::fromStdString(root.path().string())).canonicalFilePath().toUtf8(),
      QCryptographicHash::Sha1);
  return root.tmp() / (".kelvordryer-" + hash.toHex().left(16).toStdString() + ".lock");
}

// Another account that could plant the lock would keep the panel off: such a lock is refused.
TEST(KelvorDryerProgram, RefusesALockFileThatIsNotItsOwn) {
  // Each case puts something in the lock's place before the program starts and names the words its
  // refusal must contain.
  const struct {
    const char* name;
    bool needsRoot;
    void (*plant)(const std::filesystem::path& lock);
    const char* says;
  } cases[] = {
      {"a link", false,
       [](const std::filesystem::path& lock) {
         std::filesystem::create_symlink("/etc/hostname", lock);
       },
       "is not a plain file"},
      {"a folder", false,
       [](const std::filesystem::path& lock) { std::filesystem::create_directory(lock); },
       "is not a plain file"},
      {"another user's file", true,
       [](const std::filesystem::path& lock) {
         std::ofstream(lock) << "1\n";
         ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
       },
       "belongs to another user (uid 65534)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && ::geteuid() != 0) continue;  // only root can give a file away
    ProgramRoot root;
    QProcess panel;
    // Comes before the planting, because it makes the folder the lock is planted in.
    panel.setProcessEnvironment(Environment(root.path().string(), "/dev/kelvor-no-port"));
    c.plant(LockFileOf(root));
    panel.start(Program(), {});
    ASSERT_TRUE(panel.waitForFinished(10000));
    EXPECT_EQ(panel.exitCode(), 1);
    const QString err = panel.readAllStandardError();
    EXPECT_TRUE(err.contains(QString::fromStdString("KelvorDryer: the lock file " +
                                                    LockFileOf(root).string() + " " + c.says)))
        << err.toStdString();
  }
}

// A runtime folder others can write into is no place for the lock: the storage root is.
TEST(KelvorDryerProgram, KeepsItsLockInTheStorageRootWhenTheRuntimeFolderIsShared) {
  ProgramRoot root;
  QProcessEnvironment env = Environment(root.path().string(), "/dev/kelvor-no-port");
  // Mode 1777, as /tmp commonly has. It is set after Environment(), which has just restricted the
  // folder to its owner.
  std::filesystem::permissions(root.tmp(),
                               std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
  QProcess panel;
  panel.setProcessEnvironment(env);
  panel.start(Program(), {});
  ASSERT_TRUE(panel.waitForStarted());
  const auto inRoot = root.path() / LockFileOf(root).filename();
  // A started process has not necessarily reached its lock yet, so the file is waited for, up to
  // ten seconds.
  EXPECT_TRUE(kelvor::testing::WaitUntil([&] { return std::filesystem::exists(inRoot); },
                                         std::chrono::seconds(10)));
  // Asked only once the lock is in the root, when the program has made its choice of folder.
  EXPECT_FALSE(std::filesystem::exists(LockFileOf(root)));
  panel.terminate();
  ASSERT_TRUE(panel.waitForFinished(10000));
}

TEST(KelvorDryerProgram, RunsWithoutASerialPort) {
  ProgramRoot root;
  QProcess panel;
  panel.setProcessEnvironment(Environment(root.path().string(), "/dev/kelvor-no-port"));
  panel.start(Program(), {});
  ASSERT_TRUE(panel.waitForStarted());
  // The first start writes the language configuration once its windows exist.
  ASSERT_TRUE(
      kelvor::testing::WaitUntil([&] { return root.Read("KelvorLangConfig.txt") == "English"; }));
  // Asked after the configuration is written, so a panel that gave up on the missing port earlier
  // in its start would be noticed.
  EXPECT_EQ(panel.state(), QProcess::Running);
  panel.kill();
  panel.waitForFinished();
}

TEST(KelvorDryerProgram, BadSettingsAreReportedClearly) {
  ProgramRoot root;
  const struct {
    std::string root, com1;
    const char* says;
  } cases[] = {
      {"/tmp/kelvor-no-such-root", "/dev/null", "/tmp/kelvor-no-such-root"},
      {root.path().string(), "", "KelvorDryer: KELVOR_COM1 is set but empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    QProcess panel;
    // Makes only the "-tmp" folder beside the root, so the root of the first case is still missing
    // when the program starts.
    panel.setProcessEnvironment(Environment(c.root, c.com1));
    panel.start(Program(), {});
    ASSERT_TRUE(panel.waitForFinished(10000));
    EXPECT_EQ(panel.exitCode(), 1);
    EXPECT_TRUE(panel.readAllStandardError().contains(c.says));
  }
}

TEST(KelvorDryerProgram, CommandLine) {
  struct Case {
    QStringList arguments;
    int exitCode;
    const char* printed;  // on stdout for 0, on stderr otherwise
  };
  // A refused command line ends with 2, unlike bad settings or a refused lock, which end with 1.
  // The fourth case shows that --version is answered even with a further argument behind it, while
  // the same argument alone is refused.
  const Case cases[] = {
      {{"--help"}, 0, "KELVOR_ROOT"},
      {{"--version"}, 0, "KelvorDryer 1."},
      {{"--frobnicate"}, 2, "unknown option --frobnicate"},
      {{"--version", "extra"}, 0, "KelvorDryer 1."},
      {{"extra"}, 2, "Usage: KelvorDryer"},
  };
  for (const Case& c : cases) {
    ProgramRoot root;
    QProcess panel;
    panel.setProcessEnvironment(Environment(root.path().string(), "/dev/kelvor-no-port"));
    panel.start(Program(), c.arguments);
    ASSERT_TRUE(panel.waitForFinished(10000)) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(panel.exitCode(), c.exitCode) << c.arguments.join(' ').toStdString();
    const QByteArray out =
        c.exitCode == 0 ? panel.readAllStandardOutput() : panel.readAllStandardError();
    EXPECT_TRUE(out.contains(c.printed)) << out.toStdString();
    // An option that is refused or answered starts no panel: nothing is written to the root.
    EXPECT_TRUE(std::filesystem::is_empty(root.path())) << c.arguments.join(' ').toStdString();
  }
}

TEST(KelvorDryerProgram, TerminationSignalsEndThePanelCleanly) {
  for (int signal : {SIGTERM, SIGINT}) {
    ProgramRoot root;
    PtyPair pty;
    QProcess panel;
    panel.setProcessEnvironment(Environment(root.path().string(), pty.slavePath()));
    panel.start(Program(), {});
    ASSERT_TRUE(panel.waitForStarted());
    // A complete poll shows that the panel is past its start, so the signal meets a program at
    // work.
    ASSERT_EQ(pty.Receive(7, 5000), kelvor::testing::kPollRequest) << "the link runs";
    ::kill(static_cast<pid_t>(panel.processId()), signal);
    ASSERT_TRUE(panel.waitForFinished(10000));
    // A process ended by the signal's default action would be reported as CrashExit, so a normal
    // exit with 0 means that the program handled the signal and shut down by itself.
    EXPECT_EQ(panel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(panel.exitCode(), 0);
    // The single-instance guard is gone with it: its lock and socket are removed.
    for (const auto& entry : std::filesystem::directory_iterator(root.tmp())) {
      // The search text omits the leading dot of the lock's name, so it is found anywhere in a
      // file name.
      EXPECT_EQ(entry.path().filename().string().find("kelvordryer-"), std::string::npos)
          << entry.path() << " left after signal " << signal;
    }
  }
}

}  // namespace
}  // namespace kelvor::app
