/*
 * Checks the long-term log from its first append to its removal after a copy to a USB drive. The
 * log tests follow the writer switch, the size limit, the repair of a cut-off end and the fill
 * level. The copy tests start from a log of 200 records and look at both the drive and the log
 * afterwards, since a failed copy must leave no file behind and a deletion may take only what was
 * copied.
 */
#include "panel/model/logging/long_term_log.h"

#include <gtest/gtest.h>

#include "model/logging/log_test_support.h"
#include "panel/model/logging/long_term_copy.h"
#include "platform/medium_faults.h"
#include "support/usb_mount.h"

namespace kelvor::logging {
namespace {

using testing::TempRoot;

constexpr char kLogFile[] = "Hard Disk/DataLog/LongTermDataLog.dat";

LongTermRecord Record(uint8_t n) {
  LongTermRecord r{};
  r.fill(n);
  return r;
}

// Record i is 16 bytes of value i, matching Record(i). Keep first + count at 255 or below: the
// 8-bit counter wraps before it can reach a larger bound, and the loop would not end.
std::string Records(uint8_t first, uint8_t count) {
  std::string s;
  for (uint8_t i = first; i < first + count; ++i) s += std::string(16, static_cast<char>(i));
  return s;
}

TEST(LongTermFillLevel, WholePercentTruncated) {
  struct Case {
    uint64_t bytes;
    uint8_t level;
  };
  // The limit is 5242880 bytes. 71 % of it is 3722444.8, so 3722445 is the first size to show 71.
  // One record short of the limit still shows 99, and a larger file is held at 100.
  for (const Case c : {Case{0, 0}, Case{16, 0}, Case{3670016, 70}, Case{3722445, 71},
                       Case{5242864, 99}, Case{5242880, 100}, Case{6000000, 100}}) {
    EXPECT_EQ(LongTermFillLevel(c.bytes), c.level) << c.bytes;
  }
}

class LongTermLogTest : public ::testing::Test {
 protected:
  void SetUp() override { root.MakeFolder("Hard Disk"); }
  TempRoot root;
  LongTermLog log{root.fs()};
};

TEST_F(LongTermLogTest, WrittenOnlyWhileTheWriterIsEnabled) {
  EXPECT_EQ(log.AppendLongTermRecord(Record(1)), LongTermAppend::kNotActive);
  EXPECT_EQ(root.Read(kLogFile), "");  // made, empty
  log.EnableLongTermWriter();
  EXPECT_EQ(log.AppendLongTermRecord(Record(1)), LongTermAppend::kWritten);
  EXPECT_EQ(log.AppendLongTermRecord(Record(2)), LongTermAppend::kWritten);
  log.DisableLongTermWriter();
  EXPECT_EQ(log.AppendLongTermRecord(Record(3)), LongTermAppend::kNotActive);
  EXPECT_EQ(root.Read(kLogFile), Records(1, 2));
}

// The file is exactly at the limit, so another record would pass it. The refused append also
// brings the fill level up to date, as no separate update is called here.
TEST_F(LongTermLogTest, AFullLogTakesNothingMore) {
  root.Write(kLogFile, std::string(5242880, 'x'));
  log.EnableLongTermWriter();
  EXPECT_EQ(log.AppendLongTermRecord(Record(1)), LongTermAppend::kFull);
  EXPECT_EQ(log.fillLevel(), 100);
  EXPECT_EQ(root.Read(kLogFile).size(), 5242880u);
}

TEST_F(LongTermLogTest, ACutOffRecordIsOverwritten) {
  // Three whole records take 48 bytes and the cut-off one 7 more. The next record has to start at
  // byte 48, not 55, or every later record would be out of step with the 16-byte grid.
  root.Write(kLogFile, Records(1, 3) + "partial");
  log.EnableLongTermWriter();
  EXPECT_EQ(log.AppendLongTermRecord(Record(4)), LongTermAppend::kWritten);
  EXPECT_EQ(root.Read(kLogFile), Records(1, 4));
}

TEST_F(LongTermLogTest, FillLevelIsRefreshedWithoutWriting) {
  root.Write(kLogFile, std::string(3722448, 'x'));
  log.UpdateLongTermFillLevel();
  EXPECT_EQ(log.fillLevel(), 71);
  // The level is refreshed again after the deletion, and a missing file must then count as 0 %.
  EXPECT_TRUE(log.DeleteLongTermLog());
  log.UpdateLongTermFillLevel();
  EXPECT_EQ(log.fillLevel(), 0);
  EXPECT_EQ(root.Read(kLogFile), "");
}

// The log may make its own folder and file but not the disk's folder, whose absence means that
// there is no disk.
TEST(LongTermLogWithoutHardDisk, CannotOpen) {
  TempRoot ab;
  LongTermLog log(ab.fs());
  log.EnableLongTermWriter();
  EXPECT_EQ(log.AppendLongTermRecord(Record(1)), LongTermAppend::kCannotOpen);
  EXPECT_FALSE(std::filesystem::exists(ab.path() / "Hard Disk"));
}

class UsbCopyTest : public ::testing::Test {
 protected:
  // 200 records of 16 bytes make the 3200 bytes that the copy has to report.
  void SetUp() override { root.Write(kLogFile, Records(1, 200)); }
  TempRoot root;
  const platform::LocalTime now{2016, 4, 11, 20, 8, 39};
};

TEST_F(UsbCopyTest, CopiedVerifiedUnderTheTimeStampedName) {
  testing::PlugInUsbDrive(root);
  uint64_t progress = 0;
  const UsbCopy copy =
      CopyLongTermLogToUsb(root.fs(), now, [&](uint64_t done, uint64_t) { progress = done; });
  ASSERT_EQ(copy.result, UsbCopyResult::kCopied) << copy.error;
  EXPECT_EQ(copy.fileName, "LongTermDataLog16_04_11_20_08_39.DAT");
  EXPECT_EQ(copy.bytesCopied, 3200u);
  EXPECT_EQ(progress, 3200u);
  EXPECT_EQ(root.Read("Hard Disk2/LongTermDataLog16_04_11_20_08_39.DAT"), Records(1, 200));
  // A second copy within the same second finds its name taken and fails.
  EXPECT_EQ(CopyLongTermLogToUsb(root.fs(), now).result, UsbCopyResult::kFailed);
  EXPECT_EQ(root.Read("Hard Disk2/LongTermDataLog16_04_11_20_08_39.DAT"), Records(1, 200));
}

// A folder alone must not pass for a drive, or the copy would land on the panel's own storage and
// still be reported as done.
TEST_F(UsbCopyTest, NoDriveWithoutAMountOnTheFolder) {
  EXPECT_EQ(CopyLongTermLogToUsb(root.fs(), now).result, UsbCopyResult::kNoDrive);
  // An empty mount point: the folder exists, nothing is mounted on it.
  root.MakeFolder("Hard Disk2");
  EXPECT_EQ(CopyLongTermLogToUsb(root.fs(), now).result, UsbCopyResult::kNoDrive);
  EXPECT_TRUE(std::filesystem::is_empty(root.path() / "Hard Disk2"));
}

TEST_F(UsbCopyTest, AFullDriveFailsAndLeavesNoPartialFile) {
  testing::PlugInUsbDrive(root);
  // Room for 1000 of the 3200 bytes, so the copy breaks off partway, with a file already begun
  // that has to be removed.
  platform::SimulateFullMedium(root.path() / "Hard Disk2", 1000);
  const UsbCopy copy = CopyLongTermLogToUsb(root.fs(), now);
  // Ended before the checks, so that the simulated shortage does not last into later tests.
  platform::EndSimulatedFullMedium();
  EXPECT_EQ(copy.result, UsbCopyResult::kFailed);
  EXPECT_TRUE(std::filesystem::is_empty(root.path() / "Hard Disk2"));
  EXPECT_EQ(root.Read(kLogFile), Records(1, 200));  // the log stays
}

TEST_F(UsbCopyTest, NoLogNoCopy) {
  testing::PlugInUsbDrive(root);
  std::filesystem::remove(root.path() / kLogFile);
  EXPECT_EQ(CopyLongTermLogToUsb(root.fs(), now).result, UsbCopyResult::kFailed);
  EXPECT_TRUE(std::filesystem::is_empty(root.path() / "Hard Disk2"));
}

TEST_F(UsbCopyTest, DeletingAfterTheCopyKeepsRecordsWrittenSince) {
  testing::PlugInUsbDrive(root);
  const UsbCopy copy = CopyLongTermLogToUsb(root.fs(), now);
  ASSERT_EQ(copy.result, UsbCopyResult::kCopied);
  // The 12-second step went on while the operator read the success message.
  LongTermLog log(root.fs());
  // A new log object starts with its writer off, and without this call the two appends would write
  // nothing.
  log.EnableLongTermWriter();
  log.AppendLongTermRecord(Record(201));
  log.AppendLongTermRecord(Record(202));
  // Only the first 3200 bytes, those of the copy, are cut off, and records 201 and 202 move to the
  // start of the log.
  ASSERT_TRUE(DeleteCopiedLongTermRecords(root.fs(), copy.bytesCopied));
  EXPECT_EQ(root.Read(kLogFile), Records(201, 2));
  // With nothing new the log is deleted.
  const UsbCopy second = CopyLongTermLogToUsb(root.fs(), {2016, 4, 11, 20, 9, 0});
  ASSERT_EQ(second.result, UsbCopyResult::kCopied);
  ASSERT_TRUE(DeleteCopiedLongTermRecords(root.fs(), second.bytesCopied));
  EXPECT_FALSE(std::filesystem::exists(root.path() / kLogFile));
  // The log is already gone, so a repeated deletion reports failure.
  EXPECT_FALSE(DeleteCopiedLongTermRecords(root.fs(), second.bytesCopied));
}

}  // namespace
}  // namespace kelvor::logging
