// What the shutdown history costs.
//
// - RecordShutdown as the link thread sees it: the decoder's call that stamps and queues a
//   shutdown, the whole of its delay to a poll cycle, while the writer stores into a disk, a
//   slow disk (each flush 5 ms) or a hung one (the queue full). Reported as the median and the
//   worst call.
// - The writer's own cost of storing one record (open, write, flush, close).
// - FillShutdownList and the export with 10,000 records.
// - The start's check of header and schema, and the writer's later check of the whole file,
//   at 1,000 / 10,000 / 100,000 records; a block of the window's rows at the top, the middle
//   and the end of 100,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "panel/model/history/history_writer.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/link_shared.h"
#include "support/faulty_storage.h"
#include "support/temp_root.h"

namespace kelvor::history {
namespace {

using Clock = std::chrono::steady_clock;
using testing::FaultyStorage;
using testing::kFaultyStorage;

enum Storage { kDisk = 0, kSlowDisk = 1, kHungDisk = 2 };

struct Bench {
  Bench() { root.MakeFolder("Hard Disk"); }
  testing::TempRoot root;
  platform::SystemClock clock;
  ShutdownHistory history{root.fs(), clock, kFaultyStorage};
};

void SetStorage(Storage storage) {
  FaultyStorage& s = FaultyStorage::Instance();
  s.Reset();
  if (storage == kSlowDisk) s.syncDelayMicros = 5000;
}

void ReportSpread(benchmark::State& state, std::vector<double>& nanos) {
  std::sort(nanos.begin(), nanos.end());
  state.counters["median_ns"] = nanos[nanos.size() / 2];
  state.counters["p99_ns"] = nanos[nanos.size() * 99 / 100];
  state.counters["worst_ns"] = nanos.back();
}

void BM_RecordShutdownOnLinkThread(benchmark::State& state) {
  const auto storage = static_cast<Storage>(state.range(0));
  SetStorage(storage);
  Bench b;
  link::LinkShared shared;
  shared.shutdowns.SetClock(&b.clock);
  language::LanguageTexts texts(b.root.fs());
  char16_t warm[150];
  texts.GetWarningText(14, 5, warm);
  HistoryWriter writer(shared.shutdowns.queue, b.history, texts, b.clock);
  if (storage == kHungDisk) FaultyStorage::Instance().CloseGate();
  writer.Start();
  std::vector<double> nanos;
  uint8_t warning = 1;
  for (auto _ : state) {
    const auto start = Clock::now();
    shared.shutdowns.Record(14, warning);
    const auto end = Clock::now();
    nanos.push_back(std::chrono::duration<double, std::nano>(end - start).count());
    warning = static_cast<uint8_t>(warning % 200 + 1);
    // A shutdown every few milliseconds: the writer is busy storing the previous ones whenever
    // the next one comes (on a hung disk the queue stays full).
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    state.ResumeTiming();
  }
  ReportSpread(state, nanos);
  state.counters["stored"] = static_cast<double>(writer.stored());
  state.counters["lost"] = static_cast<double>(shared.shutdowns.queue.lost());
  FaultyStorage::Instance().OpenGate();
  writer.Stop();
  FaultyStorage::Instance().Reset();
}
BENCHMARK(BM_RecordShutdownOnLinkThread)
    ->ArgName("disk_slow_hung")
    ->Arg(kDisk)
    ->Arg(kSlowDisk)
    ->Arg(kHungDisk)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

void BM_WriterStoresOneRecord(benchmark::State& state) {
  SetStorage(static_cast<Storage>(state.range(0)));
  Bench b;
  b.history.InitShutdownHistory();
  const ShutdownRecord record{u"0E05 REAR DISCHARGE PLUGGED", u"MAIN I/O", b.clock.Now()};
  std::vector<double> nanos;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(b.history.RecordShutdown(record).ok());
    nanos.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
  }
  ReportSpread(state, nanos);
  FaultyStorage::Instance().Reset();
}
BENCHMARK(BM_WriterStoresOneRecord)
    ->ArgName("disk_slow")
    ->Arg(kDisk)
    ->Arg(kSlowDisk)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

// A history of `count` records, one every few minutes, a few dozen boards and warnings.
void FillWith(Bench& b, int count) {
  std::vector<ShutdownRecord> records;
  platform::FakeClock when({2015, 9, 1, 0, 0, 0});
  for (int i = 0; i < count; ++i) {
    when.Advance(263000);
    const int node = 1 + i % 15;
    const int warning = 1 + (i * 7) % 40;
    records.push_back({ShutdownText(node, warning, u"REAR DISCHARGE PLUGGED, CHECK THE AUGER"),
                       std::u16string(ShutdownNodeName(node)), when.Now()});
  }
  b.history.RecordShutdowns(records);
}
void FillWithTenThousand(Bench& b) {
  FillWith(b, 10000);
}

void BM_FillShutdownList10000(benchmark::State& state) {
  SetStorage(kDisk);
  Bench b;
  FillWithTenThousand(b);
  const auto order = static_cast<ShutdownSortOrder>(state.range(0));
  ShutdownList list;
  for (auto _ : state) {
    b.history.FillShutdownList(list, order);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["rows"] = static_cast<double>(list.size());
}
BENCHMARK(BM_FillShutdownList10000)
    ->ArgName("sort")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// The start's check (whole = 0: the header and the schema, whatever the number of records) and
// the writer's check of the whole file once the panel is up (whole = 1: every page, every
// index).
void BM_HistoryCheck(benchmark::State& state) {
  SetStorage(kDisk);
  Bench b;
  const bool whole = state.range(0) != 0;
  FillWith(b, static_cast<int>(state.range(1)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        (whole ? b.history.CheckShutdownHistoryWhole() : b.history.InitShutdownHistory()).ok());
  }
}
BENCHMARK(BM_HistoryCheck)
    ->ArgNames({"whole", "records"})
    ->ArgsProduct({{0, 1}, {1000, 10000, 100000}})
    ->Unit(benchmark::kMillisecond);

// What the history window reads when it scrolls: 128 rows at the top, the middle and the end
// of 100,000, in each sort.
void BM_FillShutdownRows100000(benchmark::State& state) {
  SetStorage(kDisk);
  Bench b;
  FillWith(b, 100000);
  const auto order = static_cast<ShutdownSortOrder>(state.range(0));
  const uint64_t first = static_cast<uint64_t>(state.range(1));
  ShutdownListMark mark;
  b.history.MarkShutdownList(mark);
  ShutdownList rows;
  for (auto _ : state) {
    b.history.FillShutdownRows(mark, order, first, 128, rows);
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_FillShutdownRows100000)
    ->ArgNames({"sort", "first"})
    ->ArgsProduct({{0, 1, 2}, {0, 50000, 99872}})
    ->Unit(benchmark::kMillisecond);

void BM_ExportShutdownHistory10000(benchmark::State& state) {
  SetStorage(kDisk);
  Bench b;
  FillWithTenThousand(b);
  b.root.MakeFolder("Hard Disk2");
  b.root.Write(".simulated-usb-drives", "");
  for (auto _ : state) benchmark::DoNotOptimize(b.history.ExportShutdownHistory(8).ok());
  state.counters["bytes"] = static_cast<double>(
      std::filesystem::file_size(b.root.path() / "Hard Disk2/DryerShutdownHistory.txt"));
}
BENCHMARK(BM_ExportShutdownHistory10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvor::history

BENCHMARK_MAIN();
