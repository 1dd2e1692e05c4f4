#include "panel/logs/graph_plot.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>

#include "model/logging/log_test_support.h"

namespace kelvor::logging {
namespace {

QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "logging_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

TEST(TraceAxis, StepsBasesAndTops) {
  struct Case {
    int32_t minimum, maximum;
    int32_t step, base, top;
  };
  const Case cases[] = {
      {100, 100, 1, 100, 104},  // all equal: range 3
      {95, 310, 100, 0, 400},   // range 218
      {0, 1, 1, 0, 4},          {100, 105, 2, 100, 108}, {180, 189, 3, 180, 192},
      {50, 66, 5, 50, 70},      {0, 37, 10, 0, 40},      {150, 205, 20, 140, 220},
      {24, 121, 30, 0, 120},  // 25 leaves the top below the maximum: the step grows by 5
      {300, 497, 50, 300, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.minimum << ".." << c.maximum);
    const TraceAxis axis = ComputeTraceAxis(c.minimum, c.maximum);
    EXPECT_EQ(axis.step, c.step);
    EXPECT_EQ(axis.base(), c.base);
    EXPECT_EQ(axis.values[4], c.top);
    EXPECT_EQ(axis.values[2], c.base + 2 * c.step);
  }
  const TraceAxis a = ComputeTraceAxis(95, 310);
  EXPECT_EQ(TraceHeight(0, a), 0);
  EXPECT_EQ(TraceHeight(310, a), 139);  // 139.5 truncated
  EXPECT_EQ(TraceHeight(400, a), 180);
}

// Records with fixed values in every field; `speed` changes with the record number.
GraphWindow WindowOf(uint32_t records, uint16_t moistureIn, uint16_t tempInTenths,
                     uint16_t speedEvery) {
  GraphWindow window{};
  for (uint32_t i = 0; i < records; ++i) {
    uint8_t* r = window.data() + i * kSampleRecordSize;
    r[2] = static_cast<uint8_t>(tempInTenths >> 8);
    r[3] = static_cast<uint8_t>(tempInTenths);
    r[4] = static_cast<uint8_t>(moistureIn >> 8);
    r[5] = static_cast<uint8_t>(moistureIn);
    r[11] = static_cast<uint8_t>(i % speedEvery);
    r[13] = static_cast<uint8_t>(i / 360);  // hour
    r[14] = static_cast<uint8_t>(i % 360 / 6);
    r[16] = 4;
    r[17] = 11;
  }
  return window;
}

TEST(GraphTraces, AveragesOverTheRecordsOfAPointTemperaturesInWholeDegrees) {
  // 8 hours: 8 records a point. The speed runs 0..7 within every point: its average is 3.
  GraphTraces traces;
  traces.Recompute(WindowOf(2880, 100, 655, 8), 3, true);
  for (size_t i : {0u, 200u, 359u}) {
    EXPECT_EQ(traces.averages(kTraceMeterRollSpeed)[i], 3);
    EXPECT_EQ(traces.averages(kTraceGrainTempIn)[i], 65);
    EXPECT_EQ(traces.averages(kTraceMoistureIn)[i], 100);
  }
  EXPECT_EQ(traces.axis(kTraceMoistureIn).base(), 100);
  EXPECT_EQ(traces.heights(kTraceMoistureIn)[10], 0);  // on the bottom line
  // An incomplete read keeps the previous picture.
  traces.Recompute(GraphWindow{}, 3, false);
  EXPECT_EQ(traces.averages(kTraceGrainTempIn)[0], 65);
}

TEST(GraphTimeLabel, TwelveHourClock) {
  EXPECT_EQ(GraphTimeLabel(0, 5, 4, 11, false), "12:05AM");
  EXPECT_EQ(GraphTimeLabel(0, 0, 1, 1, false), "12:00AM");
  EXPECT_EQ(GraphTimeLabel(11, 59, 1, 1, false), "11:59AM");
  EXPECT_EQ(GraphTimeLabel(12, 0, 1, 1, false), "12:00PM");
  EXPECT_EQ(GraphTimeLabel(13, 0, 4, 5, true), "1:00PM 4/05");
  EXPECT_EQ(GraphTimeLabel(23, 9, 12, 31, true), "11:09PM 12/31");
}

QColor Pixel(const QImage& image, int x, int y) {
  return QColor(image.pixel(x, y));
}

// Smoothed text over the black plot: some pixel of the area is `colour` darkened by at most
// half, the ink of a glyph's stem.
bool AreaHoldsInkOver(const QImage& image, const QRect& area, const QColor& colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = Pixel(image, x, y);
      const int peak = std::max({colour.red(), colour.green(), colour.blue()});
      const int seen = std::max({c.red(), c.green(), c.blue()});
      if (seen * 2 < peak || seen > peak) continue;
      const auto near = [&](int got, int full) {
        return std::abs(got * peak - full * seen) <= 2 * peak;
      };
      if (near(c.red(), colour.red()) && near(c.green(), colour.green()) &&
          near(c.blue(), colour.blue())) {
        return true;
      }
    }
  }
  return false;
}

