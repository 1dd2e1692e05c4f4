// The batch drying timer panel: where each timer's minutes, seconds and setpoint stand in the
// single and the dual layout, how the numbers read, the averaging words, and what reaches the
// pixels.
#include "panel/main_screen/batch_timer_panel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "panel/model/link/status_offsets.h"
#include "support/panel_fixture.h"

namespace kelvor::main_screen {
namespace {

namespace status = link::status;

// Takes the place of the language texts: number 449 reads "<449>", so an expected string shows
// which text number was asked for and where it went.
std::u16string TextNumber(unsigned n) {
  return Format(u"<%d>", {Num(n)});
}

const QColor kHeat(200, 200, 0), kCool(0, 0, 250), kUnload(0, 250, 0);

// What a test demands of one drawn text; ExpectTexts compares it field by field with the
// BatchTimerText at the same index.
struct Expected {
  QRect box;
  std::u16string text;
  int height, weight;
  QColor colour;
  Align align;
};

void ExpectTexts(const std::vector<BatchTimerText>& got, const std::vector<Expected>& want) {
  // Sizes are asserted first, as the loop indexes both lists; on a mismatch only this helper
  // returns and the calling test goes on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].box, want[i].box);
    EXPECT_EQ(got[i].text, want[i].text);
    EXPECT_EQ(got[i].height, want[i].height);
    EXPECT_EQ(got[i].weight, want[i].weight);
    EXPECT_EQ(got[i].colour, want[i].colour);
    EXPECT_EQ(got[i].align, want[i].align);
  }
}

// A timer takes two bytes in the image, the minutes at `offset` and the seconds right after them.
void SetTimer(link::SharedBytes& image, size_t offset, int minutes, int seconds) {
  image.Set(offset, static_cast<uint8_t>(minutes));
  image.Set(offset + 1, static_cast<uint8_t>(seconds));
}

// Heat 5:05 of 60:00, low heat 12:34 of 45:30, cool 20:00 of 20:00, unload 123:59 of 10:00.
void SetTimers(link::SharedBytes& image) {
  SetTimer(image, status::kHeatTimerValue, 5, 5);
  SetTimer(image, status::kHeatTimerSetpoint, 60, 0);
  SetTimer(image, status::kLowHeatTimerValue, 12, 34);
  SetTimer(image, status::kLowHeatTimerSetpoint, 45, 30);
  SetTimer(image, status::kCoolTimerValue, 20, 0);
  SetTimer(image, status::kCoolTimerSetpoint, 20, 0);
  SetTimer(image, status::kUnloadTimerValue, 123, 59);
  SetTimer(image, status::kUnloadTimerSetpoint, 10, 0);
}

// The cool and unload columns, which are the same in every layout. Each timer gives its minutes,
// seconds and setpoint in that order. Minutes are right-aligned up to the x where the left-aligned
// seconds begin, 220 for cool and 350 for unload, so the two numbers meet there.
const std::vector<Expected> kCoolAndUnload = {
    {Box(120, 15, 220, 90), u"20", 66, 900, kCool, Align::kRight},
    {Box(220, 55, 280, 135), u"00", 32, 900, kCool, Align::kLeft},
    {Box(126, 0, 259, 20), u"20 <449> 00 <448>", 18, 300, kCool, Align::kCentre},
    {Box(220, 15, 350, 90), u"123", 66, 900, kUnload, Align::kRight},
    {Box(350, 55, 410, 135), u"59", 32, 900, kUnload, Align::kLeft},
    {Box(259, 0, 400, 20), u"10 <449> 00 <448>", 18, 300, kUnload, Align::kCentre},
};

// Puts the heat column ahead of the two fixed ones, the order in which BatchTimerTexts returns
// them. `first` is a copy, so a shared list such as kAveragingHeatColumn stays unchanged.
std::vector<Expected> With(std::vector<Expected> first) {
  first.insert(first.end(), kCoolAndUnload.begin(), kCoolAndUnload.end());
  return first;
}

// The heat time 5:05 shows the difference: the minutes read "5", the seconds "05". In the
// setpoint, 0 seconds likewise read "00".
TEST(BatchTimerPanel, SingleLayoutMinutesPlainSecondsTwoDigits) {
  link::SharedBytes image;
  SetTimers(image);
  ExpectTexts(BatchTimerTexts(image, TextNumber),
              With({
                  {Box(0, 15, 90, 90), u"5", 66, 900, kHeat, Align::kRight},
                  {Box(90, 55, 150, 135), u"05", 32, 900, kHeat, Align::kLeft},
                  {Box(0, 0, 126, 20), u"60 <449> 00 <448>", 18, 300, kHeat, Align::kCentre},
              }));
}

TEST(BatchTimerPanel, DualLayoutSplitsTheHeatColumn) {
  link::SharedBytes image;
  SetTimers(image);
  // Bit 1 of the dual-mode byte adds the low heat timer, so the heat column has six texts and not
  // three. Each low heat box is the high heat box moved down by 87: the minutes go from 20..60 to
  // 107..147.
  image.Set(status::kDualMode, 0x02);
  ExpectTexts(BatchTimerTexts(image, TextNumber),
              With({
                  {Box(0, 20, 70, 60), u"5", 32, 900, kHeat, Align::kRight},
                  {Box(75, 30, 150, 60), u"05", 20, 900, kHeat, Align::kLeft},
                  {Box(0, 0, 126, 20), u"60 <449> 00 <448>", 18, 300, kHeat, Align::kCentre},
                  {Box(0, 107, 70, 147), u"12", 32, 900, kHeat, Align::kRight},
                  {Box(75, 117, 150, 147), u"34", 20, 900, kHeat, Align::kLeft},
                  {Box(0, 87, 126, 107), u"45 <449> 30 <448>", 18, 300, kHeat, Align::kCentre},
              }));
}

TEST(BatchTimerPanel, TheHeatColumnSplitsWhereTheWindowsHeatButtonsDo) {
  // Drying mode 3 splits the heat into high and low with or without the dual plenum bit; in
  // the other modes the bit decides.
  const struct {
    uint8_t dryingMode, dualMode;
    size_t texts;  // 12 in the split layout, 9 in the single one
  } cases[] = {
      {3, 0x00, 12}, {3, 0x02, 12}, {1, 0x02, 12}, {1, 0x00, 9}, {0, 0x02, 12}, {0, 0x00, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "mode " << int(c.dryingMode) << " dual " << int(c.dualMode));
    // A new image for each case, so no mode or bit is carried over from the case before.
    link::SharedBytes image;
    SetTimers(image);
    image.Set(status::kDryingMode, c.dryingMode);
    image.Set(status::kDualMode, c.dualMode);
    const auto texts = BatchTimerTexts(image, TextNumber);
    ASSERT_EQ(texts.size(), c.texts);
    // The first text is the heat minutes, whose box differs between the layouts: 12 texts go with
    // the smaller box at y 20, 9 with the larger at y 15.
    EXPECT_EQ(texts[0].box, c.texts == 12 ? Box(0, 20, 70, 60) : Box(0, 15, 90, 90))
        << "the heat minutes stand where the heat buttons leave them room";
  }
}

// Three words take the place of the minutes and seconds while the setpoint stays, so the column
// has four texts and the whole panel 10.
const std::vector<Expected> kAveragingHeatColumn = {
    {Box(0, 25, 130, 65), u"AVERAGING", 16, 400, kHeat, Align::kCentre},
    {Box(0, 40, 130, 95), u"INCOMING", 16, 400, kHeat, Align::kCentre},
    {Box(0, 55, 130, 70), u"MOISTURE", 16, 400, kHeat, Align::kCentre},
    {Box(0, 0, 126, 20), u"60 <449> 00 <448>", 18, 300, kHeat, Align::kCentre},
};

TEST(BatchTimerPanel, AveragingWordsStandInForTheHeatTime) {
  // The first row meets all the conditions: dual-mode bit 6 set, scheme 6 in the moisture control
  // byte, bit 7 of motion byte A clear and both heat timers idle. Each later row breaks just one
  // of them, which must be enough to bring the heat time back.
  const struct {
    const char* name;
    uint8_t dualMode, moistureControl, motionA, heatState, lowHeatState;
    bool averaging;
  } cases[] = {
      {"averaging", 0x40, 0x86, 0x60, 0, 0, true},
      {"bit 7 of motion byte A", 0x40, 0x86, 0xE0, 0, 0, false},
      {"heat timer running", 0x40, 0x86, 0x60, 0x01, 0, false},
      {"low heat timer running", 0x40, 0x86, 0x60, 0, 0x01, false},
      {"another scheme", 0x40, 0x85, 0x60, 0, 0, false},
      {"dual-mode bit 6 clear", 0x00, 0x86, 0x60, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    link::SharedBytes image;
    SetTimers(image);
    image.Set(status::kDualMode, c.dualMode);
    image.Set(status::kMoistureControl, c.moistureControl);
    image.Set(status::kMotionByteA, c.motionA);
    image.Set(status::kHeatTimerState, c.heatState);
    image.Set(status::kLowHeatTimerState, c.lowHeatState);
    // The condition is checked by itself and through the texts, so a failure tells whether the
    // decision or the layout went wrong.
    EXPECT_EQ(AveragingIncomingMoisture(image), c.averaging);
    const auto texts = BatchTimerTexts(image, TextNumber);
    if (c.averaging) {
      ExpectTexts(texts, With(kAveragingHeatColumn));
    } else {
      ASSERT_EQ(texts.size(), 9u);
      EXPECT_EQ(texts[0].text, u"5") << "the heat minutes are back";
    }
  }
  // The dual layout has no averaging words.
  link::SharedBytes image;
  SetTimers(image);
  // 0x42 sets the averaging bit 0x40 together with the dual bit 0x02; the split layout wins and
  // the heat minutes stay.
  image.Set(status::kDualMode, 0x42);
  image.Set(status::kMoistureControl, 0x06);
  const auto dual = BatchTimerTexts(image, TextNumber);
  ASSERT_EQ(dual.size(), 12u);
  EXPECT_EQ(dual[0].text, u"5");
}

// Pixels of the colour's own tint: smoothed glyph edges on black are the colour scaled down, so
// the channels the colour lacks stay dark.
int CountTinted(const QImage& image, const QRect& area, const QColor& colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // For the heat colour (200, 200, 0) only blue is lacking: an edge pixel (100, 100, 0)
      // counts, while a cool pixel (0, 0, 250) in the same box does not. The 16 leaves room for
      // rounding.
      const bool lacking = (colour.red() == 0 && c.red() > 16) ||
                           (colour.green() == 0 && c.green() > 16) ||
                           (colour.blue() == 0 && c.blue() > 16);
      // A counted pixel also needs one channel above 80, which keeps the black ground and the
      // faintest edges out.
      n += !lacking && std::max({c.red(), c.green(), c.blue()}) > 80;
    }
  }
  return n;
}

