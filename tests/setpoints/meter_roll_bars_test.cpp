// The meter roll speed bars as drawn: heights, colours, the grey of the flag, what each view
// leaves out, and a bar byte beyond 100 % kept inside its frame.
#include "panel/setpoints/meter_roll_bars.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "support/panel_fixture.h"

namespace kelvor::main_screen {
namespace {

// Every expected pixel is compared exactly, so the colours sampled below must match what
// DrawMeterRollView paints to the last unit.
const QColor kBackground(240, 240, 240);
const QColor kRed(255, 0, 0);
const QColor kDarkBlue(0, 0, 100);
const QColor kGrey(100, 100, 100);

// Draws one view on a blank image. The fill and in.background share one colour, so a background
// part drawn by the view looks the same as untouched pixels. The input is taken by value, which
// leaves the caller's copy unchanged.
QImage Draw(MeterRollView view, MeterRollBarsInput in) {
  kelvor::testing::TestApp();
  QImage image(420, 410, QImage::Format_RGB32);
  image.fill(kBackground);
  in.background = kBackground;
  QPainter p(&image);
  DrawMeterRollView(p, view, in, [](unsigned) { return std::u16string(u"T"); });
  return image;
}

// Sample columns, one inside each bar, 125 pixels apart.
constexpr int kLowX = 60, kMediumX = 185, kHighX = 310;

TEST(MeterRollBars, HeightsAndColoursOfTheThreeBarView) {
  MeterRollBarsInput in;
  in.selected = kLowSpeed;
  in.low = 0;
  in.medium = 45;
  in.high = 100;
  QImage img = Draw(MeterRollView::kThreeBars, in);
  EXPECT_EQ(img.pixelColor(kLowX, 345), kBackground) << "0 % draws only the background part";
  EXPECT_EQ(img.pixelColor(kMediumX, 349), kDarkBlue);
  // Bars stand on y 350 and grow 3 pixels per percent: 45 % ends at 350 - 135 = 215, so y 217 is
  // inside the bar and y 212 is above it.
  EXPECT_EQ(img.pixelColor(kMediumX, 350 - 3 * 45 + 2), kDarkBlue);
  EXPECT_EQ(img.pixelColor(kMediumX, 350 - 3 * 45 - 3), kBackground);
  EXPECT_EQ(img.pixelColor(kHighX, 51), kDarkBlue) << "100 % reaches y 50";

  in.low = 30;
  in.flag = true;
  img = Draw(MeterRollView::kThreeBars, in);
  EXPECT_EQ(img.pixelColor(kLowX, 300), kGrey) << "greyed although selected";
  EXPECT_EQ(img.pixelColor(kHighX, 300), kGrey);
  in.flag = false;
  img = Draw(MeterRollView::kThreeBars, in);
  EXPECT_EQ(img.pixelColor(kLowX, 300), kRed);
}

TEST(MeterRollBars, ViewsDrawOnlyTheirSlots) {
  MeterRollBarsInput in;
  in.selected = kHighSpeed;
  // At 50 % a bar covers y 200 to 350, so background at y 300 means that its slot was left out.
  in.low = in.medium = in.high = 50;
  const QImage highOnly = Draw(MeterRollView::kHighBar, in);
  EXPECT_EQ(highOnly.pixelColor(kHighX, 300), kRed);
  EXPECT_EQ(highOnly.pixelColor(kMediumX, 300), kBackground);
  EXPECT_EQ(highOnly.pixelColor(kLowX, 300), kBackground);
  // No scale: nothing between the frame and the slot's edge.
  for (int y = 40; y < 350; ++y) ASSERT_EQ(highOnly.pixelColor(360, y), kBackground) << y;

  const QImage medium = Draw(MeterRollView::kMediumBar, in);
  EXPECT_EQ(medium.pixelColor(kMediumX, 300), kDarkBlue);
  EXPECT_EQ(medium.pixelColor(kHighX, 300), kBackground);

  // The two inputs differ in speeds and selection, so equal images show that this view ignores
  // both.
  const QImage none = Draw(MeterRollView::kNone, in);
  EXPECT_EQ(none, Draw(MeterRollView::kNone, {})) << "nothing drawn";
}

TEST(MeterRollBars, ABarNeverLeavesItsFrameAndTheSelectionIsOneOfThree) {
  MeterRollBarsInput in;
  in.selected = 63;  // six bits of the selected speed byte
  // Without the cap, 255 would put the top at 350 - 765 = -415 and paint red through the rows
  // checked below.
  in.high = 255;
  const QImage img = Draw(MeterRollView::kHighBar, in);
  EXPECT_EQ(img.pixelColor(kHighX, 51), kRed) << "drawn as 100 %, the high speed selected";
  for (int y = 31; y < 47; ++y) {
    ASSERT_NE(img.pixelColor(kHighX, y), kRed) << "above the frame at y " << y;
  }
  for (int x = 282; x < 290; ++x) {
    ASSERT_NE(img.pixelColor(x, 200), kRed) << "left of the frame at x " << x;
  }
}

}  // namespace
}  // namespace kelvor::main_screen
