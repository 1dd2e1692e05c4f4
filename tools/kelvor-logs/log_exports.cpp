/*
 * Turns the raw bytes of a log's records into the tool's two products. The CSV text is built by
 * walking the bytes one record size at a time, and the picture by filling a graph window from the
 * same bytes and rendering it with the panel's own plot code.
 */
#include "tools/kelvor-logs/log_exports.h"

#include <algorithm>
#include <memory>
#include <span>

#include "panel/logs/graph_plot.h"
#include "tools/kelvor-logs/csv_rows.h"

namespace kelvor::logtool {

std::string LogCsv(LogKind kind, const std::vector<uint8_t>& records) {
  const size_t size = RecordSizeOf(kind);
  const bool longTerm = kind == LogKind::kLongTerm;
  std::string text = (longTerm ? LongTermCsvHeader() : SampleCsvHeader()) + "\n";
  // The bound tests the end of record i, so leftover bytes shorter than a record yield no row.
  for (size_t i = 0; (i + 1) * size <= records.size(); ++i) {
    const uint8_t* r = records.data() + i * size;
    text += longTerm
                ? LongTermCsvRow(i, std::span<const uint8_t, logging::kLongTermRecordSize>(r, size))
                : SampleCsvRow(i, std::span<const uint8_t, logging::kSampleRecordSize>(r, size));
    text += '\n';
  }
  return text;
}

QImage LogPlot(const std::vector<uint8_t>& records, const PlotRequest& request) {
  auto window = std::make_unique<logging::GraphWindow>();
  const logging::GraphWindowRead read =
      logging::FillGraphWindow(records, request.scale, request.offset, *window);
  logging::GraphPlot plot;
  plot.SetWindow(*window, request.scale, read.complete);
  logging::GraphPlotView view;
  view.traces = request.traces;
  view.scrollOffset = request.offset;
  // A log may hold more hours than the graph offers; the view is told the smaller number.
  view.hoursAvailable = std::min(read.storedHours, logging::kGraphHoursOffered);
  view.hoursText = request.hoursText;
  return plot.Render(view);
}

}  // namespace kelvor::logtool
