/*
 * Turns the raw records of one graph window into plot numbers. For each trace, Recompute averages
 * the records into points, derives the axis from the lowest and highest point, and only then
 * scales the points to heights, since TraceHeight needs the finished axis.
 */
#include "panel/model/logging/graph_traces.h"

#include <algorithm>

#include "panel/model/logging/log_records.h"

namespace kelvor::logging {
namespace {

constexpr TraceSource kSources[kGraphTraceCount] = {
    {field::kMoistureIn, false},  {field::kGrainTempIn, true},     {field::kMoistureOut, false},
    {field::kGrainTempOut, true}, {field::kDryerGrainTemp, false}, {field::kMeterRollSpeed, false},
};

// The step of an axis by the range of its values: up to `range` takes `step`.
struct StepRule {
  int32_t range;
  int32_t step;
};
// Searched from the top, so the ranges must ascend. Each range is four of its steps, the span of
// an axis.
constexpr StepRule kSteps[] = {{4, 1},   {8, 2},    {12, 3},   {20, 5},   {40, 10},
                               {80, 20}, {100, 25}, {120, 30}, {160, 40}, {200, 50}};
constexpr int32_t kStepAbove200 = 100;

}  // namespace

TraceSource TraceSourceOf(GraphTrace trace) {
  return kSources[trace];
}

TraceAxis ComputeTraceAxis(int32_t minimum, int32_t maximum) {
  // The 3 added widens the range a little and keeps it positive for a flat trace. Values from 148
  // to 161 give range 16, step 5, base 145 and a top value of 165.
  const int32_t range = maximum - minimum + 3;
  TraceAxis axis;
  axis.step = kStepAbove200;
  for (const StepRule& rule : kSteps) {
    if (range <= rule.range) {
      axis.step = rule.step;
      break;
    }
  }
  const int32_t base = minimum / axis.step * axis.step;
  // Rounding the base down, or a very wide range, can leave the maximum above the top. For 99 to
  // 560, step 100 and base 0 reach only 400, so the step grows by 160 / 4 to 140 and the top
  // becomes 560.
  if (base + 4 * axis.step < maximum) axis.step += (maximum - base - 4 * axis.step) / 4;
  for (int32_t i = 0; i < 5; ++i) axis.values[i] = base + i * axis.step;
  return axis;
}

int32_t TraceHeight(int32_t value, const TraceAxis& axis) {
  // On an axis from 145 with step 5, the value 155 gives 10 * 180 / 20 = 90 pixels. The step is
  // never below 1, so the divisor is not zero.
  const float height = static_cast<float>(value - axis.base()) *
                       static_cast<float>(kGraphPlotHeight) / static_cast<float>(4 * axis.step);
  return static_cast<int32_t>(height);
}

void GraphTraces::Recompute(const GraphWindow& window, uint8_t scale, bool complete) {
  if (!complete) return;
  const uint32_t n = GraphScaleOf(scale).recordsPerPoint;
  for (size_t t = 0; t < kGraphTraceCount; ++t) {
    const TraceSource source = kSources[t];
    // One division does both the averaging and the change from tenths: two records of 1234 and
    // 1241 sum to 2475, and 2475 / 20 gives 123.
    const uint32_t divisor = source.tenths ? 10 * n : n;
    TracePoints& points = averages_[t];
    for (size_t i = 0; i < kGraphPoints; ++i) {
      uint32_t sum = 0;
      // Zeros in the part of the window that the log does not fill are averaged like records, so
      // they also pull the axis minimum down to 0.
      const uint8_t* record = window.data() + i * n * kSampleRecordSize + source.field;
      for (uint32_t r = 0; r < n; ++r, record += kSampleRecordSize) {
        sum += static_cast<uint32_t>(record[0] << 8 | record[1]);
      }
      points[i] = static_cast<int32_t>(sum / divisor);
    }
    const auto [low, high] = std::minmax_element(points.begin(), points.end());
    axes_[t] = ComputeTraceAxis(*low, *high);
    for (size_t i = 0; i < kGraphPoints; ++i) heights_[t][i] = TraceHeight(points[i], axes_[t]);
  }
}

}  // namespace kelvor::logging
