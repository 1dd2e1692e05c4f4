#pragma once
// The main of a benchmark program that draws: Qt's offscreen platform, the panel's fonts, then
// the benchmarks the command line chooses.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>

#include "platform/widgets/fonts.h"

namespace kelvor::bench {

inline int RunOffscreenBenchmarks(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  platform::LoadPanelFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace kelvor::bench
