/*
 * Checks files made of fixed-size records, and the copying and file queries around them. A
 * RecordFile is opened with a mode, a record size and a flush policy; appends then land on record
 * boundaries, even after a torn write. The simulated full medium limits the writes below one
 * folder until it is ended, which lets the tests provoke a torn record, a failed replacement and a
 * failed copy. The limit lives outside the file objects, so a test that sets it must end it too.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/medium_faults.h"
#include "platform/medium_flusher.h"
#include "support/temp_root.h"

namespace kelvor::platform {
namespace {

using testing::TempRoot;

// The default of 6 bytes matches the record size with which the tests open their files; an equal
// fill makes each record easy to tell in the file's content.
std::vector<uint8_t> Record(uint8_t fill, size_t size = 6) {
  return std::vector<uint8_t>(size, fill);
}

TEST(RecordFile, AppendsLandOnRecordBoundariesAndReadersSeeWholeRecords) {
  TempRoot root;
  // Two whole records and four bytes of a third that a power cut cut short.
  const auto path = root.Write("log.dat", std::string("AAAAAABBBBBBCCCC"));
  auto file =
      RecordFile::OpenForWriting(path, RecordFileOpen::kExisting, 6, RecordFileFlush::kFlushBehind);
  ASSERT_TRUE(file);
  // Of the 16 bytes only 2 * 6 = 12 count; the four C's are neither reported nor kept.
  EXPECT_EQ(file->WholeRecordBytes(), 12u);
  EXPECT_EQ(file->RecordCount(), 2u);
  // Written at offset 12, over the torn tail, so the file ends at 18 bytes with three whole
  // records.
  EXPECT_TRUE(file->Append(Record('D')));
  // Closes the file before its content is read back.
  file.reset();
  EXPECT_EQ(root.Read("log.dat"), "AAAAAABBBBBBDDDDDD");
}

TEST(RecordFile, OpenModes) {
  TempRoot root;
  const auto path = root.path() / "new.dat";
  // Neither writing with kExisting nor reading may create the file, which is what lets kCreateNew
  // succeed next.
  EXPECT_FALSE(RecordFile::OpenForWriting(path, RecordFileOpen::kExisting, 6,
                                          RecordFileFlush::kWriteThrough));
  EXPECT_FALSE(RecordFile::OpenForReading(path, 6));
  // The returned file is a temporary and closes at the end of the statement, leaving an empty file
  // whose name is now taken.
  EXPECT_TRUE(RecordFile::OpenForWriting(path, RecordFileOpen::kCreateNew, 6,
                                         RecordFileFlush::kWriteThrough));
  // A name that is taken is never opened as new: the caller must choose another.
  EXPECT_FALSE(RecordFile::OpenForWriting(path, RecordFileOpen::kCreateNew, 6,
                                          RecordFileFlush::kWriteThrough));
  // On a name that exists this mode opens the file that is there.
  auto kept = RecordFile::OpenForWriting(path, RecordFileOpen::kCreateIfMissing, 6,
                                         RecordFileFlush::kWriteThrough);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->Append(Record('x')));
  EXPECT_EQ(root.Read("new.dat"), "xxxxxx");
}

TEST(RecordFile, FlushBehindHasFlushedWhenTheFlusherIsIdle) {
  TempRoot root;
  auto file = RecordFile::OpenForWriting(root.path() / "f.dat", RecordFileOpen::kCreateNew, 6,
                                         RecordFileFlush::kFlushBehind);
  ASSERT_TRUE(file);
  for (uint8_t i = 0; i < 20; ++i) ASSERT_TRUE(file->Append(Record(i)));
  // With kFlushBehind, Append may return before the data has been flushed; WaitIdle blocks until
  // the flusher has nothing left to do.
  MediumFlusher::Instance().WaitIdle();
  EXPECT_EQ(file->RecordCount(), 20u);
}

TEST(SimulatedFullMedium, AWriteStopsWhereTheMediumIsFull) {
  TempRoot root;
  root.MakeFolder("drive");
  root.MakeFolder("panel");
  // Eight bytes are allowed below drive: one record of six and two bytes of the next.
  SimulateFullMedium(root.path() / "drive", 8);
  auto onDrive =
      RecordFile::OpenForWriting(root.path() / "drive" / "a.dat", RecordFileOpen::kCreateNew, 6,
                                 RecordFileFlush::kWriteThrough);
  auto onPanel =
      RecordFile::OpenForWriting(root.path() / "panel" / "a.dat", RecordFileOpen::kCreateNew, 6,
                                 RecordFileFlush::kWriteThrough);
  ASSERT_TRUE(onDrive && onPanel);
  EXPECT_TRUE(onDrive->Append(Record('a')));
  EXPECT_FALSE(onDrive->Append(Record('b')));  // two bytes of it fit
  EXPECT_TRUE(onPanel->Append(Record('c')));   // other folders are not limited
  // An atomic replacement on the full medium fails and leaves the old file.
  root.Write("drive/settings.ini", std::string("old"));
  // The ten new bytes do not fit, and since the replacement is atomic the old content must
  // survive.
  EXPECT_FALSE(
      WriteFileAtomically(root.path() / "drive" / "settings.ini", std::vector<uint8_t>(10, 'n')));
  EndSimulatedFullMedium();
  // The failed append left its two bytes in the file, 8 in all.
  EXPECT_EQ(root.Read("drive/a.dat"), "aaaaaabb");
  EXPECT_EQ(root.Read("drive/settings.ini"), "old");
  // The same open file goes on after the failure. Its next record starts at offset 6, not 8, and
  // overwrites the two stray bytes.
  EXPECT_TRUE(onDrive->Append(Record('d')));
  EXPECT_EQ(root.Read("drive/a.dat"), "aaaaaadddddd");
}

TEST(CopyToNewFile, CopiesThePrefixVerifiedAndNeverTouchesAnExistingTarget) {
  TempRoot root;
  std::string content;
  // Since 7 is odd, the bytes run through all 256 values before repeating, so a shifted or lost
  // piece would show in the comparison.
  for (int i = 0; i < 200000; ++i) content += static_cast<char>(i * 7);
  const auto source = root.Write("src.dat", content);
  // Starts at 0 so that the first report must already be above it; each later one must grow, and
  // the last must equal the 150000 bytes asked for, not the source's 200000.
  uint64_t lastProgress = 0;
  std::string error;
  ASSERT_TRUE(CopyToNewFile(
      source, root.path() / "copy.dat", 150000,
      [&](uint64_t done, uint64_t total) {
        EXPECT_EQ(total, 150000u);
        EXPECT_GT(done, lastProgress);
        lastProgress = done;
      },
      &error))
      << error;
  EXPECT_EQ(lastProgress, 150000u);
  EXPECT_EQ(root.Read("copy.dat"), content.substr(0, 150000));

  root.Write("taken.dat", std::string("keep"));
  EXPECT_FALSE(CopyToNewFile(source, root.path() / "taken.dat", 10, {}, &error));
  EXPECT_EQ(root.Read("taken.dat"), "keep");
  // A source shorter than asked leaves no copy behind.
  EXPECT_FALSE(CopyToNewFile(source, root.path() / "short.dat", 300000, {}, &error));
  EXPECT_FALSE(std::filesystem::exists(root.path() / "short.dat"));
}

TEST(CopyToNewFile, AFullMediumLeavesNoPartialFile) {
  TempRoot root;
  root.MakeFolder("drive");
  const auto source = root.Write("src.dat", std::string(100000, 'x'));
  // 70000 of the 100000 bytes fit, so the copy fails midway with data already written.
  SimulateFullMedium(root.path() / "drive", 70000);
  std::string error;
  EXPECT_FALSE(CopyToNewFile(source, root.path() / "drive" / "copy.dat", 100000, {}, &error));
  EndSimulatedFullMedium();
  // The message must name the file that could not be written.
  EXPECT_NE(error.find("copy.dat"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(root.path() / "drive" / "copy.dat"));
}

TEST(StatFile, SizeAndCreationOrder) {
  TempRoot root;
  const auto first = root.Write("first", std::string(5, 'a'));
  const auto second = root.Write("second", std::string(7, 'b'));
  // Writing to the first file later does not make it newer.
  root.Write("first", std::string(9, 'c'));
  const auto a = StatFile(first), b = StatFile(second);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size, 9u);
  EXPECT_EQ(b->size, 7u);
  // Not strictly less: two files made in quick succession may get the same time stamp.
  EXPECT_LE(a->creationTime, b->creationTime);
  // A folder gives no result, just like a missing path.
  EXPECT_FALSE(StatFile(root.path()));
  EXPECT_FALSE(StatFile(root.path() / "missing"));
}

}  // namespace
}  // namespace kelvor::platform
