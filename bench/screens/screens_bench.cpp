// What a paint of the main screen costs on this machine, with the build's language files and
// the scenario of each drawing (every part moving): the dryer picture alone on an image, the
// DRYER_PIC_WINDOW's own paint after each 100 ms step, the status bar, and the whole screen.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "bench/offscreen_benchmarks.h"
#include "panel/app/main_window.h"
#include "panel/main_screen/dryer_picture_painter.h"
#include "panel/main_screen/dryer_picture_window.h"
#include "panel/main_screen/right_status_bar_window.h"
#include "panel/model/link/status_offsets.h"
#include "platform/widgets/ce_window.h"
#include "tools/panel-shot/shot_panel.h"
#include "tools/panel-shot/shot_scene.h"

namespace {

using namespace kelvor;

const char* const kScenarios[] = {"single-module", "two-modules", "three-modules", "tower"};

struct Screen {
  explicit Screen(int drawing) {
    std::string error;
    const auto scenario =
        sim::LoadScenarioFile(std::string(KELVOR_SOURCE_DIR) + "/tools/panel-shot/scenarios/" +
                                  kScenarios[drawing] + ".txt",
                              &error);
    if (!scenario) std::abort();
    scene = std::make_unique<shot::Scene>(
        *scenario, shot::SceneOptions{std::string(KELVOR_BINARY_DIR) + "/panel-root", "EN", -1});
    panel = std::make_unique<shot::ShotPanel>(*scene, shot::ShotOptions{});
  }
  template <typename W>
  W* Window(kit::PanelWindow w) {
    return panel->main().windowAs<W>(w);
  }
  std::unique_ptr<shot::Scene> scene;
  std::unique_ptr<shot::ShotPanel> panel;
};

void SetName(benchmark::State& state) {
  state.SetLabel(kScenarios[state.range(0)]);
}

// The drawing code alone: one animation step and the whole picture on an image.
void DryerPictureOnImage(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  main_screen::DryerAnimation animation;
  const auto& image = screen.scene->shared.image;
  const main_screen::DryerPictureInputs in = main_screen::ReadDryerPictureInputs(image, false, 0);
  auto& texts = screen.scene->texts;
  const main_screen::TextOf text = [&texts](unsigned n) { return texts.Text(n); };
  QImage target(main_screen::kDryerPictureWidth, main_screen::kDryerPictureHeight,
                QImage::Format_RGB32);
  for (auto _ : state) {
    animation.Advance(image);
    QPainter p(&target);
    main_screen::PaintDryerPicture(p, in, animation.frames(), text);
  }
  SetName(state);
}
BENCHMARK(DryerPictureOnImage)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The window as the panel runs it: the 100 ms step, then the paint it asked for (the moving
// parts only).
void DryerPictureWindowAnimating(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  auto* picture = screen.Window<main_screen::DryerPictureWindow>(kit::PanelWindow::kDryerPicture);
  for (auto _ : state) {
    picture->Animate();
    QApplication::processEvents();
  }
  SetName(state);
}
BENCHMARK(DryerPictureWindowAnimating)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A value the picture shows changes with each 100 ms step (the incoming moisture, as the
// moisture sensor follows the grain): the step, then the paint it asked for (the moving parts
// and the reading's line).
void DryerPictureWindowReadingChanging(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  auto* picture = screen.Window<main_screen::DryerPictureWindow>(kit::PanelWindow::kDryerPicture);
  auto& image = screen.scene->shared.image;
  using link::status::kIncomingMoisture;
  const uint16_t moisture = image.U16HighFirst(kIncomingMoisture);
  uint16_t step = 0;
  for (auto _ : state) {
    image.SetU16HighFirst(kIncomingMoisture, static_cast<uint16_t>(moisture + step++ % 2));
    picture->Animate();
    QApplication::processEvents();
  }
  SetName(state);
}
BENCHMARK(DryerPictureWindowReadingChanging)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The window painted whole, as when it is shown or the language changes.
void DryerPictureWindowFullPaint(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  auto* picture = screen.Window<main_screen::DryerPictureWindow>(kit::PanelWindow::kDryerPicture);
  for (auto _ : state) {
    picture->Animate();
    picture->repaint();
  }
  SetName(state);
}
BENCHMARK(DryerPictureWindowFullPaint)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The right status bar painted whole (its message with a running timer).
void StatusBarPaint(benchmark::State& state) {
  Screen screen(3);  // the tower is loading: a timer counts
  auto* bar = screen.Window<main_screen::RightStatusBarWindow>(kit::PanelWindow::kRightStatusBar);
  for (auto _ : state) {
    bar->Refresh();
    bar->repaint();
  }
}
BENCHMARK(StatusBarPaint)->Unit(benchmark::kMicrosecond);

// Paint events that reach a widget of the main screen (the main window or any widget in it).
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& main) : main_(main) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
      auto* w = static_cast<QWidget*>(receiver);
      if (w == &main_ || main_.isAncestorOf(w)) ++count;
    }
    return false;
  }

 private:
  QWidget& main_;
};

// What a whole paint of the main screen must cover: its windows (the main window and every
// panel window shown in it), and every widget that can be seen, each painted once.
struct ShownScreen {
  std::vector<QWidget*> windows;
  size_t paints = 0;
};
ShownScreen ShownWindows(QWidget& main) {
  ShownScreen shown{{&main}, 1};
  for (QWidget* w : main.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->visibleRegion().isEmpty()) continue;
    ++shown.paints;
    if (qobject_cast<platform::CeWindow*>(w)) shown.windows.push_back(w);
  }
  return shown;
}

// A benchmark whose paints were not what they must be; the run then ends with exit code 1.
bool g_wrongPaintCount = false;

// Every window of the main screen painted whole, as when each shown window has been dirtied
// after the 100 ms step (a repaint of the main window alone paints only its background). The
// paint events it caused are counted: one for each widget that can be seen.
void MainScreenFullPaint(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  auto& main = screen.panel->main();
  PaintCounter paints(main);
  ShownScreen shown;
  for (auto _ : state) {
    state.PauseTiming();
    screen.panel->Tick100();
    shown = ShownWindows(main);
    paints.count = 0;
    state.ResumeTiming();
    for (QWidget* w : shown.windows) w->update();
    QApplication::processEvents();
    state.PauseTiming();
    if (static_cast<size_t>(paints.count) != shown.paints) {
      g_wrongPaintCount = true;
      state.SkipWithError(("paint events: " + std::to_string(paints.count) +
                           ", widgets to paint: " + std::to_string(shown.paints))
                              .c_str());
      break;
    }
    state.ResumeTiming();
  }
  state.counters["paints"] = static_cast<double>(paints.count);
  state.counters["windows"] = static_cast<double>(shown.windows.size());
  SetName(state);
}
BENCHMARK(MainScreenFullPaint)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = kelvor::bench::RunOffscreenBenchmarks(argc, argv);
  return g_wrongPaintCount ? 1 : result;
}
