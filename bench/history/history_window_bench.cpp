// What opening the shutdown history window costs at 1,000 / 10,000 / 100,000 records: the
// window made, shown and drawn the first time over the panel's main screen, and the resident
// memory of the process once it is open (VmRSS, what opening added to it, and the peak VmHWM
// of the whole run; run one size alone, --benchmark_filter=.../records:100000, for the figure
// of a panel process).
// A sort by another button (a new query) is measured the same way.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench/offscreen_benchmarks.h"
#include "panel/app/dialog_registry.h"
#include "panel/app/main_window.h"
#include "panel/history/history_window.h"
#include "panel/model/history/shutdown_history.h"
#include "panel/model/link/dialog_ids.h"
#include "support/temp_root.h"
#include "tools/panel-shot/shot_panel.h"
#include "tools/panel-shot/shot_scene.h"

namespace {

using namespace kelvor;

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
double StatusKilobytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == key) {
      double kb = 0;
      status >> kb;
      return kb;
    }
  }
  return 0;
}

// A panel root with the build's languages and a history of `records` shutdowns, one every few
// minutes, from a few dozen boards and warnings; the main screen of a running dryer over it.
struct PanelWithHistory {
  explicit PanelWithHistory(int records) {
    const std::filesystem::path languages =
        std::filesystem::path(KELVOR_BINARY_DIR) / "panel-root/Hard Disk/Languages";
    std::filesystem::create_directories(root.path() / "Hard Disk");
    std::filesystem::copy(languages, root.path() / "Hard Disk/Languages",
                          std::filesystem::copy_options::recursive);
    platform::FakeClock when({2015, 9, 1, 0, 0, 0});
    history::ShutdownHistory history(root.fs(), when);
    std::vector<history::ShutdownRecord> batch;
    for (int i = 0; i < records; ++i) {
      when.Advance(263000);
      const int node = 1 + i % 15;
      const int warning = 1 + (i * 7) % 40;
      batch.push_back(
          {history::ShutdownText(node, warning, u"REAR DISCHARGE PLUGGED, CHECK THE AUGER"),
           std::u16string(history::ShutdownNodeName(node)), when.Now()});
    }
    if (!history.RecordShutdowns(batch).ok()) std::abort();
    batch = {};
    // What the filling used goes back to the system: the figures are the window's.
    malloc_trim(0);
    std::string error;
    const auto scenario = sim::LoadScenarioFile(
        std::string(KELVOR_SOURCE_DIR) + "/tools/panel-shot/scenarios/three-modules.txt", &error);
    if (!scenario) std::abort();
    scene = std::make_unique<shot::Scene>(*scenario, shot::SceneOptions{root.path(), "EN", -1});
    panel = std::make_unique<shot::ShotPanel>(*scene, shot::ShotOptions{});
  }
  testing::TempRoot root;
  std::unique_ptr<shot::Scene> scene;
  std::unique_ptr<shot::ShotPanel> panel;
};

// One panel per size for the whole run: filling 100,000 records is not what is measured.
PanelWithHistory& PanelOf(int records) {
  static std::map<int, std::unique_ptr<PanelWithHistory>> panels;
  auto& p = panels[records];
  if (!p) p = std::make_unique<PanelWithHistory>(records);
  return *p;
}

std::unique_ptr<platform::CeDialog> OpenHistoryWindow(PanelWithHistory& p) {
  app::MainWindow& main = p.panel->main();
  std::unique_ptr<platform::CeDialog> window =
      app::FindDialog(link::DialogId::kHistoryWindow)->make(&main, main.context());
  window->show();
  // Shown and drawn: the paint that the show asked for is done.
  QCoreApplication::processEvents();
  return window;
}

void SetMemory(benchmark::State& state, double rssBeforeKb) {
  const double rss = StatusKilobytes("VmRSS:");
  state.counters["rss_mb"] = rss / 1024;
  state.counters["peak_rss_mb"] = StatusKilobytes("VmHWM:") / 1024;
  state.counters["window_mb"] = (rss - rssBeforeKb) / 1024;
}

void HistoryWindowOpen(benchmark::State& state) {
  PanelWithHistory& p = PanelOf(static_cast<int>(state.range(0)));
  const double before = StatusKilobytes("VmRSS:");
  for (auto _ : state) {
    std::unique_ptr<platform::CeDialog> window = OpenHistoryWindow(p);
    state.PauseTiming();
    SetMemory(state, before);
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(HistoryWindowOpen)
    ->ArgName("records")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// SORT BY WARNING in an open window: the list taken anew and drawn.
void HistoryWindowSortByWarning(benchmark::State& state) {
  PanelWithHistory& p = PanelOf(static_cast<int>(state.range(0)));
  const double before = StatusKilobytes("VmRSS:");
  std::unique_ptr<platform::CeDialog> window = OpenHistoryWindow(p);
  auto* warning =
      qobject_cast<QAbstractButton*>(window->control(history_window::kHistorySortByWarning));
  auto* time =
      qobject_cast<QAbstractButton*>(window->control(history_window::kHistorySortByDateTime));
  for (auto _ : state) {
    warning->click();
    QCoreApplication::processEvents();
    state.PauseTiming();
    time->click();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  SetMemory(state, before);
}
BENCHMARK(HistoryWindowSortByWarning)
    ->ArgName("records")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return kelvor::bench::RunOffscreenBenchmarks(argc, argv);
}
