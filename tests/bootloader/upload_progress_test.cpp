// The progress bars and the time left: reckoned from the least time the line allows, stretched
// by the pace the upload keeps.
#include <gtest/gtest.h>

#include "bootloader/upload/upload_time.h"
#include "common/line_settings.h"
#include "upload_bench.h"

namespace kelvor::testing {
namespace {

TEST(UploadTime, FloorOfABoard) {
  // 1000 bytes: four blocks of 261 + 5 characters; link 6 + 6, erase 6 + 7, start 5 + 6, close
  // 6 + 6 (286.5 us each, each exchange rounded down to the microsecond); the pauses of 2 s and
  // 2.5 s.
  const double characters = 4 * 266 + 12 + 13 + 11 + 12;
  EXPECT_NEAR(static_cast<double>(boot::BoardFloorMicros(1000)),
              4'500'000 + characters * 11e6 / 38400, 8);
  EXPECT_EQ(boot::BlockCount(0), 0u);
  EXPECT_EQ(boot::BlockCount(256), 1u);
  EXPECT_EQ(boot::BlockCount(257), 2u);
}

TEST(UploadTime, TimeLeftAtThePaceKeptSoFar) {
  struct Case {
    const char* what;
    uint64_t floor, remaining, elapsed;  // microseconds
    double network;
    uint64_t secondsLeft;
  } cases[] = {
      {"at the start the line's own time", 300'000'000, 300'000'000, 0, 0.0, 300},
      {"within the first second the pace says nothing", 300'000'000, 299'500'000, 5'000'000,
       0.5 / 300, 300},
      {"at the line's pace", 300'000'000, 150'000'000, 150'000'000, 0.5, 150},
      {"ten percent slower than the line", 300'000'000, 100'000'000, 220'000'000, 2.0 / 3, 110},
      {"never faster than the line", 300'000'000, 100'000'000, 100'000'000, 2.0 / 3, 100},
      {"done", 300'000'000, 0, 320'000'000, 1.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = boot::ReckonProgress(0.25, c.floor, c.remaining, c.elapsed);
    EXPECT_DOUBLE_EQ(p.board, 0.25);
    EXPECT_NEAR(p.network, c.network, 1e-9);
    ASSERT_TRUE(p.secondsLeft);
    EXPECT_EQ(*p.secondsLeft, c.secondsLeft);
  }
}

// Over a whole upload on a line with the real line's times: the bars only move forward, each
// board's bar fills from empty, and the time left is close to the time the upload then
// actually took.
TEST(UploadTime, TheBarsMoveOnAndTheTimeLeftComesTrue) {
  UploadBench bench({Node("1"), Node("2"), Node("3"), Node("14")});
  bench.AddFirmware("DI.HEX", FirmwareImage(30'000, 101));
  bench.AddFirmware("FH.HEX", FirmwareImage(5'000, 102));
  bench.AddFirmware("MI.HEX", FirmwareImage(12'000, 103));
  bench.AddPrograms();
  bench.Scan();
  bench.programmer.ListPackages();
  bench.programmer.ChoosePackage(0);
  bench.programmer.StartUpload();

  struct Sample {
    uint64_t at;
    boot::UploadProgress progress;
    int board;
  };
  std::vector<Sample> samples;
  const uint64_t start = bench.clock.MonotonicMillis();
  ASSERT_TRUE(bench.RunUntil([&] {
    samples.push_back({bench.clock.MonotonicMillis(), bench.programmer.Progress(),
                       bench.programmer.boardInTurn()});
    return !bench.programmer.uploadRunning();
  }));
  const uint64_t end = bench.clock.MonotonicMillis();
  ASSERT_GT(samples.size(), 100u);

  std::vector<int> boards;
  for (size_t i = 0; i < samples.size(); ++i) {
    const Sample& s = samples[i];
    SCOPED_TRACE(s.at - start);
    ASSERT_TRUE(s.progress.secondsLeft);
    if (i > 0) {
      EXPECT_GE(s.progress.network, samples[i - 1].progress.network);
    }
    if (s.board && (boards.empty() || boards.back() != s.board)) {
      boards.push_back(s.board);
      EXPECT_EQ(s.progress.board, 0.0) << "a board's bar starts empty";
    } else if (i > 0 && s.board && s.board == samples[i - 1].board) {
      EXPECT_GE(s.progress.board, samples[i - 1].progress.board);
    }
    // Once a tenth is done, the time left is within a tenth of the whole, and a second.
    const double actual = static_cast<double>(end - s.at) / 1000.0;
    if (s.progress.network >= 0.1) {
      EXPECT_NEAR(static_cast<double>(*s.progress.secondsLeft), actual,
                  0.1 * (end - start) / 1000.0 + 1.0);
    }
  }
  EXPECT_EQ(boards, (std::vector<int>{1, 2, 3, 14}));
  EXPECT_EQ(samples.back().progress.network, 1.0);
  EXPECT_EQ(samples.back().progress.secondsLeft, 0u);
  // A board's bar reached full before the next began.
  for (size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1].board && samples[i].board != samples[i - 1].board) {
      EXPECT_EQ(samples[i - 1].progress.board, 1.0);
    }
  }
}

}  // namespace
}  // namespace kelvor::testing
