// KelvorDryer as a program: single instance, the bytes it writes on COM1, bad storage roots.
#include <gtest/gtest.h>

#include <QProcess>

#include "support/pty_pair.h"
#include "support/status_frames.h"
#include "support/temp_root.h"
#include "support/wait.h"

namespace kelvor::core {
namespace {

using kelvor::testing::PtyPair;
using kelvor::testing::TempRoot;

// Taken from the build folder, so the test does not depend on PATH or the working folder.
QString Program() { return QString(KELVOR_BINARY_DIR) + "/bin/KelvorDryer"; }

// Builds on the system environment, so the program still finds what it needs to start, then points
// its storage and port at the test's own. The offscreen platform lets Qt run without a display.
QProcessEnvironment Environment(const std::string& root, const std::string& com1) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KELVOR_ROOT", QString::fromStdString(root));
  env.insert("KELVOR_COM1", QString::fromStdString(com1));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

TEST(KelvorDryerProgram, PollsOnComOneAndASecondStartExitsAtOnce) {
  TempRoot root;
  PtyPair pty;
  QProcess first;
  first.setProcessEnvironment(Environment(root.path().string(), pty.slavePath()));
  first.start(Program(), {});
  ASSERT_TRUE(first.waitForStarted());
  // Polls, and once a second the panel's clock in a change request frame.
  int polls = 0, clocks = 0;
  for (int request = 0; request < 8; ++request) {
    // The first byte of a request is its whole length, itself included. One byte is read to learn
    // it, then the rest: for a frame of 12, another 11.
    std::vector<uint8_t> frame = pty.Receive(1, 3000);
    ASSERT_EQ(frame.size(), 1u) << "request " << request;
    const std::vector<uint8_t> rest = pty.Receive(frame[0] - 1u, 3000);
    frame.insert(frame.end(), rest.begin(), rest.end());
    if (frame == kelvor::testing::kPollRequest) {
      ++polls;
      continue;
    }
    // Whatever is not a poll must be the clock's frame. Its CRC covers the first 10 of the 12
    // bytes. Only bytes 1 to 4 are compared, as the time that follows differs from run to run.
    ASSERT_EQ(frame.size(), 12u) << "request " << request;
    EXPECT_TRUE(CheckFrameCrc(frame.data(), 10));
    EXPECT_EQ(std::vector<uint8_t>(frame.begin() + 1, frame.begin() + 5),
              (std::vector<uint8_t>{0x01, 0x00, 0x35, 0x05}));
    ++clocks;
  }
  // The two minimums add up to 6 of the 8 requests, which leaves room for the timing to shift.
  EXPECT_GE(polls, 4);
  EXPECT_GE(clocks, 2);

  QProcess second;
  // The same root as the first, but a port that does not exist, so the second start cannot disturb
  // the first one's line.
  second.setProcessEnvironment(Environment(root.path().string(), "/dev/kelvor-no-port"));
  second.start(Program(), {});
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished();
}

TEST(KelvorDryerProgram, RunsWithoutASerialPort) {
  TempRoot root;
  QProcess panel;
  panel.setProcessEnvironment(Environment(root.path().string(), "/dev/kelvor-no-port"));
  panel.start(Program(), {});
  ASSERT_TRUE(panel.waitForStarted());
  // The first start writes the language configuration once its windows exist.
  ASSERT_TRUE(kelvor::testing::WaitUntil([&] { return root.Read("KelvorLangConfig.txt") == "English"; }));
  // The file shows that the start got through, and this that the missing port did not end the
  // program afterwards.
  EXPECT_EQ(panel.state(), QProcess::Running);
  panel.kill();
  panel.waitForFinished();
}

TEST(KelvorDryerProgram, BadStorageRootIsReportedClearly) {
  QProcess panel;
  panel.setProcessEnvironment(Environment("/tmp/kelvor-no-such-root", "/dev/null"));
  panel.start(Program(), {});
  // False after the timeout, so a program that hangs on the bad root fails the test here. The
  // message must name the root it was given.
  ASSERT_TRUE(panel.waitForFinished(10000));
  EXPECT_EQ(panel.exitCode(), 1);
  EXPECT_TRUE(panel.readAllStandardError().contains("/tmp/kelvor-no-such-root"));
}

// Runs with the plain environment of the test: help needs no storage root or port set up, and goes
// to standard output.
TEST(KelvorDryerProgram, AnswersHelp) {
  QProcess panel;
  panel.start(Program(), {"--help"});
  ASSERT_TRUE(panel.waitForFinished(10000));
  EXPECT_EQ(panel.exitCode(), 0);
  EXPECT_TRUE(panel.readAllStandardOutput().contains("KELVOR_ROOT"));
}

}  // namespace
}  // namespace kelvor::core
