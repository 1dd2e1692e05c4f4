#pragma once
// The plot of the graph window ("DRAW_GRAPH_WINDOW", 380 x 220): grid, the axis labels and
// polylines of the traces that are on, the grey frame with the times of the first, middle and
// last record of the screen and the scroll position. It draws onto any QPainter, so the graph
// window and the log tool (a PNG of the same picture) share it.

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <cstdint>

#include "panel/model/logging/graph_log.h"
#include "panel/model/logging/graph_traces.h"

namespace kelvor::logging {

inline constexpr QSize kGraphPlotSize{380, 220};

struct GraphPlotView {
  uint8_t traces = 0;           // bit i: trace i is drawn (GRAPH_TRACES_ON_OFF)
  uint32_t scrollOffset = 0;    // hours back from the newest record
  uint32_t hoursAvailable = 0;  // GraphHoursAvailable: the offset that reads "[END]"
  QString hoursText;            // text 460 of the language, after the offset
};

class GraphPlot {
 public:
  // Reads the window of one screen from the graph log and recomputes the traces. The scroll
  // offset's limit follows the hours now stored.
  void Read(const GraphLog& log, uint8_t scale, uint32_t offset);
  // The same from records already in memory (the log tool's files, tests).
  void SetWindow(const GraphWindow& window, uint8_t scale, bool complete);

  // The upper limit of the scroll offset as of the last read (0 before the first).
  uint32_t offsetLimit() const { return offsetLimit_; }
  const GraphTraces& traces() const { return traces_; }

  // Paints the plot with its top left at (0, 0) of the painter.
  void Paint(QPainter& p, const GraphPlotView& view) const;
  QImage Render(const GraphPlotView& view) const;

 private:
  GraphWindow window_{};
  uint8_t scale_ = 0;
  GraphTraces traces_;
  uint32_t offsetLimit_ = 0;
};

// "1:05PM", "12:00AM": the graph's time of a record; withDate appends " 4/11" (month/day).
QString GraphTimeLabel(int hour, int minute, int month, int day, bool withDate);

}  // namespace kelvor::logging
