/*
 * Draws one screen of graph log records with a QPainter. Read or SetWindow fills window_, keeps
 * the scale and recomputes the traces; Paint is const and turns that state plus the view's flags
 * into pixels, so one of the two has to run first. The kept scale must be the one the window was
 * filled for, because Paint finds the middle and last record through it. Render runs the same
 * Paint on an image.
 */
#include "panel/logs/graph_plot.h"

#include <QFont>
#include <QPolygon>

#include "panel/model/logging/log_records.h"
#include "platform/widgets/panel_text.h"

namespace kelvor::logging {
namespace {

const QColor kGridGreen(0, 255, 0);
const QColor kBottomLine(0, 200, 0);
const QColor kFrameGrey(100, 100, 100);
const QColor kPositionGreen(0, 80, 0);

constexpr int kGridLines[] = {47, 95, 142};
constexpr int kBottomLineY = 185;
constexpr int kTraceLeft = 5;
// A height of 0 lands on y 184, one pixel above the bottom line at 185; a height of 50 lands on y
// 134.
constexpr int kTraceBase = 184;

struct TraceLook {
  QColor pen;
  QColor label;
  int left, right;  // label column
  bool rightAligned;
};
// Indexed by trace number, which is also the bit number in GraphPlotView::traces, so the rows must
// keep the order of GraphTrace.
const TraceLook kLooks[kGraphTraceCount] = {
    {QColor(0, 255, 0), QColor(0, 200, 0), 6, 39, false},
    {QColor(255, 128, 64), QColor(200, 105, 50), 35, 65, false},
    {QColor(0, 255, 255), QColor(0, 200, 200), 60, 90, false},
    {QColor(255, 0, 255), QColor(200, 0, 200), 280, 310, true},
    {QColor(255, 255, 0), QColor(200, 200, 0), 310, 337, true},
    {QColor(255, 0, 0), QColor(150, 0, 0), 340, 365, true},
};
// Bands of the five axis values, base first: (top, bottom).
constexpr int kLabelBands[5][2] = {{170, 190}, {142, 162}, {95, 115}, {47, 67}, {5, 20}};

constexpr platform::LineFont kLabelFont{platform::FontFace::kDeviceDefault, 12, 400};
constexpr platform::LineFont kTimeFont{platform::FontFace::kDeviceDefault, 14, 600};

// Right and bottom are exclusive, while QRect's two-corner constructor includes both corners,
// hence the - 1: Box(0, 0, 5, 220) covers x 0 to 4 and y 0 to 219.
QRect Box(int left, int top, int right, int bottom) {
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Moisture values are in tenths of a percent, so 155 becomes "15.5%"; the other traces print whole
// numbers.
QString AxisLabel(GraphTrace trace, int32_t value) {
  switch (trace) {
    case kTraceMoistureIn:
    case kTraceMoistureOut:
      return QString::asprintf("%d.%d%%", value / 10, value % 10);
    case kTraceMeterRollSpeed:
      return QString::asprintf("%d%%", value);
    default:
      return QString::asprintf("%dF", value);
  }
}

// The record number counts from 0 at the start of the window and must lie inside it, since it
// becomes a plain byte offset.
QString RecordTime(const GraphWindow& window, uint32_t record, bool withDate) {
  const uint8_t* r = window.data() + size_t{record} * kSampleRecordSize;
  return GraphTimeLabel(r[field::kSampleHour], r[field::kSampleMinute], r[field::kSampleMonth],
                        r[field::kSampleDay], withDate);
}

}  // namespace

QString GraphTimeLabel(int hour, int minute, int month, int day, bool withDate) {
  // Hours 0 and 12 both leave remainder 0 and show as 12: 0:05 reads "12:05AM", 12:05 reads
  // "12:05PM" and 13:05 reads "1:05PM".
  const int shown = hour % 12 == 0 ? 12 : hour % 12;
  QString text = QString::asprintf(hour < 12 ? "%d:%02dAM" : "%d:%02dPM", shown, minute);
  if (withDate) text += QString::asprintf(" %d/%02d", month, day);
  return text;
}

void GraphPlot::Read(const GraphLog& log, uint8_t scale, uint32_t offset) {
  const GraphWindowRead read = log.ReadGraphWindow(scale, offset, window_);
  // The limit comes from the same read that filled the window, so it changes with the stored hours
  // and the scale. SetWindow leaves it alone.
  offsetLimit_ = GraphOffsetLimit(read.storedHours, scale);
  scale_ = scale;
  traces_.Recompute(window_, scale, read.complete);
}

void GraphPlot::SetWindow(const GraphWindow& window, uint8_t scale, bool complete) {
  window_ = window;
  scale_ = scale;
  traces_.Recompute(window_, scale, complete);
}

void GraphPlot::Paint(QPainter& p, const GraphPlotView& view) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBackgroundMode(Qt::TransparentMode);

