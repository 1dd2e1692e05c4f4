/*
 * Exercises the graph log on files laid by hand in a temporary root: the hours it reports, the
 * bytes a screen window receives, and which file an append extends, creates or drops. Laid files
 * and appended records share one numbering, so expected contents follow from record numbers alone.
 * Laying a file also waits for the file clock, because the order of creation is part of what the
 * rotation tests check. The scale table is checked by itself, without files.
 */
#include "panel/model/logging/graph_log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/logging/log_test_support.h"

namespace kelvor::logging {
namespace {

using testing::AsText;
using testing::NumberedSamples;
using testing::TempRoot;

constexpr char kFolder[] = "Hard Disk/GraphDataLog/";
constexpr uint32_t kHour = 360;   // records
// At one record every 10 seconds a full file holds 24 * 360 = 8640 records, which at 18 bytes each
// is 155520 bytes.
constexpr uint32_t kFull = 8640;  // records

// Equals record n of NumberedSamples, so an append can continue a laid file and the result can be
// compared with one unbroken run of numbers.
SampleRecord Sample(uint32_t n) {
  SampleRecord r{};
  const auto bytes = NumberedSamples(n, 1);
  std::copy(bytes.begin(), bytes.end(), r.begin());
  return r;
}

// Sorted, because a directory is listed in no set order and the tests compare whole lists of
// names. The folder must exist, or the iterator throws.
std::vector<std::string> FilesIn(const TempRoot& root) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(root.path() / kFolder)) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Name(const std::string& stamp) {
  return "GRAPH_DATA_LOG_24HR" + stamp + ".DAT";
}

class GraphLogTest : public ::testing::Test {
 protected:
  void SetUp() override { root.MakeFolder("Hard Disk"); }
  // The order of the Lay calls is the order of creation: the wait gives the next file a later
  // creation time, whatever stamp its name carries.
  void Lay(const std::string& stamp, uint32_t first, uint32_t count) {
    root.Write(kFolder + Name(stamp), NumberedSamples(first, count));
    testing::WaitForFileClockStep(root);
  }
  TempRoot root;
  GraphLog log{root.fs()};
  const platform::LocalTime now{2016, 4, 11, 20, 8, 39};
};

TEST_F(GraphLogTest, HoursAvailableCountsWholeHoursUpTo24) {
  EXPECT_EQ(log.GraphHoursAvailable(), 0u);
  Lay("16_04_10_00_00_00", 0, kFull);
  Lay("16_04_11_00_00_00", kFull, kHour);
  EXPECT_EQ(log.GraphHoursAvailable(), 24u);  // 25 hours stored
  GraphWindow window{};
  EXPECT_EQ(log.ReadGraphWindow(0, 0, window).storedHours, 25u);
  // The limit is the stored hours less the hours on the screen: 25 - 1 = 24 and 24 - 8 = 16. Five
  // stored hours do not fill an eight-hour screen, so the limit stays at 0.
  EXPECT_EQ(GraphOffsetLimit(25, 0), 24u);
  EXPECT_EQ(GraphOffsetLimit(24, 3), 16u);
  EXPECT_EQ(GraphOffsetLimit(5, 3), 0u);
}

// The window of one screen against the log read as one sequence of records.
TEST_F(GraphLogTest, WindowsEndOffsetHoursBeforeTheNewestRecord) {
  struct Case {
    const char* what;
    uint32_t olderRecords, newerRecords;  // newer 0: one file only
    uint8_t scale;
    uint32_t offset;
  };
  const Case cases[] = {
      {"half an hour in one file", 180, 0, 0, 0},
      {"an hour spanning both files, 10 minutes in the newer", kFull, 60, 0, 0},
      {"eight hours in the older file", kFull, 60, 3, 1},
      {"two hours in the newer file", kFull, 3 * kHour, 1, 0},
      {"an offset beyond the log stops at its start", kFull, 60, 0, 100},
      {"the window ends exactly at the newer file's start", kFull, 2 * kHour, 0, 2},
      {"a log shorter than the screen", 100, 20, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One log object serves all the cases, so each read must go by the files now in the folder and
    // not by those of the case before.
    std::filesystem::remove_all(root.path() / kFolder);
    Lay("16_04_10_00_00_00", 0, c.olderRecords);
    if (c.newerRecords) Lay("16_04_11_00_00_00", c.olderRecords, c.newerRecords);

    const std::vector<uint8_t> all = NumberedSamples(0, c.olderRecords + c.newerRecords);
    const GraphScale scale = GraphScaleOf(c.scale);
    const uint64_t w = scale.windowBytes, total = all.size();
    const uint64_t b = std::min(w, total);
    // b is how many bytes the window gets and s how many newer bytes it skips, at 6480 bytes an
    // hour. With 8700 records (156600 bytes), a one-hour window and offset 100, s is cut from
    // 648000 to 156600 - 6480 = 150120, so the window starts at byte 0. A log shorter than the
    // window is not shifted: 120 records fill the last 2160 of 51840 bytes and zeros stand before
    // them.
    const uint64_t s = total >= w ? std::min<uint64_t>(uint64_t{c.offset} * 6480, total - w) : 0;
    std::vector<uint8_t> expected(w, 0);
    std::copy(all.end() - static_cast<ptrdiff_t>(b + s), all.end() - static_cast<ptrdiff_t>(s),
              expected.end() - static_cast<ptrdiff_t>(b));

    GraphWindow window;
    // Bytes that the read leaves untouched stay 0xEE and fail against the zeros expected before a
    // short log.
    window.fill(0xEE);
    const GraphWindowRead read = log.ReadGraphWindow(c.scale, c.offset, window);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(std::vector<uint8_t>(window.begin(), window.begin() + static_cast<ptrdiff_t>(w)),
              expected);
    // The log tool's window of the same records in memory is the same.
    GraphWindow inMemory{};
    FillGraphWindow(all, c.scale, c.offset, inMemory);
    EXPECT_TRUE(
        std::equal(window.begin(), window.begin() + static_cast<ptrdiff_t>(w), inMemory.begin()));
  }
}

TEST_F(GraphLogTest, FirstRecordOnAPanelWithoutHardDiskIsLost) {
  TempRoot ab;
  GraphLog noDisk(ab.fs());
  EXPECT_FALSE(noDisk.AppendGraphRecord(Sample(0), now));
  EXPECT_FALSE(std::filesystem::exists(ab.path() / "Hard Disk"));
}

TEST_F(GraphLogTest, AFullFileIsFollowedByANewOne) {
  // One record short of full: the first append still belongs to this file, and the second has to
  // open another, named by the time passed in.
  Lay("16_04_10_00_00_00", 0, kFull - 1);
  ASSERT_TRUE(log.AppendGraphRecord(Sample(kFull - 1), now));
  ASSERT_TRUE(log.AppendGraphRecord(Sample(kFull), now));
  EXPECT_EQ(FilesIn(root),
            (std::vector<std::string>{Name("16_04_10_00_00_00"), Name("16_04_11_20_08_39")}));
  EXPECT_EQ(root.Read(kFolder + Name("16_04_10_00_00_00")), AsText(NumberedSamples(0, kFull)));
  EXPECT_EQ(root.Read(kFolder + Name("16_04_11_20_08_39")), AsText(NumberedSamples(kFull, 1)));
}

// In the second round the file created first carries the later stamp, so a rotation that went by
// names would drop the wrong one.
TEST_F(GraphLogTest, TwoFullFilesLoseTheOneCreatedFirstWhateverTheNames) {
  for (const bool olderNamedLater : {false, true}) {
    SCOPED_TRACE(olderNamedLater);
    std::filesystem::remove_all(root.path() / kFolder);
    GraphLog fresh(root.fs());
    const std::string older = olderNamedLater ? "16_04_09_00_00_00" : "16_04_08_00_00_00";
    const std::string newer = olderNamedLater ? "16_04_08_00_00_00" : "16_04_09_00_00_00";
    Lay(older, 0, kFull);
    Lay(newer, kFull, kFull);
    ASSERT_TRUE(fresh.AppendGraphRecord(Sample(2 * kFull), now));
    EXPECT_EQ(FilesIn(root), (std::vector<std::string>{Name(newer), Name("16_04_11_20_08_39")}));
    EXPECT_EQ(root.Read(kFolder + Name(newer)), AsText(NumberedSamples(kFull, kFull)));
  }
}

TEST_F(GraphLogTest, ThreeFilesAreBroughtBackToTheNewestTwo) {
  Lay("16_04_09_00_00_00", 0, kFull);
  Lay("16_04_10_00_00_00", kFull, kFull);
  Lay("16_04_11_00_00_00", 2 * kFull, 100);
  // The first append has to remove the oldest file, and all three go on in the newest, which ends
  // with 100 + 3 records.
  for (uint32_t i = 0; i < 3; ++i)
    ASSERT_TRUE(log.AppendGraphRecord(Sample(2 * kFull + 100 + i), now));
  EXPECT_EQ(FilesIn(root),
            (std::vector<std::string>{Name("16_04_10_00_00_00"), Name("16_04_11_00_00_00")}));
  EXPECT_EQ(root.Read(kFolder + Name("16_04_11_00_00_00")),
            AsText(NumberedSamples(2 * kFull, 103)));
}

// The clock was set back after the first file was made: the file that holds the newest records
// was created "before" the full one. Its records go on, and the rotation keeps them.
TEST_F(GraphLogTest, TheClockSetBackNeverCostsTheNewestRecords) {
  Lay("16_04_09_00_00_00", kFull, 0);  // created first: the current file, still empty
  Lay("16_04_10_00_00_00", 0, kFull);  // created later, but full: the older records
  // One record short of full, with numbers that follow those of the other file, so the file
  // created first is the one still being written.
  root.Write(kFolder + Name("16_04_09_00_00_00"), NumberedSamples(kFull, kFull - 1));
  ASSERT_TRUE(log.AppendGraphRecord(Sample(2 * kFull - 1), now));  // fills the current file
  EXPECT_EQ(root.Read(kFolder + Name("16_04_09_00_00_00")), AsText(NumberedSamples(kFull, kFull)));

  GraphWindow window{};
  log.ReadGraphWindow(0, 0, window);
  // The newest record is the last 18 bytes of the 6480-byte window. Record 2 * kFull - 1 stores
  // its number plus one, hence 2 * kFull.
  EXPECT_EQ(FieldU16(std::span<const uint8_t>(window.data() + 6480 - 18, 18), 0), 2 * kFull);

  // Creation time alone would drop the 04_09 file, which holds the newest records. The 04_10 file
  // has to go instead.
  ASSERT_TRUE(log.AppendGraphRecord(Sample(2 * kFull), now));  // both full: one must go
  EXPECT_EQ(FilesIn(root),
            (std::vector<std::string>{Name("16_04_09_00_00_00"), Name("16_04_11_20_08_39")}));
  EXPECT_EQ(root.Read(kFolder + Name("16_04_11_20_08_39")), AsText(NumberedSamples(2 * kFull, 1)));
}

// An hour is 360 * 18 = 6480 bytes, so eight hours take 51840 bytes or 2880 records, with record
// 1440 in the middle. A scale number outside the four falls back to one hour.
TEST(GraphScale, TheFourScalesAndAnInvalidOne) {
  const GraphScale eight = GraphScaleOf(3);
  EXPECT_EQ(eight.hours, 8u);
  EXPECT_EQ(eight.recordsPerPoint, 8u);
  EXPECT_EQ(eight.windowBytes, 51840u);
  EXPECT_EQ(eight.middleRecord, 1440u);
  EXPECT_EQ(GraphScaleOf(7).hours, 1u);
  EXPECT_EQ(GraphScaleOf(1).windowBytes, 12960u);
}

}  // namespace
}  // namespace kelvor::logging
