// A paint of the graph window's plot widget, as the 1 s tick asks for after each graph record:
// the read of one screen from the log files, the averaging and the drawing. Run with
// QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "model/logging/log_test_support.h"
#include "panel/logs/graph_window.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/logging/graph_log.h"

namespace {

using namespace kelvor;

QApplication& App() {
  static int argc = 1;
  static char name[] = "views_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Two full graph files: 48 hours of a dryer whose values wander.
std::unique_ptr<testing::TempRoot> TwoFullGraphFiles() {
  auto root = std::make_unique<testing::TempRoot>();
  for (int file = 0; file < 2; ++file) {
    std::vector<uint8_t> bytes;
    for (uint32_t i = 0; i < 8640; ++i) {
      const uint32_t tick = (file * 8640 + i) * 10;
      const auto r = testing::ExpectedSample(
          testing::VaryingDryerValues(tick),
          {2016, 4, 10 + file, int(i / 360), int(i / 6 % 60), int(i % 6 * 10)});
      bytes.insert(bytes.end(), r.begin(), r.end());
    }
    root->Write("Hard Disk/GraphDataLog/GRAPH_DATA_LOG_24HR16_04_1" + std::to_string(file) +
                    "_00_00_00.DAT",
                bytes);
    testing::WaitForFileClockStep(*root);
  }
  return root;
}

void BM_GraphWindowPlotPaint8HoursOverTwoFullFiles(benchmark::State& state) {
  App();
  const auto root = TwoFullGraphFiles();
  logging::GraphLog log(root->fs());
  language::LanguageTexts texts(root->fs());
  logging::PanelSettings settings;
  settings.graphHorizontalScale = 3;
  settings.graphTraces = 0x3F;
  const platform::RegistryKey key{std::filesystem::path()};
  logs::GraphWindow window(nullptr, {"GRAPH_WINDOW", "", {0, 0, 400, 380}, {false}}, log, settings,
                           key, texts, {});
  // 20 hours back: the 8 hours shown span the end of the older and the start of the newer file.
  for (int i = 0; i < 20; ++i) {
    window.plotWindow()->grab();
    window.ScrollBack();
  }
  QImage image(logging::kGraphPlotSize, QImage::Format_RGB32);
  for (auto _ : state) {
    window.plotWindow()->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["offset"] = window.scrollOffset();
}
BENCHMARK(BM_GraphWindowPlotPaint8HoursOverTwoFullFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
