// A power cut while a record is written, many times over: a child process records shutdowns
// and is killed at a random moment. Afterwards the file opens whole and holds every record the
// child was told was written; at most the one being written when it died is missing, or there.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "history_fixture.h"

namespace kelvor::history {
namespace {

// Records the child reported before it died.
std::vector<uint64_t> KillChildAtRandom(const std::filesystem::path& root, uint64_t first,
                                        std::mt19937& random) {
  int pipeFds[2];
  EXPECT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeFds[1], 1);
    ::close(pipeFds[0]);
    const std::string start = std::to_string(first);
    ::execl(KELVOR_RECORD_CHILD, KELVOR_RECORD_CHILD, root.c_str(), start.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  // Let it write a few records, then kill it anywhere within the next few.
  uint64_t n = 0;
  std::vector<uint64_t> reported;
  if (::read(pipeFds[0], &n, sizeof n) == sizeof n) reported.push_back(n);
  std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
  while (::read(pipeFds[0], &n, sizeof n) == sizeof n) reported.push_back(n);
  ::close(pipeFds[0]);
  return reported;
}

TEST_F(HistoryTest, AKillAtAnyMomentLosesAtMostTheRecordBeingWritten) {
  std::mt19937 random(20151003);
  constexpr int kKills = 40;
  uint64_t next = 0;
  int killedMidWrite = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const std::vector<uint64_t> reported = KillChildAtRandom(root.path(), next, random);
    ASSERT_FALSE(reported.empty());
    const uint64_t lastReported = reported.back();
    killedMidWrite += std::filesystem::exists(root.path() / "Hard Disk/ShutdownHistoryDB-journal");

    // Opening checks the file whole: nothing may be found damaged.
    ShutdownHistory afterCut(root.fs(), clock);
    ASSERT_TRUE(afterCut.InitShutdownHistory().ok());
    ASSERT_TRUE(FilesStartingWith("Hard Disk", "ShutdownHistoryDB.damaged").empty());
    std::vector<std::u16string> texts;
    ASSERT_TRUE(
        afterCut
            .ReadShutdowns(ShutdownSortOrder::kByWarning,
                           [&](const ShutdownRecord& r) { texts.push_back(r.shutdownText); })
            .ok());
    const uint64_t count = texts.size();
    ASSERT_GE(count, lastReported + 1) << "a record reported as written is gone";
    ASSERT_LE(count, lastReported + 2) << "more than the one being written";
    std::set<std::u16string> distinct(texts.begin(), texts.end());
    for (uint64_t i = 0; i < count; ++i) {
      const std::string number = std::to_string(i);
      ASSERT_TRUE(distinct.count(u"0E05 RECORD " + std::u16string(number.begin(), number.end())))
          << "record " << i << " missing";
    }
    next = count;
  }
  RecordProperty("killedMidWrite", killedMidWrite);
  EXPECT_GT(killedMidWrite, 0) << "no kill came while a record was being written";
}

}  // namespace
}  // namespace kelvor::history
