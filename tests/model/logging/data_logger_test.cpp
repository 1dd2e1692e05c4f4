#include "panel/model/logging/data_logger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "model/logging/log_test_support.h"
#include "platform/medium_flusher.h"

namespace kelvor::logging {
namespace {

using testing::AsText;
using testing::DryerValues;
using testing::ExpectedLongTerm;
using testing::ExpectedSample;
using testing::TempRoot;

constexpr char kShortFolder[] = "Hard Disk/ShortTermDataLog";
constexpr char kGraphFolder[] = "Hard Disk/GraphDataLog";
constexpr char kLongFile[] = "Hard Disk/DataLog/LongTermDataLog.dat";

// Files of a folder by name, with their contents.
std::map<std::string, std::string> FilesIn(const TempRoot& root, const std::string& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(root.path() / folder, ec)) {
    files[e.path().filename().string()] = root.Read(folder + "/" + e.path().filename().string());
  }
  return files;
}

class DataLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override { root.MakeFolder("Hard Disk"); }

  // One 1 s tick at the current time, then a second passes.
  LoggerTickResult Tick(const DryerValues& v) {
    testing::SetDryerValues(image, v);
    const LoggerTickResult r = logger.Tick(image, clock);
    clock.Advance(1000);
    return r;
  }

  TempRoot root;
  link::SharedBytes image;
  platform::FakeClock clock{{2016, 4, 30, 22, 0, 0}};
  DataLogger logger{root.fs()};
};

TEST_F(DataLoggerTest, FirstTicksOfARunningDryer) {
  DryerValues v = testing::VaryingDryerValues(0);
  std::vector<int> graphTicks, chartRepaints;
  for (int tick = 1; tick <= 40; ++tick) {
    const LoggerTickResult r = Tick(v);
    if (r.repaintGraphPlot) graphTicks.push_back(tick);
    EXPECT_TRUE(r.repaintStatusChart);
    EXPECT_EQ(r.repaintDataLoggerDialog, tick % 12 == 1) << tick;
    EXPECT_FALSE(r.askSizeWarning);
    if (tick == 1) {
      // The short-term record of the first tick; the long-term file exists but the writer was
      // enabled only after its step.
      EXPECT_EQ(FilesIn(root, kShortFolder).size(), 1u);
      EXPECT_EQ(root.Read(kLongFile), "");
    }
  }
  EXPECT_EQ(graphTicks, (std::vector<int>{11, 21, 31}));
  EXPECT_EQ(root.Read(kLongFile).size(), 3u * 16);  // ticks 13, 25 and 37
}

TEST_F(DataLoggerTest, DataLoggerOffStillRefreshesTheFillLevel) {
  root.Write(kLongFile, std::string(3722448, 'x'));  // 71 %
  DryerValues v = testing::VaryingDryerValues(0);
  v.dataLoggerOn = false;
  for (int tick = 1; tick <= 30; ++tick) EXPECT_FALSE(Tick(v).askSizeWarning);
  EXPECT_EQ(logger.fillLevel(), 71);
  EXPECT_EQ(root.Read(kLongFile).size(), 3722448u);
}

TEST_F(DataLoggerTest, TheSizeWarningIsAskedOncePerRun) {
  root.Write(kLongFile, std::string(3722432, 'x'));  // 70 %: no warning yet
  const DryerValues v = testing::VaryingDryerValues(0);
  std::vector<int> asked;
  for (int tick = 1; tick <= 24 * 12; ++tick) {
    if (Tick(v).askSizeWarning) asked.push_back(tick);
  }
  // The record of tick 13 makes it 71 %, which the step of tick 25 finds; none asks after it.
  EXPECT_EQ(asked, std::vector<int>{25});
  EXPECT_GT(logger.fillLevel(), 70);
}

TEST_F(DataLoggerTest, NothingButTheLongTermStepWhileTheDryerDoesNotUnload) {
  DryerValues v = testing::VaryingDryerValues(0);
  v.unloading = false;
  for (int tick = 1; tick <= 30; ++tick) EXPECT_FALSE(Tick(v).repaintGraphPlot);
  EXPECT_FALSE(logger.loggingActive());
  EXPECT_TRUE(FilesIn(root, kShortFolder).empty());
  EXPECT_TRUE(FilesIn(root, kGraphFolder).empty());
  EXPECT_EQ(root.Read(kLongFile), "");
  // Bit 6 of motion byte A counts as unloading as well.
  testing::SetDryerValues(image, v);
  image.Set(171, 0xE0);
  logger.Tick(image, clock);
  EXPECT_TRUE(logger.loggingActive());
  EXPECT_EQ(FilesIn(root, kShortFolder).size(), 1u);
}

