/*
 * Turns the dryer's auto-start times into a chart in three steps: AutoStartTimesFrom() copies the
 * values out of the shared image, TimelineChart() and ElapsedMarker() work out shapes from that
 * copy, and DrawTimeline() paints them in list order. The middle step touches neither the dryer
 * nor a painter. Bars and marker share one scale, so they line up only when built from the same
 * times. Later shapes cover earlier ones, so the marker's list has to be painted after the
 * chart's.
 */
#include "panel/auto_start/auto_start_timeline.h"

#include <algorithm>

#include "panel/model/link/shared_bytes.h"
#include "panel/model/link/status_view.h"

namespace kelvor::main_screen {
namespace {

namespace status = link::status;

constexpr unsigned kTextOn = 14;
constexpr unsigned kTextOff = 15;
constexpr unsigned kTextUnload = 445;
constexpr unsigned kTextFanHeater = 512;

constexpr int kChartLeft = 70;
constexpr int kChartWidth = 500;
constexpr int kChartRight = kChartLeft + kChartWidth;
constexpr int kAxisY = 310;
// Number of rows for each count index. There is no five: index 3 means four fan/heaters and index
// 4 means six.
constexpr int kRows[] = {1, 2, 3, 4, 6};

const QColor kGrey(96, 96, 96);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kOrange(255, 165, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

// The index comes from the dryer, so it is clamped before it is used to subscript kRows.
int CountIndex(const AutoStartTimes& t) {
  return std::clamp(t.countIndex, 0, 4);
}

// The length of `count` on the chart: count / total x 500, in floating point, truncated.
int Length(int count, int total) {
  // The cast comes before the division; whole-number division would give 0 for any count below the
  // total. For example 100 of 360 gives 138.9, cut to 138. The total must not be 0, which the
  // callers check first.
  return static_cast<int>(static_cast<double>(count) / total * kChartWidth);
}

TimelineShape Bar(int left, int right, int top, int bottom, QColor fill) {
  return {TimelineShape::Kind::kBar, Box(left, top, right, bottom), {}, fill, {}, Align::kLeft};
}
TimelineShape Line(int x1, int y1, int x2, int y2, QColor colour) {
  return {TimelineShape::Kind::kLine, {}, QLine(x1, y1, x2, y2), colour, {}, Align::kLeft};
}
TimelineShape Text(QRect box, std::u16string text, QColor colour, Align align) {
  return {TimelineShape::Kind::kText, box, {}, colour, std::move(text), align};
}

std::u16string Number(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

void AddFanHeaterRow(std::vector<TimelineShape>& out, const AutoStartTimes& t, int n,
                     const TimelineTexts& text) {
  // Rows are 25 pixels high and 30 apart, growing upwards: #1 covers y 245 to 270 and #6 covers 95
  // to 120.
  const int top = 245 - 30 * (n - 1);
  const int bottom = 270 - 30 * (n - 1);
  const int total = t.total;
  if (total > 0) {
    const int start = std::clamp(t.start[n - 1], 0, total);
    const int end = std::clamp(t.end[n - 1], 0, total);
    // A fan/heater whose end is not beyond its start runs to the end of the auto-start.
    const int running = end > start ? end - start : total - start;
    const int s0 = Length(start, total);
    const int s1 = Length(running, total);
    // Cannot be negative, as the running part is at most total - start. Total 400, start 100 and
    // end 300 give 125, 250 and 125 pixels. Each part is truncated by itself, so a row may end up
    // to two pixels short of 570: total 3, start 1 and end 2 give three times 166.
    const int s2 = Length(total - start - running, total);
    out.push_back(Bar(kChartLeft, kChartLeft + s0, top, bottom, kBlue));
    out.push_back(Bar(kChartLeft + s0, kChartLeft + s0 + s1, top, bottom, kRed));
    out.push_back(Bar(kChartLeft + s0 + s1, kChartLeft + s0 + s1 + s2, top, bottom, kBlue));
  }
  out.push_back(Text(Box(0, top, 65, bottom), text(kTextFanHeater) + u" #" + Number(n), kWhite,
                     Align::kRight));
  out.push_back(Text(Box(575, top, 640, bottom), text(t.heaterOn[n - 1] ? kTextOn : kTextOff),
                     kYellow, Align::kLeft));
}

}  // namespace

AutoStartTimes AutoStartTimesFrom(const link::SharedBytes& image) {
  const link::StatusView dryer(image);
  AutoStartTimes t;
  t.total = dryer.AutoStartTotalTime();
  t.remaining = dryer.AutoStartRemainingTime();
  // The dryer view numbers fan/heaters from 1, the arrays from 0. All six are read; the count
  // index decides later how many are shown.
  for (int n = 1; n <= 6; ++n) {
    t.start[n - 1] = dryer.AutoStartStartOffset(n);
    t.end[n - 1] = dryer.AutoStartEndOffset(n);
    t.heaterOn[n - 1] = (dryer.FanHeaterState(n) & status::kHeaterOn) != 0;
  }
  t.unloadingStart = dryer.AutoStartUnloadingStart();
  t.countIndex = dryer.FanHeaterCountIndex();
  t.unloadingRunning = dryer.UnloadingRunning();
  return t;
}

std::u16string TimelineTime(int count) {
  const int seconds = count % 60;
  return Number(count / 60) + u":" + (seconds < 10 ? u"0" : u"") + Number(seconds);
}

std::vector<TimelineShape> TimelineChart(const AutoStartTimes& t, const TimelineTexts& text) {
  std::vector<TimelineShape> out;
  for (int n = kRows[CountIndex(t)]; n >= 1; --n) AddFanHeaterRow(out, t, n, text);

  if (t.total > 0) {
    // Unloading has no end time, so its bar runs from here to the right edge. A start beyond the
    // total leaves the whole row grey.
    const int unloading = Length(std::clamp(t.unloadingStart, 0, t.total), t.total);
    out.push_back(Bar(kChartLeft, kChartLeft + unloading, 275, 300, kGrey));
    out.push_back(Bar(kChartLeft + unloading, kChartRight, 275, 300, kOrange));
  }
  out.push_back(Text(Box(0, 275, 55, 300), text(kTextUnload), kWhite, Align::kRight));
  out.push_back(Text(Box(575, 275, 640, 300), text(t.unloadingRunning ? kTextOn : kTextOff),
                     kYellow, Align::kLeft));

  out.push_back(Line(kChartLeft, kAxisY, kChartRight, kAxisY, kWhite));
  out.push_back(Line(kChartLeft, 306, kChartLeft, 314, kWhite));
  out.push_back(Line(kChartRight, 306, kChartRight, 314, kWhite));
  for (int x : {195, 320, 445}) out.push_back(Line(x, 307, x, 313, kWhite));
  out.push_back(Text(Box(0, 300, 65, 320), u"0:00", kWhite, Align::kRight));
  out.push_back(Text(Box(575, 300, 640, 320), TimelineTime(t.total), kWhite, Align::kLeft));
  // The quarter times are whole-number divisions: a total of 50 is labelled 0:12, 0:25 and 0:37.
  out.push_back(Text(Box(180, 315, 220, 335), TimelineTime(t.total / 4), kWhite, Align::kCentre));
  out.push_back(Text(Box(300, 315, 340, 335), TimelineTime(t.total / 2), kWhite, Align::kCentre));
  out.push_back(
      Text(Box(425, 315, 465, 335), TimelineTime(3 * t.total / 4), kWhite, Align::kCentre));
  return out;
}

// The dryer reports the time remaining, so elapsed is the total less that. Total 400 with 100
// remaining gives 300 elapsed, x 445 and the label 5:00. A remaining time above the total counts
// as nothing elapsed.
std::vector<TimelineShape> ElapsedMarker(const AutoStartTimes& t) {
  if (t.total <= 0) return {};
  const int elapsed = t.total - std::clamp(t.remaining, 0, t.total);
  const int x = kChartLeft + Length(elapsed, t.total);
  // Up to index 3 the row count is index + 1: four rows have their top at 155 and the marker at
  // 125. Index 4 stands for six rows, with the top at 95, so the formula does not fit and y is
  // fixed at 65.
  const int index = CountIndex(t);
  // Always 30 pixels above the top row.
  const int y = index < 4 ? 245 - 30 * (index + 1) : 65;
  return {
      Line(x, y, x, kAxisY, kYellow),
      Line(x, y, 50, y, kYellow),
      Line(x, kAxisY, x - 4, 303, kYellow),
      Line(x, kAxisY, x + 4, 303, kYellow),
      Text(Box(0, y - 10, 60, y + 10), TimelineTime(elapsed), kYellow, Align::kRight),
  };
}

void DrawTimeline(QPainter& p, const std::vector<TimelineShape>& shapes) {
  const TextStyle base{platform::FontFace::kDeviceDefault, 13, 400, Qt::white, Align::kLeft};
  for (const TimelineShape& s : shapes) {
    switch (s.kind) {
      case TimelineShape::Kind::kBar:
        // A part of length 0 is still in the list; its outline would leave a stray grey line.
        if (s.box.width() <= 0) break;
        // The outline lies on the box's edges, the fill inside it.
        p.setPen(QPen(kGrey, 1));
        p.setBrush(s.colour);
        p.drawRect(s.box.adjusted(0, 0, -1, -1));
        break;
      case TimelineShape::Kind::kLine:
        p.setPen(QPen(s.colour, 1));
        p.drawLine(s.line);
        break;
      case TimelineShape::Kind::kText: {
        TextStyle style = base;
        style.colour = s.colour;
        style.align = s.align;
        DrawTextInBox(p, s.box, s.text, style);
        break;
      }
    }
  }
  // Keeps the last bar's fill out of whatever the caller draws next with this painter. The pen is
  // left changed.
  p.setBrush(Qt::NoBrush);
}

}  // namespace kelvor::main_screen
