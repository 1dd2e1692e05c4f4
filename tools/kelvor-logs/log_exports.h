#pragma once
// A log's records as the log tool hands them out: the whole CSV text, and the graph window's
// plot of them. The page beside the panel offers the same downloads and pictures.

#include <QImage>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/kelvor-logs/log_sources.h"

namespace kelvor::logtool {

// The header line and one row per whole record, each ended by a line feed.
std::string LogCsv(LogKind kind, const std::vector<uint8_t>& records);

struct PlotRequest {
  uint8_t scale = 0;    // 0 = 1 hour, 1 = 2, 2 = 4, 3 = 8
  uint32_t offset = 0;  // hours back from the newest record
  uint8_t traces = 0x3F;
  QString hoursText = "HR";  // text 460 of the language
};
// The graph window's plot of a short-term or graph log (needs a Qt GUI application).
QImage LogPlot(const std::vector<uint8_t>& records, const PlotRequest& request);

}  // namespace kelvor::logtool
