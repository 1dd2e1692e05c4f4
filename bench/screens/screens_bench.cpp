// What a paint of the main screen costs on this machine, with the build's language files and
// the scenario of each drawing (every part moving): the dryer picture alone on an image, the
// DRYER_PIC_WINDOW's own paint after each 100 ms step, the status bar, and the whole screen.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "panel/core/main_window.h"
#include "panel/screens/dryer_picture_painter.h"
#include "panel/screens/dryer_picture_window.h"
#include "panel/screens/right_status_bar_window.h"
#include "platform/widgets/fonts.h"
#include "tools/panel-shot/shot_panel.h"
#include "tools/panel-shot/shot_scene.h"

namespace {

using namespace kelvor;

const char* const kScenarios[] = {"single-module", "two-modules", "three-modules", "tower"};

struct Screen {
  explicit Screen(int drawing) {
    std::string error;
    const auto scenario = sim::LoadScenarioFile(
        std::string(KELVOR_SOURCE_DIR) + "/tools/panel-shot/scenarios/" + kScenarios[drawing] +
            ".txt",
        &error);
    if (!scenario) std::abort();
    scene = std::make_unique<shot::Scene>(
        *scenario, shot::SceneOptions{std::string(KELVOR_BINARY_DIR) + "/panel-root", "EN", -1});
    panel = std::make_unique<shot::ShotPanel>(*scene, shot::ShotOptions{});
  }
  template <typename W>
  W* Window(core::PanelWindow w) {
    return panel->main().windowAs<W>(w);
  }
  std::unique_ptr<shot::Scene> scene;
  std::unique_ptr<shot::ShotPanel> panel;
};

void SetName(benchmark::State& state) { state.SetLabel(kScenarios[state.range(0)]); }

// The drawing code alone: one animation step and the whole picture on an image.
void DryerPictureOnImage(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  screens::DryerAnimation animation;
  const auto& image = screen.scene->shared.image;
  const screens::DryerPictureInputs in = screens::ReadDryerPictureInputs(image, false, 0);
  auto& texts = screen.scene->texts;
  const screens::TextOf text = [&texts](unsigned n) { return texts.Text(n); };
  QImage target(screens::kDryerPictureWidth, screens::kDryerPictureHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    animation.Advance(image);
    QPainter p(&target);
    screens::PaintDryerPicture(p, in, animation.frames(), text);
  }
  SetName(state);
}
BENCHMARK(DryerPictureOnImage)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The window as the panel runs it: the 100 ms step, then the paint it asked for (the moving
// parts only).
void DryerPictureWindowAnimating(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  auto* picture = screen.Window<screens::DryerPictureWindow>(core::PanelWindow::kDryerPicture);
  for (auto _ : state) {
    picture->Animate();
    QApplication::processEvents();
  }
  SetName(state);
}
BENCHMARK(DryerPictureWindowAnimating)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The window painted whole, as after a value it shows changed.
void DryerPictureWindowFullPaint(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  auto* picture = screen.Window<screens::DryerPictureWindow>(core::PanelWindow::kDryerPicture);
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
  auto* bar = screen.Window<screens::RightStatusBarWindow>(core::PanelWindow::kRightStatusBar);
  for (auto _ : state) {
    bar->Refresh();
    bar->repaint();
  }
}
BENCHMARK(StatusBarPaint)->Unit(benchmark::kMicrosecond);

// Every window of the main screen painted whole.
void MainScreenFullPaint(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  auto& main = screen.panel->main();
  for (auto _ : state) {
    screen.panel->Tick100();
    main.repaint();
  }
  SetName(state);
}
BENCHMARK(MainScreenFullPaint)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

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
