#pragma once
// The arithmetic of the graph's plot: the six traces averaged over the records of one screen
// into 360 points, each trace's axis of five values, and the points' heights in pixels above
// the bottom line. Plain numbers; GraphPlot draws them.

#include <array>
#include <cstddef>
#include <cstdint>

#include "panel/model/logging/graph_log.h"

namespace kelvor::logging {

// In the order of the trace bits of GRAPH_TRACES_ON_OFF and of the trace buttons.
enum GraphTrace : uint8_t {
  kTraceMoistureIn,
  kTraceGrainTempIn,
  kTraceMoistureOut,
  kTraceGrainTempOut,
  kTraceDryerGrainTemp,
  kTraceMeterRollSpeed,
};
inline constexpr size_t kGraphTraceCount = 6;
inline constexpr size_t kGraphPoints = 360;
inline constexpr int32_t kGraphPlotHeight = 180;  // pixels from the base to the top axis value

// The record field a trace plots, and whether the record holds it in tenths (the temperatures
// in tenths are plotted in whole degrees).
struct TraceSource {
  size_t field;
  bool tenths;
};
TraceSource TraceSourceOf(GraphTrace trace);

struct TraceAxis {
  int32_t step = 1;
  std::array<int32_t, 5> values{};  // base, then four steps up
  int32_t base() const { return values[0]; }
};
TraceAxis ComputeTraceAxis(int32_t minimum, int32_t maximum);
int32_t TraceHeight(int32_t value, const TraceAxis& axis);

using TracePoints = std::array<int32_t, kGraphPoints>;

class GraphTraces {
 public:
  // Averages, axes and heights of the window of one screen. After an incomplete read the
  // previous ones stay, so the picture does not jump to zeros.
  void Recompute(const GraphWindow& window, uint8_t scale, bool complete);

  const TracePoints& averages(GraphTrace t) const { return averages_[t]; }
  const TracePoints& heights(GraphTrace t) const { return heights_[t]; }
  const TraceAxis& axis(GraphTrace t) const { return axes_[t]; }

 private:
  std::array<TracePoints, kGraphTraceCount> averages_{};
  std::array<TracePoints, kGraphTraceCount> heights_{};
  std::array<TraceAxis, kGraphTraceCount> axes_{};
};

}  // namespace kelvor::logging
