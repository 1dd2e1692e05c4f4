#pragma once
// The auto-start timeline of the auto-start status dialog: one row per fan/heater with its
// waiting (blue), running (red) and remaining (blue) parts, the unloading row, the time axis,
// and the marker at the time already elapsed. The chart spans x 70 (time 0) to 570 (the total
// auto-start time). The drawing is worked out as a list of shapes first, so that where
// everything lands can be checked without pixels; DrawTimeline() then paints the list.

#include <QColor>
#include <QLine>
#include <QPainter>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "panel/main_screen/screen_drawing.h"

namespace kelvor::link {
class SharedBytes;
}

namespace kelvor::main_screen {

// The inputs of the chart, in the dryer's time unit; index 0 is fan/heater #1.
struct AutoStartTimes {
  int total = 0;
  int remaining = 0;
  std::array<int, 6> start{};
  std::array<int, 6> end{};
  int unloadingStart = 0;
  int countIndex = 0;  // 0..4: one, two, three, four, six fan/heaters
  std::array<bool, 6> heaterOn{};
  bool unloadingRunning = false;
};

AutoStartTimes AutoStartTimesFrom(const link::SharedBytes& image);

struct TimelineShape {
  enum class Kind { kBar, kLine, kText };
  Kind kind;
  QRect box;      // bar and text: the box (left, top)-(right, bottom) made with Box()
  QLine line;     // line: both end points drawn
  QColor colour;  // bar: fill (outlined in grey); line: pen; text: text
  std::u16string text;
  Align align = Align::kLeft;
};

using TimelineTexts = std::function<std::u16string(unsigned)>;

// The chart in drawing order: the fan/heater rows from the highest number present down to #1,
// the unloading row, the axis. A total of 0 has no scale: the rows keep their labels and states
// but no bars, and the axis reads 0:00 throughout. Offsets beyond the total are taken as the
// total, so nothing is drawn outside x 70..570.
std::vector<TimelineShape> TimelineChart(const AutoStartTimes& times, const TimelineTexts& text);

// The elapsed-time marker drawn over the chart: a line up from the axis with an arrow head, a
// line left to the elapsed time, and the time. None when the total is 0.
std::vector<TimelineShape> ElapsedMarker(const AutoStartTimes& times);

// "%d:%02d" of a count: count / 60 and count mod 60.
std::u16string TimelineTime(int count);

void DrawTimeline(QPainter& p, const std::vector<TimelineShape>& shapes);

}  // namespace kelvor::main_screen
