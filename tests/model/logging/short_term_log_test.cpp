/*
 * Drives ShortTermLog against files in a temporary folder and checks what appends leave on disk
 * and what the count and page calls return. An append adds an 18-byte record to the newest file
 * until that holds 144, then starts a file named from the given time, and keeps two files at most.
 * Reads treat the newest two files as one sequence and return up to 8 records, oldest first,
 * ending a given number of records before the newest. Numbered records let the tests tell exactly
 * which ones came back. The last test covers ClampChartPage, which turns a scroll position into a
 * skip.
 */
#include "panel/model/logging/short_term_log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/logging/log_test_support.h"
#include "platform/medium_faults.h"

namespace kelvor::logging {
namespace {

using testing::AsText;
using testing::NumberedSamples;
using testing::TempRoot;

constexpr char kFolder[] = "Hard Disk/ShortTermDataLog/";

SampleRecord Sample(uint32_t n) {
  SampleRecord r{};
  const auto bytes = NumberedSamples(n, 1);
  std::copy(bytes.begin(), bytes.end(), r.begin());
  return r;
}

// The dryer grain temperature field of each record read: the record numbers of NumberedSamples.
std::vector<uint32_t> Numbers(const ShortTermPage& page, size_t count) {
  std::vector<uint32_t> numbers;
  // The field holds the record number plus one. Taking 1 off an all-zero record wraps to
  // 4294967295, so an unfilled entry can't pass as record 0.
  for (size_t i = 0; i < count; ++i) numbers.push_back(FieldU16(page[i], 0) - 1u);
  return numbers;
}

std::vector<uint32_t> Range(uint32_t first, uint32_t last) {
  std::vector<uint32_t> r;
  for (uint32_t i = first; i <= last; ++i) r.push_back(i);
  return r;
}

std::vector<std::string> FilesIn(const TempRoot& root, const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(root.path() / folder)) {
    names.push_back(e.path().filename().string());
  }
  // A directory iterator gives names in no fixed order, so they are sorted before being compared
  // with a list.
  std::sort(names.begin(), names.end());
  return names;
}

class ShortTermLogTest : public ::testing::Test {
 protected:
  // Runs after the log member is constructed, so the log has to look for Hard Disk when it is
  // used, not when it is made.
  void SetUp() override { root.MakeFolder("Hard Disk"); }
  // Lays a file of records into the log's folder; files laid later are created later.
  void Lay(const std::string& stamp, uint32_t first, uint32_t count) {
    root.Write(kFolder + std::string("DATA_LOG_24HR") + stamp + ".DAT",
               NumberedSamples(first, count));
    // Keeps the creation times of two laid files apart. The log orders its files by that time, and
    // equal times would leave open which one is older.
    testing::WaitForFileClockStep(root);
  }
  // Must stay above log: members are constructed in the order they are declared, and log takes
  // root.fs().
  TempRoot root;
  ShortTermLog log{root.fs()};
  const platform::LocalTime now{2015, 10, 3, 7, 5, 9};
};

TEST_F(ShortTermLogTest, FirstRecordMakesTheFolderAndAFileNamedFromItsTime) {
  EXPECT_EQ(log.CountShortTermRecords(), 0u);
  ASSERT_TRUE(log.AppendShortTermRecord(Sample(0), now));
  EXPECT_EQ(FilesIn(root, kFolder), std::vector<std::string>{"DATA_LOG_24HR15_10_03_07_05_09.DAT"});
  EXPECT_EQ(root.Read(std::string(kFolder) + "DATA_LOG_24HR15_10_03_07_05_09.DAT"),
            AsText(NumberedSamples(0, 1)));
}

TEST_F(ShortTermLogTest, WithoutHardDiskTheLogLivesAtTheRoot) {
  TempRoot ab;
  ShortTermLog atRoot(ab.fs());
  ASSERT_TRUE(atRoot.AppendShortTermRecord(Sample(0), now));
  EXPECT_EQ(FilesIn(ab, "ShortTermDataLog").size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(ab.path() / "Hard Disk"));
}

TEST_F(ShortTermLogTest, TheFullFileTakesNoMoreAndTheNextRecordStartsANewFile) {
  Lay("15_10_03_07_00_00", 0, 143);
  ASSERT_TRUE(log.AppendShortTermRecord(Sample(143), now));  // the 144th fills the file
  EXPECT_EQ(FilesIn(root, kFolder).size(), 1u);
  ASSERT_TRUE(log.AppendShortTermRecord(Sample(144), now));
  EXPECT_EQ(FilesIn(root, kFolder),
            (std::vector<std::string>{"DATA_LOG_24HR15_10_03_07_00_00.DAT",
                                      "DATA_LOG_24HR15_10_03_07_05_09.DAT"}));
  EXPECT_EQ(root.Read(std::string(kFolder) + "DATA_LOG_24HR15_10_03_07_00_00.DAT"),
            AsText(NumberedSamples(0, 144)));
  // 145 records are now stored, but the count stops at 144.
  EXPECT_EQ(log.CountShortTermRecords(), 144u);
}

// Two full files and a new record: the file created first goes, whatever the names say.
TEST_F(ShortTermLogTest, RotationDeletesTheFileCreatedFirstWhateverItsName) {
  for (const bool olderNamedLater : {false, true}) {
    SCOPED_TRACE(olderNamedLater);
    log.ClearShortTermLog();
    // In the second round the names run against the creation order: 15_10_01 is laid last and has
    // to stay.
    ShortTermLog fresh(root.fs());
    const std::string older = olderNamedLater ? "15_10_02_09_00_00" : "15_10_01_09_00_00";
    const std::string newer = olderNamedLater ? "15_10_01_09_00_00" : "15_10_02_09_00_00";
    Lay(older, 0, 144);
    Lay(newer, 144, 144);
    ASSERT_TRUE(fresh.AppendShortTermRecord(Sample(288), now));
    // Either kept name sorts before 15_10_03, so one expected order serves both rounds.
    EXPECT_EQ(FilesIn(root, kFolder),
              (std::vector<std::string>{"DATA_LOG_24HR" + newer + ".DAT",
                                        "DATA_LOG_24HR15_10_03_07_05_09.DAT"}));
    ShortTermPage page{};
    ASSERT_EQ(fresh.ReadShortTermPage(page, 0), 8u);
    // 281 to 287 are the last seven records of the kept file, and 288 is the new one.
    EXPECT_EQ(Numbers(page, 8), Range(281, 288));
  }
}

TEST_F(ShortTermLogTest, PagesReadTheTwoFilesAsOneSequence) {
  Lay("15_10_03_06_00_00", 0, 144);
  Lay("15_10_03_07_00_00", 144, 3);
  EXPECT_EQ(log.CountShortTermRecords(), 144u);
  struct Case {
    uint32_t skip;
    std::vector<uint32_t> records;
  };
  // With records 0 to 146, a page ends at 146 minus skip: skip 10 ends at 136 and starts at 129.
  // Skip 143 would end at 3, too early for a full page, so it gives 0 to 7.
  const Case cases[] = {
      {0, Range(139, 146)},  // the 5 newest of the older file, then the newer's 3
      {2, Range(137, 144)},  // spans, with one record of the newer file
      {3, Range(136, 143)},  // all in the older file
      {10, Range(129, 136)}, {143, Range(0, 7)},  // beyond the start: the oldest page
      {500, Range(0, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skip);
    ShortTermPage page{};
    const auto n = log.ReadShortTermPage(page, c.skip);
    ASSERT_TRUE(n);
    EXPECT_EQ(Numbers(page, *n), c.records);
  }
}

TEST_F(ShortTermLogTest, ASmallLogIsShownWhole) {
  Lay("15_10_03_06_00_00", 0, 5);
  EXPECT_EQ(log.CountShortTermRecords(), 5u);
  // Five records don't fill a page of eight, so the skip has no effect.
  for (const uint32_t skip : {0u, 3u}) {
    ShortTermPage page{};
    ASSERT_EQ(log.ReadShortTermPage(page, skip), 5u);
    EXPECT_EQ(Numbers(page, 5), Range(0, 4));
  }
}

TEST_F(ShortTermLogTest, AThirdFileCostsOnlyTheOldestAndReadingDeletesNothing) {
  Lay("15_10_03_05_00_00", 0, 144);
  Lay("15_10_03_06_00_00", 144, 144);
  Lay("15_10_03_07_00_00", 288, 4);
  const std::vector<std::string> three = FilesIn(root, kFolder);
  ASSERT_EQ(three.size(), 3u);

  // The chart shows the newest two files and leaves all three where they are.
  EXPECT_EQ(log.CountShortTermRecords(), 144u);
  ShortTermPage page{};
  ASSERT_EQ(log.ReadShortTermPage(page, 0), 8u);
  EXPECT_EQ(Numbers(page, 8), Range(284, 291));
  ASSERT_EQ(log.ReadShortTermPage(page, 10), 8u);
  EXPECT_EQ(Numbers(page, 8), Range(274, 281));
  EXPECT_EQ(FilesIn(root, kFolder), three);

  // The next record goes on where the newest file ends; only the oldest file goes.
  ASSERT_TRUE(log.AppendShortTermRecord(Sample(292), now));
  // The newest file had room, so no file was added: an append cuts the folder to two files even
  // when it starts none.
  EXPECT_EQ(FilesIn(root, kFolder), std::vector<std::string>(three.begin() + 1, three.end()));
  EXPECT_EQ(root.Read(kFolder + three[1]), AsText(NumberedSamples(144, 144)));
  EXPECT_EQ(root.Read(kFolder + three[2]), AsText(NumberedSamples(288, 5)));
}

TEST_F(ShortTermLogTest, ACutOffRecordIsDroppedByReadersAndOverwrittenByTheNextAppend) {
  Lay("15_10_03_06_00_00", 0, 6);
  // The medium takes 7 bytes of the 7th record, then is full: a power cut or a full card.
  platform::SimulateFullMedium(root.path() / "Hard Disk", 7);
  // EXPECT rather than ASSERT, so that a failure here still reaches the call that ends the
  // simulated full medium.
  EXPECT_FALSE(log.AppendShortTermRecord(Sample(6), now));
  platform::EndSimulatedFullMedium();
  const std::string file = std::string(kFolder) + "DATA_LOG_24HR15_10_03_06_00_00.DAT";
  // 115 bytes: six whole records and a 7-byte tail that the count below must not include.
  EXPECT_EQ(root.Read(file).size(), 6u * 18 + 7);
  EXPECT_EQ(log.CountShortTermRecords(), 6u);
  ShortTermPage page{};
  ASSERT_EQ(log.ReadShortTermPage(page, 0), 6u);
  EXPECT_EQ(Numbers(page, 6), Range(0, 5));

  // Has to write from byte 108, not 115; otherwise this record and the next would be read 7 bytes
  // out of step.
  ASSERT_TRUE(log.AppendShortTermRecord(Sample(6), now));
  ASSERT_TRUE(log.AppendShortTermRecord(Sample(7), now));
  EXPECT_EQ(root.Read(file), AsText(NumberedSamples(0, 8)));
}

TEST_F(ShortTermLogTest, ANameThatIsTakenMovesOnToTheNextFreeSecond) {
  // The clock was set back: the new file's time stamp is the full file's own.
  Lay("15_10_03_07_05_09", 0, 144);
  ASSERT_TRUE(log.AppendShortTermRecord(Sample(144), now));
  EXPECT_EQ(FilesIn(root, kFolder),
            (std::vector<std::string>{"DATA_LOG_24HR15_10_03_07_05_09.DAT",
                                      "DATA_LOG_24HR15_10_03_07_05_10.DAT"}));
  EXPECT_EQ(root.Read(std::string(kFolder) + "DATA_LOG_24HR15_10_03_07_05_09.DAT"),
            AsText(NumberedSamples(0, 144)));
  EXPECT_EQ(root.Read(std::string(kFolder) + "DATA_LOG_24HR15_10_03_07_05_10.DAT"),
            AsText(NumberedSamples(144, 1)));
}

TEST_F(ShortTermLogTest, ANameTakenInAnotherCaseCountsAsTaken) {
  // Written directly, since Lay uses the upper-case prefix. On a case-sensitive file system both
  // spellings could exist side by side, so only a comparison that ignores case finds the name
  // taken.
  root.Write(std::string(kFolder) + "data_log_24hr15_10_03_07_05_09.dat", NumberedSamples(0, 144));
  ASSERT_TRUE(log.AppendShortTermRecord(Sample(144), now));
  EXPECT_EQ(FilesIn(root, kFolder),
            (std::vector<std::string>{"DATA_LOG_24HR15_10_03_07_05_10.DAT",
                                      "data_log_24hr15_10_03_07_05_09.dat"}));
}

TEST_F(ShortTermLogTest, ALinkNamedLikeALogFileIsNoFileOfTheLog) {
  TempRoot outside;
  const auto target = outside.Write("elsewhere.dat", NumberedSamples(0, 3));
  root.MakeFolder(kFolder);
  std::filesystem::create_symlink(target,
                                  root.path() / kFolder / "DATA_LOG_24HR15_10_03_06_00_00.DAT");
  EXPECT_EQ(log.CountShortTermRecords(), 0u);
  // Following the link would lead to a file of three records with room for more, and the record
  // would land outside the log's folder. It has to start a new file instead.
  ASSERT_TRUE(log.AppendShortTermRecord(Sample(9), now));
  EXPECT_EQ(outside.Read("elsewhere.dat"), AsText(NumberedSamples(0, 3)));
  EXPECT_EQ(log.CountShortTermRecords(), 1u);
}

TEST(ChartPage, PositionsAndSkipsStayWithinTheRecords) {
  struct Case {
    uint32_t count;
    int64_t position;
    uint32_t shownPosition, skip;
  };
  // Above 8 records, positions run from 0 to count minus 7, and skip is the distance to that end,
  // capped at count minus 8 so that the page stays full. For 144 records, position 130 gives 137 -
  // 130 = 7, while position 0 gives 137, cut to 136. Positions 0 and 1 therefore show the same
  // page.
  const Case cases[] = {
      {8, 5, 0, 0},                                                // no scroll bar
      {9, 2, 2, 0},                                                // the last page
      {9, 0, 0, 1},       {144, 137, 137, 0},                      // the newest page
      {144, 130, 130, 7}, {144, 0, 0, 136},                        // the oldest page
      {144, 1, 1, 136},   {144, -5, 0, 136},  {144, 144, 137, 0},  // a position past the last page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " " << c.position);
    const ChartPage page = ClampChartPage(c.count, c.position);
    EXPECT_EQ(page.position, c.shownPosition);
    EXPECT_EQ(page.skip, c.skip);
  }
}

}  // namespace
}  // namespace kelvor::logging
