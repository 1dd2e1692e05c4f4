/*
 * Turns the panel's stored shutdown history and data logs into JSON, text, CSV and PNG. The
 * history functions work on the history object passed in, while the log functions find and read
 * the log files under the storage root on each call and keep nothing between calls. A log without
 * files comes out as an empty result.
 */
#include "remote/web/panel_files.h"

#include <QImage>
#include <QPainter>

#include "common/utf.h"
#include "remote/web/json_writer.h"
#include "remote/web/screen_picture.h"
#include "tools/kelvor-logs/log_exports.h"

namespace kelvor::web {
namespace {

std::optional<std::vector<uint8_t>> ReadLog(const std::filesystem::path& root,
                                            logtool::LogKind kind) {
  std::string error;
  const auto files = logtool::FindLogFiles(kind, root, &error);
  if (files.empty()) return std::nullopt;
  return logtool::ReadRecords(files, logtool::RecordSizeOf(kind), &error);
}

}  // namespace

std::string HistoryJson(history::ShutdownHistory& history, std::string_view sort) {
  // A sort that is neither "warning" nor "node", the empty one included, gives the order by time.
  const history::ShutdownSortOrder order = sort == "warning"
                                               ? history::ShutdownSortOrder::kByWarning
                                           : sort == "node" ? history::ShutdownSortOrder::kByNode
                                                            : history::ShutdownSortOrder::kByTime;
  history::ShutdownList list;
  JsonArray rows;
  // A failed fill answers with an array without rows, the same as a history that has none.
  if (!history.FillShutdownList(list, order).ok()) return rows.str();
  for (const history::ShutdownListRow& r : list) {
    rows.Raw(JsonObject()
                 .Text("shutdownId", Utf16ToUtf8(r.shutdownId))
                 .Text("nodeId", Utf16ToUtf8(r.nodeId))
                 .Text("date", Utf16ToUtf8(r.date))
                 .Text("time", Utf16ToUtf8(r.time))
                 .str());
  }
  return rows.str();
}

std::string HistoryExport(history::ShutdownHistory& history, int languageIndex) {
  std::string content;
  history.ExportText(languageIndex, content);
  return content;
}

std::string LogCsv(const std::filesystem::path& storageRoot, std::string_view kind) {
  const auto logKind = logtool::ParseLogKind(kind);
  if (!logKind) return {};
  const auto records = ReadLog(storageRoot, *logKind);
  if (!records) return {};
  return logtool::LogCsv(*logKind, *records);
}

QByteArray GraphPng(const std::filesystem::path& storageRoot, int hours, const QString& hoursText) {
  const auto records = ReadLog(storageRoot, logtool::LogKind::kGraph);
  if (!records) return {};
  constexpr uint8_t kEightHourScale = 3;
  const int plots = hours >= 24 ? 3 : 1;
  QImage picture;
  for (int i = 0; i < plots; ++i) {
    logtool::PlotRequest request;
    request.scale = kEightHourScale;
    // For 24 hours i runs 0, 1, 2, which gives offsets 0, 8 and 16, each plot one height further
    // down.
    request.offset = static_cast<uint32_t>(8 * i);
    request.hoursText = hoursText;
    const QImage plot = logtool::LogPlot(*records, request);
    // The canvas is sized from the first plot, so the later plots must have the same size to fit
    // their bands.
    if (picture.isNull()) {
      picture = QImage(plot.width(), plot.height() * plots, QImage::Format_RGB32);
      picture.fill(Qt::black);
    }
    // The temporary painter ends with this statement, so nothing still paints on the picture when
    // PngBytes reads it.
    QPainter(&picture).drawImage(0, plot.height() * i, plot);
  }
  return PngBytes(picture);
}

}  // namespace kelvor::web
