// The status stream beside the panel: what a link cycle and a paint of the main screen cost with
// no reader and with 50 readers on the stream. Each cycle's frame differs from the one before,
// so every cycle makes the publisher send a snapshot to every reader; the link thread only
// counts the frame and writes an eventfd, and the figures should not move with the readers.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/crc16.h"
#include "common/status_stream/stream_reader.h"
#include "panel/app/main_window.h"
#include "panel/model/link/controller_link.h"
#include "panel/model/stream/status_publisher.h"
#include "platform/widgets/fonts.h"
#include "support/fixed_answer_port.h"
#include "support/temp_root.h"
#include "tools/panel-shot/shot_panel.h"
#include "tools/panel-shot/shot_scene.h"

namespace {

using namespace kelvor;

// A publisher on `shared` with `count` readers that read everything it sends.
struct Readers {
  Readers(link::LinkShared& shared, language::LanguageTexts& texts, int count)
      : publisher(shared, texts, clock) {
    const std::string path = status_stream::SocketPathInRoot(root.path().string());
    std::string error;
    if (!publisher.Start(path, &error)) std::abort();
    for (int i = 0; i < count; ++i) {
      readers.push_back(std::make_unique<status_stream::StreamReader>(
          path, [this](const status_stream::Message&) { received.fetch_add(1); }));
      readers.back()->Start();
    }
    while (publisher.readers() < static_cast<size_t>(count)) {
    }
  }
  ~Readers() {
    for (auto& r : readers) r->Stop();
    publisher.Stop();
  }
  testing::TempRoot root;
  platform::SystemClock clock;
  stream::StatusPublisher publisher;
  std::vector<std::unique_ptr<status_stream::StreamReader>> readers;
  std::atomic<uint64_t> received{0};
};

void Report(benchmark::State& state, const Readers& r, uint64_t sentBefore) {
  state.counters["readers"] = static_cast<double>(r.publisher.readers());
  state.counters["snapshots_per_iteration"] =
      benchmark::Counter(static_cast<double>(r.publisher.snapshotsSent() - sentBefore),
                         benchmark::Counter::kAvgIterations);
  state.counters["dropped"] = static_cast<double>(r.publisher.dropped());
}

// One link cycle on a port that answers with a new frame each time.
void LinkCycleBesideReaders(benchmark::State& state) {
  link::LinkShared shared;
  testing::TempRoot languages;
  language::LanguageTexts texts(languages.fs());
  Readers readers(shared, texts, static_cast<int>(state.range(0)));
  link::ControllerLink link(shared);
  std::array<std::array<uint8_t, link::kStatusFrameLength>, 2> frames{};
  for (size_t f = 0; f < frames.size(); ++f) {
    for (size_t o = 3; o < link::kStatusCrcCovered; ++o) {
      frames[f][o] = static_cast<uint8_t>(o * 37 + 11 + f);
    }
    AppendFrameCrc(frames[f].data(), link::kStatusCrcCovered);
  }
  kelvor::testing::FixedAnswerPort port(frames[0].data(), frames[0].size());
  size_t next = 0;
  const uint64_t sent = readers.publisher.snapshotsSent();
  for (auto _ : state) {
    port.Answer(frames[next].data(), frames[next].size());
    next ^= 1;
    link.RunCycle(port);
    benchmark::DoNotOptimize(port.written());
  }
  Report(state, readers, sent);
}
BENCHMARK(LinkCycleBesideReaders)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

// A whole paint of the main screen after a frame that the readers are sent.
void MainScreenPaintBesideReaders(benchmark::State& state) {
  std::string error;
  const auto scenario = sim::LoadScenarioFile(
      std::string(KELVOR_SOURCE_DIR) + "/tools/panel-shot/scenarios/two-modules.txt", &error);
  if (!scenario) std::abort();
  shot::Scene scene(*scenario,
                    shot::SceneOptions{std::string(KELVOR_BINARY_DIR) + "/panel-root", "EN", -1});
  shot::ShotPanel panel(scene, shot::ShotOptions{});
  Readers readers(scene.shared, scene.texts, static_cast<int>(state.range(0)));
  uint8_t total = 0;
  const uint64_t sent = readers.publisher.snapshotsSent();
  for (auto _ : state) {
    scene.shared.image.Set(link::status::kTotalBushels, ++total);
    scene.shared.frames.FrameTaken();
    panel.Tick100();
    panel.main().repaint();
  }
  Report(state, readers, sent);
}
BENCHMARK(MainScreenPaintBesideReaders)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  kelvor::platform::LoadPanelFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
