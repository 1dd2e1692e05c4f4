// kelvor-logs run as service staff run it, on the files a simulated dryer run left.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QGuiApplication>
#include <QImage>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "model/logging/log_test_support.h"
#include "panel/logs/graph_plot.h"
#include "panel/model/logging/data_logger.h"
#include "panel/model/logging/long_term_copy.h"
#include "support/usb_mount.h"
#include "tools/kelvor-logs/csv_rows.h"

namespace kelvor {
namespace {

using testing::DryerValues;
using testing::TempRoot;

// Qt keeps references to argc and argv for as long as the application object lives, hence the
// statics. The first call creates the object, later calls return the same one, and it is never
// deleted.
QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "log_tool_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

// The exit code and standard output of one run. The status stays -1 if the tool could not be
// started or did not exit normally.
struct ToolRun {
  int status;
  std::string out;
};

// The command goes through the shell, so the arguments may hold redirections such as 2>/dev/null,
// and paths need Quoted(). Only standard output is captured.
ToolRun Tool(const std::string& arguments) {
  const std::string command = std::string(KELVOR_BINARY_DIR) + "/bin/kelvor-logs " + arguments;
  ToolRun run{-1, {}};
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[65536];
  // The pipe is read to its end before pclose, since a tool with more output than the pipe holds
  // would otherwise never get to finish writing.
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Single quotes keep a path with a space, such as "Hard Disk2", as one argument. The path itself
// must not contain a single quote.
std::string Quoted(const std::filesystem::path& p) {
  return "'" + p.string() + "'";
}

// A newline at the end of the text adds no empty last line, so the size is the number of rows
// printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What a row must say, worked out here from the values the image held.
std::string Tenths(int t) {
  // The sign is written on its own because integer division loses it: -5 / 10 is 0, yet the text
  // must be -0.5.
  char s[16];
  std::snprintf(s, sizeof s, "%s%d.%d", t < 0 ? "-" : "", std::abs(t) / 10, std::abs(t) % 10);
  return s;
}
// Gives the Fahrenheit and Celsius columns from one value in tenths: 1800 becomes (1800 - 320) * 5
// / 9 = 822.2, rounded to 822, so "180.0,82.2".
std::string FandC(int fahrenheitTenths) {
  return Tenths(fahrenheitTenths) + "," +
         Tenths(static_cast<int>(std::lround((fahrenheitTenths - 320) * 5 / 9.0)));
}
std::string Clock(const platform::LocalTime& t) {
  char s[16];
  std::snprintf(s, sizeof s, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return s;
}
// The dryer grain temperature is in whole degrees and is multiplied by 10 to match the other
// values, which are already in tenths.
std::string GrainColumns(const DryerValues& v) {
  return FandC(testing::ShownDryerGrainTemp(v) * 10) + "," + FandC(v.grainTempIn) + "," +
         Tenths(v.moistureIn) + "," + FandC(v.grainTempOut) + "," + Tenths(v.moistureOut);
}
std::string SampleRow(size_t i, const DryerValues& v, const platform::LocalTime& t) {
  char date[8];
  std::snprintf(date, sizeof date, "%02d-%02d", t.month, t.day);
  return std::to_string(i) + "," + date + "," + Clock(t) + "," + GrainColumns(v) + "," +
         std::to_string(v.meterRollSpeed);
}
// Unlike a sample row, this has no date column, and it ends in the unload value and status byte
// instead of the meter roll speed.
std::string LongTermRow(size_t i, const DryerValues& v, const platform::LocalTime& t) {
  return std::to_string(i) + "," + Clock(t) + "," + GrainColumns(v) + "," +
         std::to_string(v.unloadValue) + "," + std::to_string(v.statusByte);
}

// Two and a half hours of a running dryer, crossing midnight.
class LogToolTest : public ::testing::Test {
 protected:
  // Simulates 9000 ticks of one second, 23:00:00 to 01:30:00, and works out the expected rows
  // alongside the logger. It runs once for the suite, and the tests read the files it leaves.
  static void SetUpTestSuite() {
    root_ = new TempRoot;
    root_->MakeFolder("Hard Disk");
    platform::FakeClock clock({2016, 4, 11, 23, 0, 0});
    link::SharedBytes image;
    logging::DataLogger logger(root_->fs());
    logger.SetSamplePeriodMinutes(1);
    for (uint32_t tick = 1; tick <= 9000; ++tick) {
      const DryerValues v = testing::VaryingDryerValues(tick);
      const platform::LocalTime t = clock.Now();
      // The vector's size before the push is the record number, which counts from 0. Short-term
      // rows fall on ticks 1, 61 and so on to 8941, which makes 150.
      if (tick % 60 == 1) shortRows_.push_back(SampleRow(shortRows_.size(), v, t));
      // The first graph row comes after ten seconds, at tick 11, not at the start; the last is at
      // tick 8991, which makes 899.
      if (tick >= 11 && tick % 10 == 1) graphRows_.push_back(SampleRow(graphRows_.size(), v, t));
      // Long-term rows come every 12 seconds from tick 13 to tick 8989, which makes 749.
      if (tick >= 13 && tick % 12 == 1) longRows_.push_back(LongTermRow(longRows_.size(), v, t));
      testing::SetDryerValues(image, v);
      // The image must hold this tick's values before the logger runs, and the clock moves only
      // afterwards, so a record and its expected row carry the same time.
      logger.Tick(image, clock);
      clock.Advance(1000);
    }
  }
  static void TearDownTestSuite() { delete root_; }

  static TempRoot* root_;
  static std::vector<std::string> shortRows_, graphRows_, longRows_;
};
TempRoot* LogToolTest::root_ = nullptr;
std::vector<std::string> LogToolTest::shortRows_, LogToolTest::graphRows_, LogToolTest::longRows_;

// The assertions that stop early need a function returning void, and they leave only this
// function, not the calling test. The first differing record ends the comparison, so one shift
// doesn't print hundreds of failures.
void ExpectRows(const ToolRun& run, const std::string& header,
                const std::vector<std::string>& rows) {
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), rows.size() + 1);
  EXPECT_EQ(lines[0], header);
  for (size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(lines[i + 1], rows[i]) << "record " << i;
}

TEST_F(LogToolTest, EveryLogOfAPanelRootAsCsv) {
  ExpectRows(Tool("short " + Quoted(root_->path())), logtool::SampleCsvHeader(), shortRows_);
  ExpectRows(Tool("graph " + Quoted(root_->path())), logtool::SampleCsvHeader(), graphRows_);
  ExpectRows(Tool("long " + Quoted(root_->path())), logtool::LongTermCsvHeader(), longRows_);
  EXPECT_EQ(shortRows_.size(), 150u);  // two files
}

// The tool must accept both the drive's folder and the copied file itself. The second copy is
// stamped one second later and so gets its own name; with two logs in the folder the tool must
// fail with 1 rather than pick one.
TEST_F(LogToolTest, TheLongTermCopyOnAUsbDrive) {
  testing::PlugInUsbDrive(*root_);
  const logging::UsbCopy copy = logging::CopyLongTermLogToUsb(root_->fs(), {2016, 4, 12, 1, 0, 0});
  ASSERT_EQ(copy.result, logging::UsbCopyResult::kCopied);
  const auto usb = root_->path() / "Hard Disk2";
  ExpectRows(Tool("long " + Quoted(usb)), logtool::LongTermCsvHeader(), longRows_);
  ExpectRows(Tool("long " + Quoted(usb / copy.fileName)), logtool::LongTermCsvHeader(), longRows_);
  // A second copy: the drive's folder no longer names one log.
  ASSERT_EQ(logging::CopyLongTermLogToUsb(root_->fs(), {2016, 4, 12, 1, 0, 1}).result,
            logging::UsbCopyResult::kCopied);
  EXPECT_EQ(Tool("long " + Quoted(usb) + " 2>/dev/null").status, 1);
  // The root is shared by the suite, so the drive is removed again for the tests that follow.
  std::filesystem::remove_all(usb);  // pulled
}

// With -o the CSV goes to the file and standard output must stay empty. The value 21 is a bit
// mask, 1 + 4 + 16, which switches on traces 0, 2 and 4.
TEST_F(LogToolTest, CsvToAFileAndThePlotOfTheGraphWindow) {
  App();
  const auto csv = root_->path() / "graph.csv";
  const auto png = root_->path() / "graph.png";
  const ToolRun run = Tool("graph " + Quoted(root_->path()) + " -o " + Quoted(csv) + " --png " +
                           Quoted(png) + " --scale 1 --offset 0 --traces 21");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.empty());
  std::ifstream in(csv);
  EXPECT_EQ(Lines(std::string(std::istreambuf_iterator<char>(in), {})).size(),
            graphRows_.size() + 1);

  // The picture is the graph window's plot of the same log.
  logging::GraphLog log(root_->fs());
  // Scale, offset, traces and hours text must match what the tool was given or uses itself,
  // because the two images are compared pixel by pixel.
  logging::GraphPlot plot;
  plot.Read(log, 1, 0);
  logging::GraphPlotView view;
  view.traces = 21;
  view.hoursAvailable = log.GraphHoursAvailable();
  view.hoursText = "HR";
  const QImage expected = plot.Render(view);
  const QImage drawn(QString::fromStdString(png.string()));
  ASSERT_EQ(drawn.size(), logging::kGraphPlotSize);
  // Both images must have the same pixel format to compare equal, and a loaded PNG need not come
  // back in the one it was drawn in.
  EXPECT_TRUE(drawn.convertToFormat(QImage::Format_RGB32) == expected) << "the plots differ";
}

// Status 2 stands for a wrong command line: no arguments, an unknown kind, --png with the
// long-term log, or scale 4. Status 1 stands for a correct command whose log is not there.
TEST(LogTool, UsageAndMissingLogs) {
  TempRoot empty;
  EXPECT_EQ(Tool("").status, 2);
  EXPECT_EQ(Tool("hourly " + Quoted(empty.path()) + " 2>/dev/null").status, 2);
  EXPECT_EQ(Tool("long " + Quoted(empty.path()) + " --png x.png 2>/dev/null").status, 2);
  EXPECT_EQ(Tool("graph " + Quoted(empty.path()) + " --scale 4 2>/dev/null").status, 2);
  EXPECT_EQ(Tool("graph " + Quoted(empty.path()) + " 2>/dev/null").status, 1);
  EXPECT_EQ(Tool("long " + Quoted(empty.path() / "missing.dat") + " 2>/dev/null").status, 1);
  const ToolRun help = Tool("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: kelvor-logs KIND SOURCE"), std::string::npos);
}

// A short-term file of 144 records taken every 10 minutes from the given day's midnight, each
// record's dryer grain temperature its number from `first`.
std::string ShortTermFile(int month, int day, uint16_t first) {
  // Numbers are stored high byte first. Record 143 falls at minute 1430, which is 23:50, so the
  // 144 records fill exactly one day. Byte 15, the seconds, stays 0.
  std::string bytes;
  for (int i = 0; i < 144; ++i) {
    std::array<uint8_t, 18> r{};
    r[0] = static_cast<uint8_t>((first + i) >> 8);
    r[1] = static_cast<uint8_t>(first + i);
    r[13] = static_cast<uint8_t>(i * 10 / 60);
    r[14] = static_cast<uint8_t>(i * 10 % 60);
    r[16] = static_cast<uint8_t>(month);
    r[17] = static_cast<uint8_t>(day);
    bytes.append(r.begin(), r.end());
  }
  return bytes;
}

// Both the names and the creation times put the newer day first, so only the times inside the
// records give the right order. The records carry no year: 12-31 must still come before 01-01,
// although its month is the larger number.
TEST(LogTool, ACopiedFolderIsReadInTheOrderOfItsRecordsTimes) {
  struct Case {
    const char* what;
    int olderMonth, olderDay, newerMonth, newerDay;
  };
  const Case cases[] = {
      {"two days", 10, 3, 10, 4},
      {"across the new year", 12, 31, 1, 1},
  };
  for (const Case& c : cases) {
    TempRoot usb;
    // The copy made the newer file first: its creation time is the older.
    usb.Write("DATA_LOG_24HR15_01_01_00_00_00.DAT", ShortTermFile(c.newerMonth, c.newerDay, 1000));
    // Without this wait both files could get the same file time, and the creation order would no
    // longer contradict the records.
    testing::WaitForFileClockStep(usb);
    usb.Write("DATA_LOG_24HR15_01_01_00_00_01.DAT", ShortTermFile(c.olderMonth, c.olderDay, 2000));
    std::filesystem::remove(usb.path() / ".file-clock-probe");
    const ToolRun run = Tool("short " + Quoted(usb.path()));
    ASSERT_EQ(run.status, 0) << c.what;
    const std::vector<std::string> lines = Lines(run.out);
    // Two files of 144 records and the header line. Record n is therefore at lines[n + 1], and the
    // newer file starts at lines[145].
    ASSERT_EQ(lines.size(), 289u) << c.what;
    char older[8], newer[8];
    std::snprintf(older, sizeof older, "%02d-%02d", c.olderMonth, c.olderDay);
    std::snprintf(newer, sizeof newer, "%02d-%02d", c.newerMonth, c.newerDay);
    EXPECT_EQ(lines[1].rfind(std::string("0,") + older + ",00:00:00,2000.0", 0), 0u) << lines[1];
    EXPECT_EQ(lines[144].rfind(std::string("143,") + older + ",23:50:00,2143.0", 0), 0u)
        << lines[144];
    EXPECT_EQ(lines[145].rfind(std::string("144,") + newer + ",00:00:00,1000.0", 0), 0u)
        << lines[145];
    EXPECT_EQ(lines[288].rfind(std::string("287,") + newer + ",23:50:00,1143.0", 0), 0u)
        << lines[288];
  }
}

TEST(CsvRows, RealUnits) {
  EXPECT_EQ(logtool::Tenths(-5), "-0.5");
  EXPECT_EQ(logtool::Tenths(1234), "123.4");
  EXPECT_EQ(logtool::CelsiusTenths(1800), 822);  // 180 F
  EXPECT_EQ(logtool::CelsiusTenths(320), 0);
  EXPECT_EQ(logtool::CelsiusTenths(-400), -400);  // -40 F is -40 C
  EXPECT_EQ(logtool::CelsiusTenths(0), -178);     // -17.78 C
  EXPECT_EQ(logtool::CelsiusTenths(330), 6);      // 33 F is 0.56 C
  EXPECT_EQ(logtool::CelsiusTenths(328), 4);      // 0.44 C
  EXPECT_EQ(logtool::CelsiusTenths(310), -6);     // -0.56 C
  EXPECT_EQ(logtool::CelsiusTenths(1005), 381);   // 100.5 F is 38.06 C
  // One record by hand: 0x00B4 is 180 whole degrees, 0xFFCE is -50 tenths and so -5.0, 0x00AF is
  // 17.5, 0x0384 is 90.0, 0x0096 is 15.0 and 0x55 is speed 85. Then come 13:05:09 and month 4, day
  // 11.
  const std::vector<uint8_t> r = {0x00, 0xB4, 0xFF, 0xCE, 0x00, 0xAF, 0x03, 0x84, 0x00,
                                  0x96, 0x00, 0x55, 0x00, 13,   5,    9,    4,    11};
  EXPECT_EQ(logtool::SampleCsvRow(7, std::span<const uint8_t, 18>(r.data(), 18)),
            "7,04-11,13:05:09,180.0,82.2,-5.0,-20.6,17.5,90.0,32.2,15.0,85");
}

}  // namespace
}  // namespace kelvor