// Only the texts are drawn, on plain black, which the tint test in CountTinted relies on.
QImage Draw(const std::vector<BatchTimerText>& texts) {
  QImage image(396, 183, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  DrawBatchTimerPanel(p, texts);
  return image;
}

TEST(BatchTimerPanel, EachTextIsDrawnInItsBoxAndColour) {
  // Qt needs an application object before it can draw text; the tests above only compute layouts
  // and do without it.
  kelvor::testing::TestApp();
  link::SharedBytes image;
  SetTimers(image);
  const auto texts = BatchTimerTexts(image, TextNumber);
  const QImage drawn = Draw(texts);
  for (const BatchTimerText& t : texts) {
    EXPECT_GT(CountTinted(drawn, t.box, t.colour), 10)
        << QString::fromStdU16String(t.text).toStdString();
  }
  // Nothing of the heat colour outside the heat column, and the averaging words replace the
  // heat time in the pixels too.
  int yellowish = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    // The heat boxes end at x 150, so the scan starts one pixel further right. Red and green
    // together mark the heat colour, since cool has neither and unload has no red.
    for (int x = 151; x < drawn.width(); ++x) {
      const QColor c = drawn.pixelColor(x, y);
      yellowish += c.red() > 40 && c.green() > 40;
    }
  }
  EXPECT_EQ(yellowish, 0);
  image.Set(status::kDualMode, 0x40);
  image.Set(status::kMoistureControl, 0x06);
  const auto averagingTexts = BatchTimerTexts(image, TextNumber);
  const QImage averaging = Draw(averagingTexts);
  const QImage words =
      Draw(std::vector<BatchTimerText>(averagingTexts.begin(), averagingTexts.begin() + 3));
  // The first three texts are the words without the setpoint. The compared area starts at y 21,
  // under the setpoint box that ends at 20, and is 120 wide, up to where the cool column begins,
  // so neither can cause a difference.
  EXPECT_EQ(averaging.copy(0, 21, 120, 162), words.copy(0, 21, 120, 162))
      << "below its setpoint the heat column holds only the three words";
  // Shows that the area really changed; two blank areas would pass the comparison above as well.
  EXPECT_NE(averaging.copy(0, 21, 120, 162), drawn.copy(0, 21, 120, 162));
}

}  // namespace
}  // namespace kelvor::main_screen