  // 1. Grid.
  p.fillRect(QRect(QPoint(0, 0), kGraphPlotSize), Qt::black);
  p.setPen(QPen(kGridGreen, 0));
  for (const int y : kGridLines) {
    // Every third pixel from x 1 to 376 makes the line dotted.
    for (int x = 1; x < 377; x += 3) p.drawPoint(x, y);
  }
  p.setPen(QPen(kBottomLine, 0));
  p.drawLine(0, kBottomLineY, kGraphPlotSize.width() - 1, kBottomLineY);

  // 3. Axis labels of the traces that are on.
  for (size_t t = 0; t < kGraphTraceCount; ++t) {
    // With traces at 0x05, only traces 0 and 2 pass this test.
    if (!(view.traces & (1u << t))) continue;
    const TraceLook& look = kLooks[t];
    const TraceAxis& axis = traces_.axis(static_cast<GraphTrace>(t));
    p.setPen(look.label);
    const platform::LineAlign align =
        look.rightAligned ? platform::LineAlign::kRight : platform::LineAlign::kLeft;
    for (size_t i = 0; i < 5; ++i) {
      platform::DrawPanelLine(p, Box(look.left, kLabelBands[i][0], look.right, kLabelBands[i][1]),
                              AxisLabel(static_cast<GraphTrace>(t), axis.values[i]), kLabelFont,
                              align);
    }
  }

  // 4. Traces, in table order.
  QPolygon line(static_cast<int>(kGraphPoints));
  // One polygon serves all the traces because each pass overwrites every point. Where traces
  // cross, the later one covers the earlier.
  for (size_t t = 0; t < kGraphTraceCount; ++t) {
    if (!(view.traces & (1u << t))) continue;
    const TracePoints& heights = traces_.heights(static_cast<GraphTrace>(t));
    for (size_t i = 0; i < kGraphPoints; ++i) {
      line.setPoint(static_cast<int>(i), kTraceLeft + static_cast<int>(i), kTraceBase - heights[i]);
    }
    p.setPen(QPen(kLooks[t].pen, 0));
    p.drawPolyline(line);
  }

  // 5. Frame, times and the scroll position.
  p.fillRect(Box(0, 190, 380, 220), kFrameGrey);
  p.fillRect(Box(0, 0, 5, 220), kFrameGrey);
  p.fillRect(Box(365, 0, 370, 220), kFrameGrey);
  p.fillRect(Box(0, 0, 380, 3), kFrameGrey);
  const GraphScale scale = GraphScaleOf(scale_);
  p.setPen(Qt::black);
  platform::DrawPanelLine(p, Box(3, 195, 100, 215), RecordTime(window_, 0, false), kTimeFont,
                          platform::LineAlign::kLeft);
  platform::DrawPanelLine(p, Box(135, 195, 235, 215), RecordTime(window_, scale.middleRecord, true),
                          kTimeFont, platform::LineAlign::kCentre);
  platform::DrawPanelLine(p, Box(300, 195, 367, 215),
                          RecordTime(window_, scale.windowBytes / kSampleRecordSize - 1, false),
                          kTimeFont, platform::LineAlign::kRight);
  p.setPen(kPositionGreen);
  // An offset of 3 with more hours available gives "[-3 ", the hours text and "]". Offset 0 with
  // no hours available also reads "[END]".
  const QString position =
      view.scrollOffset == view.hoursAvailable
          ? QStringLiteral("[END]")
          : QString::asprintf("[-%u ", view.scrollOffset) + view.hoursText + "]";
  platform::DrawPanelLine(p, Box(55, 195, 120, 215), position, kTimeFont,
                          platform::LineAlign::kRight);
  p.restore();
}

QImage GraphPlot::Render(const GraphPlotView& view) const {
  // A new QImage holds undefined pixels; the black fill at the start of Paint covers the whole
  // image.
  QImage image(kGraphPlotSize, QImage::Format_RGB32);
  QPainter p(&image);
  Paint(p, view);
  return image;
}

}  // namespace kelvor::logging