bool AreaHolds(const QImage& image, const QRect& area, const QColor& colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (Pixel(image, x, y) == colour) return true;
    }
  }
  return false;
}

TEST(GraphPlot, GridFrameTraceAndLabels) {
  App();
  GraphPlot plot;
  plot.SetWindow(WindowOf(360, 100, 655, 1000), 0, true);
  GraphPlotView view;
  view.traces = 1u << kTraceMoistureIn;
  view.scrollOffset = 3;
  view.hoursAvailable = 24;
  view.hoursText = "HR";
  const QImage image = plot.Render(view);
  ASSERT_EQ(image.size(), kGraphPlotSize);
  image.save(QString(KELVOR_BINARY_DIR) + "/tests/graph_plot_moisture_in.png");

  // Dotted grid: one green pixel in three.
  EXPECT_EQ(Pixel(image, 7, 47), QColor(0, 255, 0));
  EXPECT_EQ(Pixel(image, 8, 47), QColor(0, 0, 0));
  EXPECT_EQ(Pixel(image, 376, 142), QColor(0, 255, 0));
  EXPECT_EQ(Pixel(image, 100, 46), QColor(0, 0, 0));
  // The moisture trace lies on y 184 from x 5 to 364, over the bottom line's neighbour.
  EXPECT_EQ(Pixel(image, 200, 184), QColor(0, 255, 0));
  EXPECT_EQ(Pixel(image, 364, 184), QColor(0, 255, 0));
  EXPECT_EQ(Pixel(image, 200, 185), QColor(0, 200, 0));
  // Frame bands.
  for (const QPoint p :
       {QPoint(0, 200), QPoint(379, 219), QPoint(2, 100), QPoint(367, 100), QPoint(200, 1)}) {
    EXPECT_EQ(Pixel(image, p.x(), p.y()), QColor(100, 100, 100)) << p.x() << "," << p.y();
  }
  EXPECT_EQ(Pixel(image, 372, 100), QColor(0, 0, 0));
  // Labels of the moisture-in column only, in its label colour; times in black; the position
  // in dark green.
  EXPECT_TRUE(AreaHoldsInkOver(image, QRect(6, 170, 34, 15), QColor(0, 200, 0)));
  EXPECT_FALSE(AreaHoldsInkOver(image, QRect(280, 5, 85, 180), QColor(200, 200, 0)));
  EXPECT_TRUE(AreaHolds(image, QRect(3, 195, 97, 20), QColor(0, 0, 0)));
  EXPECT_TRUE(AreaHolds(image, QRect(55, 195, 65, 20), QColor(0, 80, 0)));

  // Switched off, the trace and its labels are gone.
  view.traces = 0;
  const QImage off = plot.Render(view);
  EXPECT_FALSE(AreaHolds(off, QRect(5, 150, 360, 35), QColor(0, 255, 0)));
  EXPECT_FALSE(AreaHoldsInkOver(off, QRect(6, 170, 34, 15), QColor(0, 200, 0)));
}

TEST(GraphPlot, AllTracesInTheirColours) {
  App();
  GraphWindow window = WindowOf(2880, 150, 700, 50);
  for (uint32_t i = 0; i < 2880; ++i) {
    uint8_t* r = window.data() + i * kSampleRecordSize;
    r[1] = static_cast<uint8_t>(100 + i / 30);  // dryer grain temperature climbs
    r[7] = static_cast<uint8_t>(i % 200);       // grain temperature out
    r[9] = static_cast<uint8_t>(200 - i / 20);  // moisture out falls
  }
  GraphPlot plot;
  plot.SetWindow(window, 3, true);
  GraphPlotView view;
  view.traces = 0x3F;
  view.hoursAvailable = 8;
  view.hoursText = "HR";
  const QImage image = plot.Render(view);
  image.save(QString(KELVOR_BINARY_DIR) + "/tests/graph_plot_all.png");
  const QRect plotArea(5, 3, 360, 184);
  for (const QColor c : {QColor(0, 255, 0), QColor(255, 128, 64), QColor(0, 255, 255),
                         QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 0, 0)}) {
    EXPECT_TRUE(AreaHolds(image, plotArea, c)) << c.name().toStdString();
  }
}

}  // namespace
}  // namespace kelvor::logging
