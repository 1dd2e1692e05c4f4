// The auto-start timeline: where its rows, axis and marker land for the chart's numbers, the
// rows a fan/heater count draws, a fan/heater that runs to the end, and totals and offsets that
// give no scale or lie beyond it.
#include "panel/auto_start/auto_start_timeline.h"

#include <gtest/gtest.h>

#include <QImage>

#include "panel/model/link/shared_bytes.h"
#include "panel/model/link/status_offsets.h"
#include "support/panel_fixture.h"

namespace kelvor::main_screen {
namespace {

using Kind = TimelineShape::Kind;

// Checks the timeline mostly as data: TimelineChart and ElapsedMarker turn AutoStartTimes into
// shapes, and the helpers pick these out by kind, row or exact box. A time lands at x = 70 + time
// / total x 500, so the chart spans 70 to 570. Fan/heater #1 has its row at y 245, higher numbers
// stack upwards in steps of 30, and unloading lies below at 275. Fixed words replace the language
// file, with "?" for a number not expected. The last tests read the times from a status image and
// paint the shapes.
std::u16string Texts(unsigned n) {
  switch (n) {
    case 14:
      return u"ON";
    case 15:
      return u"OFF";
    case 445:
      return u"UNLOAD";
    case 512:
      return u"FH";
    default:
      return u"?";
  }
}

std::vector<TimelineShape> Chart(const AutoStartTimes& t) {
  return TimelineChart(t, Texts);
}

// Keeps the shapes in their drawing order, which the tests rely on when they index lines or take
// the first bar.
std::vector<TimelineShape> Of(const std::vector<TimelineShape>& shapes, Kind kind) {
  std::vector<TimelineShape> out;
  for (const auto& s : shapes) {
    if (s.kind == kind) out.push_back(s);
  }
  return out;
}

// Finds a text by its exact box. The pointer leads into the caller's vector and is valid only as
// long as that vector; no match gives null.
const TimelineShape* TextAt(const std::vector<TimelineShape>& shapes, QRect box) {
  for (const auto& s : shapes) {
    if (s.kind == Kind::kText && s.box == box) return &s;
  }
  return nullptr;
}

std::u16string TextIn(const std::vector<TimelineShape>& shapes, QRect box) {
  const TimelineShape* s = TextAt(shapes, box);
  // A missing text gets its own word, so it cannot be mistaken for an empty one.
  return s ? s->text : u"(none)";
}

// The bars of the row whose top is `top`, left to right: {left, right, colour}.
std::vector<std::tuple<int, int, QColor>> RowBars(const std::vector<TimelineShape>& shapes,
                                                  int top) {
  std::vector<std::tuple<int, int, QColor>> bars;
  for (const auto& s : Of(shapes, Kind::kBar)) {
    // Uses left + width because QRect::right() is one less. Neighbouring bars then share their
    // edge value, and an empty bar shows as {570, 570}.
    if (s.box.top() == top) bars.emplace_back(s.box.left(), s.box.left() + s.box.width(), s.colour);
  }
  return bars;
}

const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kGrey(96, 96, 96), kOrange(255, 165, 0);
const QColor kYellow(255, 255, 0);

TEST(AutoStartTimeline, MarkerAndAxisOfTheSixHundredCountChart) {
  AutoStartTimes t;
  t.total = 600;
  t.remaining = 150;
  const auto chart = Chart(t);
  EXPECT_EQ(TextIn(chart, Box(0, 300, 65, 320)), u"0:00");
  EXPECT_EQ(TextIn(chart, Box(180, 315, 220, 335)), u"2:30");
  EXPECT_EQ(TextIn(chart, Box(300, 315, 340, 335)), u"5:00");
  EXPECT_EQ(TextIn(chart, Box(425, 315, 465, 335)), u"7:30");
  EXPECT_EQ(TextIn(chart, Box(575, 300, 640, 320)), u"10:00");

  const auto marker = ElapsedMarker(t);
  const auto lines = Of(marker, Kind::kLine);
  // Stops the test before the indexed reads below if a line is missing.
  ASSERT_EQ(lines.size(), 4u);
  // Count index 0: one row, the marker 30 pixels above it.
  EXPECT_EQ(lines[0].line, QLine(445, 215, 445, 310));
  // Runs left from the top of the marker to the label with the elapsed time.
  EXPECT_EQ(lines[1].line, QLine(445, 215, 50, 215));
  // The two strokes of the arrow head, each going 7 up and 4 sideways from the tip at (445, 310).
  EXPECT_EQ(lines[2].line, QLine(445, 310, 441, 303));
  EXPECT_EQ(lines[3].line, QLine(445, 310, 449, 303));
  // The label shows the time elapsed, not remaining: 600 - 150 = 450 seconds.
  EXPECT_EQ(TextIn(marker, Box(0, 205, 60, 225)), u"7:30");
  for (const auto& s : marker) EXPECT_EQ(s.colour, kYellow);
}

TEST(AutoStartTimeline, RowsPerFanHeaterCount) {
  const struct {
    // Index 0 to 3 draws one row more than the index, while 4 jumps to six rows and a larger index
    // stays at six. The marker's top is 245 - 30 x rows, so 215 for one row and 65 for six.
    int countIndex;
    int rows;
    int markerY;
  } cases[] = {{0, 1, 215}, {1, 2, 185}, {2, 3, 155}, {3, 4, 125}, {4, 6, 65}, {9, 6, 65}};
  for (const auto& c : cases) {
    AutoStartTimes t;
    t.total = 600;
    t.countIndex = c.countIndex;
    const auto chart = Chart(t);
    for (int n = 1; n <= 6; ++n) {
      const int top = 245 - 30 * (n - 1);
      const bool drawn = n <= c.rows;
      // A drawn row has three bars even when some are empty: here start and end are left at their
      // defaults.
      EXPECT_EQ(RowBars(chart, top).size(), drawn ? 3u : 0u) << c.countIndex << " #" << n;
      EXPECT_EQ(TextIn(chart, Box(0, top, 65, top + 25)),
                drawn ? u"FH #" + std::u16string(1, char16_t(u'0' + n)) : u"(none)")
          << c.countIndex << " #" << n;
    }
    EXPECT_EQ(Of(ElapsedMarker(t), Kind::kLine)[0].line.y1(), c.markerY) << c.countIndex;
  }
  AutoStartTimes six;
  six.total = 600;
  six.countIndex = 4;
  const auto bars = Of(Chart(six), Kind::kBar);
  // Its waiting bar is empty, from 70 to 70, because the fan/heater starts at once.
  EXPECT_EQ(bars.front().box, Box(70, 95, 70, 120)) << "#6 first, at the top";
}

TEST(AutoStartTimeline, RowPartsFollowStartAndEnd) {
  const struct {
    const char* what;
    int total, start, end;
    // Start and end are held to the total, so a start of 900 in 600 lands at 570. Each length is
    // truncated on its own: with 1 and 4 of 7 the parts are 71, 214 and 214 pixels, and the row
    // ends at 569 instead of 570.
    std::vector<std::tuple<int, int, QColor>> bars;
  } cases[] = {
      {"waits, runs, rests",
       600,
       120,
       360,
       {{70, 170, kBlue}, {170, 370, kRed}, {370, 570, kBlue}}},
      {"end not beyond start: runs to the end",
       600,
       300,
       300,
       {{70, 320, kBlue}, {320, 570, kRed}, {570, 570, kBlue}}},
      {"end before start", 600, 300, 60, {{70, 320, kBlue}, {320, 570, kRed}, {570, 570, kBlue}}},
      {"each length truncated", 7, 1, 4, {{70, 141, kBlue}, {141, 355, kRed}, {355, 569, kBlue}}},
      {"start beyond the total",
       600,
       900,
       1000,
       {{70, 570, kBlue}, {570, 570, kRed}, {570, 570, kBlue}}},
      {"end beyond the total",
       600,
       300,
       5000,
       {{70, 320, kBlue}, {320, 570, kRed}, {570, 570, kBlue}}},
  };
  for (const auto& c : cases) {
    AutoStartTimes t;
    t.total = c.total;
    t.start[0] = c.start;
    t.end[0] = c.end;
    EXPECT_EQ(RowBars(Chart(t), 245), c.bars) << c.what;
  }
}

TEST(AutoStartTimeline, UnloadingRowAndStateTexts) {
  AutoStartTimes t;
  t.total = 600;
  t.countIndex = 1;
  // 480 of 600 is 400 pixels, so grey turns to orange at 470.
  t.unloadingStart = 480;
  // The arrays count from 0, so this is fan/heater #2.
  t.heaterOn[1] = true;
  t.unloadingRunning = true;
  auto chart = Chart(t);
  EXPECT_EQ(RowBars(chart, 275),
            (std::vector<std::tuple<int, int, QColor>>{{70, 470, kGrey}, {470, 570, kOrange}}));
  EXPECT_EQ(TextIn(chart, Box(0, 275, 55, 300)), u"UNLOAD");
  EXPECT_EQ(TextIn(chart, Box(575, 275, 640, 300)), u"ON");
  EXPECT_EQ(TextIn(chart, Box(575, 245, 640, 270)), u"OFF") << "#1";
  EXPECT_EQ(TextIn(chart, Box(575, 215, 640, 240)), u"ON") << "#2";
  // A start beyond the total is held at the right end, which leaves the orange bar empty.
  t.unloadingStart = 60000;
  EXPECT_EQ(RowBars(Chart(t), 275),
            (std::vector<std::tuple<int, int, QColor>>{{70, 570, kGrey}, {570, 570, kOrange}}));
}

TEST(AutoStartTimeline, NoTotalDrawsTheEmptyChartWithItsAxis) {
  AutoStartTimes t;
  // No scale can be worked out from a total of zero, so the offsets set below must produce neither
  // bars nor a marker.
  t.total = 0;
  t.remaining = 40;
  t.start.fill(30);
  t.end.fill(90);
  t.unloadingStart = 20;
  t.countIndex = 4;
  const auto chart = Chart(t);
  EXPECT_TRUE(Of(chart, Kind::kBar).empty());
  // One axis, two end ticks and three quarter ticks.
  EXPECT_EQ(Of(chart, Kind::kLine).size(), 6u) << "axis, end ticks and quarter ticks";
  for (QRect box : {Box(0, 300, 65, 320), Box(180, 315, 220, 335), Box(300, 315, 340, 335),
                    Box(425, 315, 465, 335), Box(575, 300, 640, 320)}) {
    EXPECT_EQ(TextIn(chart, box), u"0:00");
  }
  // The row labels do not depend on the total.
  EXPECT_EQ(TextIn(chart, Box(0, 95, 65, 120)), u"FH #6");
  EXPECT_TRUE(ElapsedMarker(t).empty());
}

TEST(AutoStartTimeline, RemainingBeyondTheTotalPutsTheMarkerAtTheStart) {
  AutoStartTimes t;
  t.total = 100;
  // The largest value a 16-bit field can hold. Elapsed would be 100 - 65535, below zero, and is
  // held at 0, which is x 70.
  t.remaining = 65535;
  const auto marker = ElapsedMarker(t);
  EXPECT_EQ(Of(marker, Kind::kLine)[0].line.x1(), 70);
  EXPECT_EQ(TextIn(marker, Box(0, 205, 60, 225)), u"0:00");
}

TEST(AutoStartTimeline, ReadsTheStatusImage) {
  namespace status = link::status;
  link::SharedBytes image;
  image.SetU16LowFirst(status::kAutoStartTotalTime, 600);
  image.SetU16LowFirst(status::kAutoStartRemainingTime, 150);
  // The two-byte offsets are stored in reverse, #n at 2 x (6 - n): #1 at +10 and #6 at +0.
  image.SetU16LowFirst(status::kAutoStartStartOffsets + 10, 60);  // #1 at the highest offset
  image.SetU16LowFirst(status::kAutoStartEndOffsets + 10, 120);
  image.SetU16LowFirst(status::kAutoStartStartOffsets, 300);  // #6
  image.SetU16LowFirst(status::kAutoStartUnloadingStart, 540);
  image.Set(status::kFanHeaterCountIndex, 4);
  // The state bytes run in reverse too, one byte each, so #1 is at +5.
  image.Set(status::kFanHeaterStates + 5, 0x02);  // #1 heater on
  image.Set(status::kMotionByteB, 0x01);
  const AutoStartTimes t = AutoStartTimesFrom(image);
  EXPECT_EQ(t.total, 600);
  EXPECT_EQ(t.remaining, 150);
  EXPECT_EQ(t.start[0], 60);
  EXPECT_EQ(t.end[0], 120);
  EXPECT_EQ(t.start[5], 300);
  EXPECT_EQ(t.unloadingStart, 540);
  EXPECT_EQ(t.countIndex, 4);
  EXPECT_TRUE(t.heaterOn[0]);
  // A read in forward order would find the heater bit here instead of at #1.
  EXPECT_FALSE(t.heaterOn[5]);
  EXPECT_TRUE(t.unloadingRunning);
}

TEST(AutoStartTimeline, DrawnPixelsStayInsideTheChart) {
  // Painting text needs a running application object for its fonts.
  kelvor::testing::TestApp();
  const QColor background(40, 40, 40);
  AutoStartTimes t;
  t.total = 600;
  t.remaining = 150;
  t.start[0] = 120;
  t.end[0] = 360;
  t.start[1] = 9000;  // beyond the total
  t.end[1] = 9500;
  t.unloadingStart = 70000;
  t.countIndex = 1;
  QImage image(640, 400, QImage::Format_RGB32);
  image.fill(background);
  {
    // The painter lives in its own block, so it has finished with the image before the pixels are
    // read.
    QPainter p(&image);
    DrawTimeline(p, Chart(t));
    // Painted after the chart, so that the marker lies on top of the bars.
    DrawTimeline(p, ElapsedMarker(t));
  }
  // Row #1 changes colour at x 170 and 370, so these three points fall in waiting, running and
  // resting.
  EXPECT_EQ(image.pixelColor(100, 257), kBlue);
  EXPECT_EQ(image.pixelColor(300, 257), kRed);
  EXPECT_EQ(image.pixelColor(500, 257), kBlue);
  EXPECT_EQ(image.pixelColor(170, 245), kGrey) << "outline";
  EXPECT_EQ(image.pixelColor(445, 257), kYellow) << "the marker over the row";
  // Between the marker's top at 185 and row #2 at 215, where only the marker is drawn.
  EXPECT_EQ(image.pixelColor(445, 190), kYellow);
  EXPECT_EQ(image.pixelColor(300, 185), kYellow) << "the line to the elapsed time";
  // Bars and marker only in x 70..570 between the marker line and the axis.
  for (int y = 186; y < 305; ++y) {
    // These columns lie between the bars and the text boxes, which end at 65 and begin again at
    // 575. Unless held to the total, the start of 9000 would reach x 7570 and paint across them.
    for (int x : {66, 67, 68, 572, 573, 574}) {
      EXPECT_EQ(image.pixelColor(x, y), background) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace kelvor::main_screen
