// What the data logs cost the window thread: a paint of the graph at 8 hours over two full
// files (goal under 10 ms), the data log steps of one 1 s tick (goal under 1 ms: the average
// tick, and each append a writing tick makes), and the log tool on a full 5 MB long-term log.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "model/logging/log_test_support.h"
#include "panel/logs/graph_plot.h"
#include "panel/model/logging/data_logger.h"
#include "platform/medium_flusher.h"

extern char** environ;

namespace {

using namespace kelvor;

QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "logging_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

// Two full graph files: 48 hours of a dryer whose values wander.
std::unique_ptr<testing::TempRoot> TwoFullGraphFiles() {
  auto root = std::make_unique<testing::TempRoot>();
  for (int file = 0; file < 2; ++file) {
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < 8640; ++i) {
      const uint32_t tick = (file * 8640 + i) * 10;
      const testing::DryerValues v = testing::VaryingDryerValues(tick);
      const auto r = testing::ExpectedSample(
          v, {2016, 4, 10 + file, int(i / 360), int(i / 6 % 60), int(i % 6 * 10)});
      bytes.insert(bytes.end(), r.begin(), r.end());
    }
    root->Write("Hard Disk/GraphDataLog/GRAPH_DATA_LOG_24HR16_04_1" + std::to_string(file) +
                    "_00_00_00.DAT",
                bytes);
    testing::WaitForFileClockStep(*root);
  }
  return root;
}

void BM_GraphPaint8HoursOverTwoFullFiles(benchmark::State& state) {
  App();
  const auto root = TwoFullGraphFiles();
  logging::GraphLog log(root->fs());
  logging::GraphPlot plot;
  logging::GraphPlotView view;
  view.traces = 0x3F;
  view.hoursText = "HR";
  // 20 hours back: the 8 hours shown span the end of the older and the start of the newer file.
  view.scrollOffset = 20;
  QImage image(logging::kGraphPlotSize, QImage::Format_RGB32);
  for (auto _ : state) {
    plot.Read(log, 3, view.scrollOffset);
    view.hoursAvailable = log.GraphHoursAvailable();
    QPainter p(&image);
    plot.Paint(p, view);
    p.end();
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_GraphPaint8HoursOverTwoFullFiles)->Unit(benchmark::kMillisecond);

// Ticks of a dryer that unloads with the data logger on: most ticks only sample, every 10th
// writes a graph record, every 12th a long-term record, every 60th (1 minute) a short-term one.
void BM_TickSteadyState(benchmark::State& state) {
  testing::TempRoot root;
  root.MakeFolder("Hard Disk");
  platform::FakeClock clock({2016, 4, 11, 6, 0, 0});
  link::SharedBytes image;
  logging::DataLogger logger(root.fs());
  logger.SetSamplePeriodMinutes(1);
  uint32_t tick = 0;
  for (auto _ : state) {
    testing::SetDryerValues(image, testing::VaryingDryerValues(++tick));
    benchmark::DoNotOptimize(logger.Tick(image, clock));
    clock.Advance(1000);
  }
  platform::MediumFlusher::Instance().WaitIdle();
}
BENCHMARK(BM_TickSteadyState)->Unit(benchmark::kMicrosecond);

// The appends of a writing tick, each on a log that already holds files.
template <typename Append>
void AppendBench(benchmark::State& state, Append append) {
  testing::TempRoot root;
  root.MakeFolder("Hard Disk");
  logging::DataLogger logger(root.fs());
  logging::SampleRecord sample{};
  const platform::LocalTime now{2016, 4, 11, 6, 0, 0};
  append(logger, sample, now);
  for (auto _ : state) append(logger, sample, now);
  platform::MediumFlusher::Instance().WaitIdle();
}

void BM_AppendGraphRecord(benchmark::State& state) {
  AppendBench(state, [](logging::DataLogger& l, const logging::SampleRecord& r,
                        const platform::LocalTime& t) { l.graphLog().AppendGraphRecord(r, t); });
}
BENCHMARK(BM_AppendGraphRecord)->Unit(benchmark::kMicrosecond);

void BM_AppendShortTermRecord(benchmark::State& state) {
  uint32_t records = 0;
  AppendBench(state, [&records](logging::DataLogger& l, const logging::SampleRecord& r,
                                const platform::LocalTime& t) {
    // Kept below a full file, so that every append is the ordinary one.
    if (++records % 143 == 0) l.shortTermLog().ClearShortTermLog();
    l.shortTermLog().AppendShortTermRecord(r, t);
  });
}
BENCHMARK(BM_AppendShortTermRecord)->Unit(benchmark::kMicrosecond);

void BM_AppendLongTermRecord(benchmark::State& state) {
  AppendBench(state,
              [](logging::DataLogger& l, const logging::SampleRecord&, const platform::LocalTime&) {
                l.longTermLog().EnableLongTermWriter();
                l.longTermLog().AppendLongTermRecord(logging::LongTermRecord{});
              });
}
BENCHMARK(BM_AppendLongTermRecord)->Unit(benchmark::kMicrosecond);

// kelvor-logs as service staff run it: a full long-term log (327680 records) to CSV.
void BM_LogToolOnAFullLongTermLog(benchmark::State& state) {
  testing::TempRoot root;
  std::vector<uint8_t> log;
  log.reserve(5242880);
  for (uint32_t i = 0; i < 327680; ++i) {
    const auto r = testing::ExpectedLongTerm(
        testing::VaryingDryerValues(i * 12),
        {2016, 4, 11, int(i / 300 % 24), int(i / 5 % 60), int(i % 5 * 12)});
    log.insert(log.end(), r.begin(), r.end());
  }
  root.Write("Hard Disk/DataLog/LongTermDataLog.dat", log);
  const std::string tool = std::string(KELVOR_BINARY_DIR) + "/bin/kelvor-logs";
  const std::string source = root.path().string();
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(tool.c_str()),   const_cast<char*>("long"),
                    const_cast<char*>(source.c_str()), const_cast<char*>("-o"),
                    const_cast<char*>("/dev/null"),    nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start kelvor-logs");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("kelvor-logs failed");
      break;
    }
  }
}
BENCHMARK(BM_LogToolOnAFullLongTermLog)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
