// The temperature text, tenths, and the font switch.
#include "panel/main_screen/screen_text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "panel/main_screen/screen_drawing.h"
#include "support/panel_fixture.h"

namespace kelvor::main_screen {
namespace {

// Checks how raw readings become text and how a painter's font is lent and given back. The two
// text tests run tables of inputs against exact strings, signs and lost fractions included. The
// font test follows one painter through making, releasing and leaving the scope.
TEST(TemperatureText, FlagsAndUnits) {
  const struct {
    uint8_t high, low;
    bool degree, unit, si;
    std::u16string text;
  } cases[] = {
      {0x00, 180, true, true, false, u"180\u00B0F"},
      {0x00, 180, true, true, true, u"82\u00B0C"},
      {0x00, 180, false, true, false, u"180F"},
      {0x00, 180, false, true, true, u"82C"},
      {0x00, 180, true, false, false, u"180"},
      {0x00, 180, false, false, true, u"82"},
      // The two bytes are one signed value: never 65531.
      {0xFF, 0xFB, true, true, false, u"-5\u00B0F"},
      {0xFF, 0xFB, true, true, true, u"-20\u00B0C"},
  };
  // Fractions are cut, not rounded: -5 F is -37 x 5 / 9 = -20.6 and reads -20.
  for (const auto& c : cases) {
    EXPECT_EQ(TemperatureText(c.high, c.low, c.degree, c.unit, c.si), c.text)
        << int(c.high) << " " << int(c.low) << c.degree << c.unit << c.si;
  }
}

TEST(TenthsText, SignStandsInFront) {
  const struct {
    int value;
    std::u16string tenths, hundredths;
  } cases[] = {
      {155, u"15.5", u"1.55"},
      {0, u"0.0", u"0.00"},
      {-15, u"-1.5", u"-0.15"},
      {-5, u"-0.5", u"-0.05"},
      {Signed16(0xFFF1), u"-1.5", u"-0.15"},
      {1234, u"123.4", u"12.34"},
      {-32768, u"-3276.8", u"-327.68"},
      {425, u"42.5", u"4.25"},
  };
  // -5 is the telling value: -5 / 10 is 0 in whole numbers, so the sign has to be written apart
  // from the digits.
  for (const auto& c : cases) {
    EXPECT_EQ(TenthsText(c.value), c.tenths) << c.value;
    EXPECT_EQ(HundredthsText(c.value), c.hundredths) << c.value;
  }
}

TEST(FontSwitch, GivesBackTheEarlierFont) {
  // Qt fonts need the application object, so this comes before the first QFont.
  kelvor::testing::TestApp();
  QImage image(10, 10, QImage::Format_RGB32);
  // Declared after the image, so the painter ends before its image goes.
  QPainter p(&image);
  QFont earlier("Tahoma");
  earlier.setPixelSize(7);
  p.setFont(earlier);
  {
    FontSwitch fonts(p);
    fonts.Make(700, 30);
    EXPECT_NE(p.font(), earlier);
    EXPECT_TRUE(p.font().bold());
    fonts.Make(400, 20);  // the earlier font comes back before the next is made
    EXPECT_FALSE(p.font().bold());
    fonts.Release();
    EXPECT_EQ(p.font(), earlier);
    fonts.Release();  // releasing twice does nothing
    EXPECT_EQ(p.font(), earlier);
    // Left unreleased on purpose: the destructor has to restore the font.
    fonts.Make(900, 12);
  }
  EXPECT_EQ(p.font(), earlier) << "the switch gives back its font when it goes";
}

}  // namespace
}  // namespace kelvor::main_screen