TEST_F(DataLoggerTest, ANewSamplePeriodWritesOnTheNextActiveTick) {
  logger.SetSamplePeriodMinutes(1);
  const DryerValues v = testing::VaryingDryerValues(0);
  for (int tick = 1; tick <= 100; ++tick) Tick(v);  // records at ticks 1 and 61
  logger.SetSamplePeriodMinutes(15);
  logger.RestartShortTermCountdown();
  Tick(v);                                             // tick 101 writes
  for (int tick = 102; tick <= 1000; ++tick) Tick(v);  // the next at tick 101 + 900
  const auto files = FilesIn(root, kShortFolder);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files.begin()->second.size(), 3u * 18);
}

// The dryer runs for a day and an hour, crossing midnight and the end of April. Every file on
// disk must then hold exactly the records the status image held at their ticks.
TEST_F(DataLoggerTest, ASimulatedDayOnDiskByteForByte) {
  constexpr uint32_t kTicks = 25 * 3600;
  std::string shortTerm, graph, longTerm;
  std::vector<std::string> shortNames, graphNames;
  auto stamp = [](const platform::LocalTime& t) { return FileNameTimeStamp(t) + ".DAT"; };
  for (uint32_t tick = 1; tick <= kTicks; ++tick) {
    const DryerValues v = testing::VaryingDryerValues(tick);
    const platform::LocalTime t = clock.Now();
    // Where the records must go, by the tick numbers of the sampling rules: a short-term
    // record on the first tick and every 600 after it, a graph record on the 11th and every 10
    // after it, a long-term record at every 12th tick from the 13th.
    if (tick % 600 == 1) {
      if (shortTerm.size() % 2592 == 0) shortNames.push_back("DATA_LOG_24HR" + stamp(t));
      shortTerm += AsText(ExpectedSample(v, t));
    }
    if (tick >= 11 && tick % 10 == 1) {
      if (graph.size() % 155520 == 0) graphNames.push_back("GRAPH_DATA_LOG_24HR" + stamp(t));
      graph += AsText(ExpectedSample(v, t));
    }
    if (tick >= 13 && tick % 12 == 1) longTerm += AsText(ExpectedLongTerm(v, t));
    Tick(v);
  }
  EXPECT_EQ(clock.Now().month, 5);

  auto expectFiles = [&](const std::string& folder, const std::vector<std::string>& names,
                         const std::string& all, size_t full) {
    std::map<std::string, std::string> expected;
    for (size_t i = 0; i < names.size(); ++i) expected[names[i]] = all.substr(i * full, full);
    const auto actual = FilesIn(root, folder);
    ASSERT_EQ(actual.size(), expected.size()) << folder;
    for (const auto& [name, bytes] : expected) {
      ASSERT_TRUE(actual.count(name)) << name;
      EXPECT_TRUE(actual.at(name) == bytes) << name << ": the records differ";
    }
  };
  ASSERT_EQ(shortNames.size(), 2u);  // 150 records: a full file and 6 more
  ASSERT_EQ(graphNames.size(), 2u);  // 8999 records: 24 hours and 359 more
  expectFiles(kShortFolder, shortNames, shortTerm, 2592);
  expectFiles(kGraphFolder, graphNames, graph, 155520);
  EXPECT_TRUE(root.Read(kLongFile) == longTerm) << "the long-term records differ";
  EXPECT_EQ(longTerm.size(), 7499u * 16);

  // The readers see the same: the chart's newest page, the graph's hours.
  EXPECT_EQ(logger.shortTermLog().CountShortTermRecords(), 144u);
  ShortTermPage page{};
  ASSERT_EQ(logger.shortTermLog().ReadShortTermPage(page, 0), 8u);
  EXPECT_EQ(AsText(std::vector<uint8_t>(page[7].begin(), page[7].end())),
            shortTerm.substr(shortTerm.size() - 18));
  EXPECT_EQ(logger.graphLog().GraphHoursAvailable(), 24u);
  platform::MediumFlusher::Instance().WaitIdle();
}

TEST_F(DataLoggerTest, ShortTermRotationAfterTwoFullFilesKeepsTheNewer) {
  logger.SetSamplePeriodMinutes(1);
  const DryerValues v = testing::VaryingDryerValues(5);
  std::vector<std::string> created;
  // 289 records: two full files and the first record of a third, which takes the first's place.
  for (uint32_t tick = 1; tick <= 1 + 288 * 60; ++tick) {
    if (tick % (144 * 60) == 1)
      created.push_back("DATA_LOG_24HR" + FileNameTimeStamp(clock.Now()) + ".DAT");
    Tick(v);
  }
  ASSERT_EQ(created.size(), 3u);
  const auto files = FilesIn(root, kShortFolder);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_FALSE(files.count(created[0]));
  EXPECT_EQ(files.at(created[1]).size(), 2592u);
  EXPECT_EQ(files.at(created[2]).size(), 18u);
}

}  // namespace
}  // namespace kelvor::logging
