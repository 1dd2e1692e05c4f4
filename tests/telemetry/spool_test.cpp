/*
 * Checks the spool's contract on a real database file in a temporary folder: records keep their
 * order and survive reopening, limits drop the oldest samples but not alarms, and counters
 * continue after a restart. Restarts are imitated by letting one Spool go out of scope and opening
 * the same path again.
 */
#include "remote/telemetry/spool.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_root.h"

namespace kelvor::telemetry {
namespace {

class SpoolTest : public ::testing::Test {
 protected:
  // Each call opens the same file, so a second call sees what an earlier spool stored.
  Spool Open(SpoolLimits limits = {}) {
    std::string error;
    auto spool = Spool::Open((dir_.path() / "spool.db").string(), limits, error);
    EXPECT_TRUE(spool) << error;
    return std::move(*spool);
  }
  testing::TempRoot dir_;
};

TEST_F(SpoolTest, RecordsComeBackInTheOrderTakenAndStayUntilRemoved) {
  {
    // The inner scope closes this spool, so the records read below must come from the file.
    Spool spool = Open();
    EXPECT_GT(spool.Append(SpoolKind::kSample, 1000, "a"), 0);
    EXPECT_GT(spool.Append(SpoolKind::kAlarm, 1001, "b"), 0);
    EXPECT_GT(spool.Append(SpoolKind::kSample, 999, "c"), 0);  // a clock set back
  }
  Spool spool = Open();
  auto records = spool.After(0, 10);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].payload, "a");
  EXPECT_EQ(records[1].payload, "b");
  EXPECT_EQ(records[1].kind, SpoolKind::kAlarm);
  EXPECT_EQ(records[2].payload, "c");
  EXPECT_EQ(records[2].takenMs, 999u);
  spool.Remove(records[0].id);
  records = spool.After(0, 10);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].payload, "b");
  // After leaves out the id it is given: past "b" only "c" remains.
  EXPECT_EQ(spool.After(records[0].id, 10).size(), 1u);
}

TEST_F(SpoolTest, WhenFullTheOldestSamplesMakeRoomAndAlarmsStay) {
  Spool spool = Open({.samples = 3, .alarms = 100});
  spool.Append(SpoolKind::kAlarm, 1, "alarm");
  // Ten samples against a limit of three leave s7, s8 and s9; the older alarm still comes first.
  for (int i = 0; i < 10; ++i) spool.Append(SpoolKind::kSample, 2 + i, "s" + std::to_string(i));
  const auto records = spool.After(0, 100);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].payload, "alarm");
  EXPECT_EQ(records[1].payload, "s7");
  EXPECT_EQ(records[3].payload, "s9");
  EXPECT_EQ(spool.Count(SpoolKind::kSample), 3);
}

TEST_F(SpoolTest, ThirtyDaysOfOneMinuteSamplesFitTheDefaultBound) {
  // 30 * 24 * 60 is 43200 samples.
  EXPECT_GE(SpoolLimits{}.samples, 30 * 24 * 60);
}

TEST_F(SpoolTest, CountersRunOnAcrossRestarts) {
  {
    Spool spool = Open();
    EXPECT_EQ(spool.Next("sample"), 1u);
    EXPECT_EQ(spool.Next("sample"), 2u);
    EXPECT_EQ(spool.Next("other"), 1u);
  }
  EXPECT_EQ(Open().Next("sample"), 3u);
}

TEST_F(SpoolTest, AFileThatIsNoDatabaseIsRefusedWithAReason) {
  // 4096 bytes of 'x' have no SQLite header, so opening must fail and fill in `error`.
  dir_.Write("spool.db", std::string(4096, 'x'));
  std::string error;
  EXPECT_FALSE(Spool::Open((dir_.path() / "spool.db").string(), {}, error));
  EXPECT_NE(error.find("spool"), std::string::npos);
}

}  // namespace
}  // namespace kelvor::telemetry
