// The file forms and text rules of the language files, without drawing.

#include <gtest/gtest.h>

#include "tools/langgen/bitmap_file.h"
#include "tools/langgen/panel_text_file.h"
#include "tools/langgen/text_rules.h"
#include "tools/langgen/utf.h"

namespace kelvor::langgen {
namespace {

// Takes integers so that bytes above 0x7F can be written without casts, and builds the string one
// by one so that zero bytes do not end it.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(PanelTextFile, EncodesMarkTextAndCrLfAfterEveryLine) {
  // The low byte of each unit comes first, so é is E9 00. The empty second line still gets its CR
  // LF; without it the line would be lost on reading.
  EXPECT_EQ(EncodePanelTextFile({u"A\u00e9", u""}),
            Bytes({0xFF, 0xFE, 'A', 0, 0xE9, 0, 0x0D, 0, 0x0A, 0, 0x0D, 0, 0x0A, 0}));
}

TEST(PanelTextFile, DecodeFindsEveryBreakOfTheForm) {
  // Besides the message, each case fixes how many lines are still decoded. Without the right mark
  // there are none; a line left open at the end is reported and not counted, so "last line open"
  // gives 1.
  struct Case {
    const char* name;
    std::string bytes;
    const char* problem;  // nullptr: the file is good
    std::size_t lines;
  };
  const Case cases[] = {
      {"good", Bytes({0xFF, 0xFE, 'x', 0, 0x0D, 0, 0x0A, 0}), nullptr, 1},
      {"no mark", Bytes({'x', 0, 0x0D, 0, 0x0A, 0}), "byte-order mark", 0},
      {"big-endian mark", Bytes({0xFE, 0xFF, 0, 'x', 0, 0x0D, 0, 0x0A}), "byte-order mark", 0},
      {"LF alone", Bytes({0xFF, 0xFE, 'x', 0, 0x0A, 0}), "LF without CR", 1},
      {"CR alone", Bytes({0xFF, 0xFE, 'x', 0, 0x0D, 0, 'y', 0, 0x0D, 0, 0x0A, 0}), "CR without LF",
       1},
      {"last line open", Bytes({0xFF, 0xFE, 'x', 0, 0x0D, 0, 0x0A, 0, 'y', 0}), "no CR LF", 1},
      {"odd length", Bytes({0xFF, 0xFE, 'x', 0, 0x0D, 0, 0x0A, 0, 0}), "odd number", 1},
      {"lone surrogate", Bytes({0xFF, 0xFE, 0x00, 0xD8, 0x0D, 0, 0x0A, 0}), "surrogate", 1},
  };
  for (const auto& c : cases) {
    const DecodedTextFile decoded = DecodePanelTextFile(c.bytes);
    EXPECT_EQ(decoded.lines.size(), c.lines) << c.name;
    if (c.problem == nullptr) {
      EXPECT_TRUE(decoded.problems.empty()) << c.name;
    } else {
      ASSERT_FALSE(decoded.problems.empty()) << c.name;
      // Looks at the first problem, so the expected break must be reported ahead of any that
      // follow from it.
      EXPECT_NE(decoded.problems.front().find(c.problem), std::string::npos)
          << c.name << ": " << decoded.problems.front();
    }
  }
}

TEST(Utf, ConvertsSourceTextBothWaysAndRefusesBrokenUtf8) {
  const std::string source = "Ä° Русский \xF0\x9F\x94\xA5";
  const auto utf16 = Utf8ToUtf16(source);
  ASSERT_TRUE(utf16.has_value());
  // Three units for "Ä° ", seven for the Russian word, one blank and two for the last character
  // make 13.
  EXPECT_EQ(utf16->size(), 13u);  // the emoji is a surrogate pair
  EXPECT_EQ(Utf16ToUtf8(*utf16), source);
  // In turn: a two-byte and a three-byte sequence cut short, an overlong form of a slash, an
  // encoded surrogate, and a byte that never occurs in UTF-8.
  for (const char* broken : {"\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
    EXPECT_FALSE(Utf8ToUtf16(broken).has_value()) << broken;
  }
}

TEST(WrapTextLines, BreaksLikeThePanelAndTellsWhetherAllIsShown) {
  struct Case {
    std::u16string text;
    std::size_t width;
    std::size_t lines;
    std::vector<std::u16string> expected;
    bool allShown;
  };
  // In the second case the 19 characters break at the blank after "bbbb", which lies inside the
  // first ten. The third case has the same text but room for one line, so the rest is not shown.
  const Case cases[] = {
      {u"short text", 40, 2, {u"short text"}, true},
      {u"aaaa bbbb cccc dddd", 10, 3, {u"aaaa bbbb", u"cccc dddd"}, true},
      {u"aaaa bbbb cccc dddd", 10, 1, {u"aaaa bbbb"}, false},
      // No blank in the first window: the panel draws nothing at all.
      {u"abcdefghijklmnop qr", 10, 2, {}, false},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected value, so the check fails if the function leaves it
    // unset.
    bool allShown = !c.allShown;
    EXPECT_EQ(WrapTextLines(c.text, c.width, c.lines, allShown), c.expected);
    EXPECT_EQ(allShown, c.allShown);
  }
}

TEST(FormatConversions, ListsConversionsButNotPercentSigns) {
  EXPECT_EQ(FormatConversions(u"Restart at %d:%02d?"), (std::vector<std::string>{"%d", "%02d"}));
  // A doubled percent sign prints one sign and takes no value, so a translation is free to drop or
  // move it.
  EXPECT_EQ(FormatConversions(u"TRACK +/- 15%% %s"), (std::vector<std::string>{"%s"}));
  EXPECT_TRUE(FormatConversions(u"no format").empty());
}

TEST(ParseTextLimit, ReadsTheThreeKindsOfLimits) {
  const auto chars = ParseTextLimit("21ch");
  ASSERT_TRUE(chars);
  EXPECT_EQ(chars->kind, TextLimit::Kind::kChars);
  EXPECT_EQ(chars->chars, 21u);
  const auto pixels = ParseTextLimit("385px Tahoma 28/700");
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->kind, TextLimit::Kind::kPixels);
  EXPECT_EQ(pixels->pixels, 385);
  EXPECT_EQ(pixels->fontHeight, 28);
  EXPECT_EQ(pixels->fontWeight, 700);
  const auto wrap = ParseTextLimit("wrap40x3:67+68");
  ASSERT_TRUE(wrap);
  EXPECT_EQ(wrap->kind, TextLimit::Kind::kWrap);
  EXPECT_EQ(wrap->wrapLines, 3u);
  // The numbers after the colon are texts wrapped together as one note, here within three lines.
  EXPECT_EQ(wrap->joined, (std::vector<int>{67, 68}));
  // Refused are a number without a unit, a unit without a number, a font without its size, a wrap
  // without a line count, and a limit of zero.
  for (const char* bad : {"12", "px", "40px Tahoma", "wrap40", "0ch"}) {
    EXPECT_FALSE(ParseTextLimit(bad).has_value()) << bad;
  }
}

TEST(Bmp24, WritesBottomUpRowsPaddedToFourBytes) {
  // The pixels are given from the top: red and green, then blue and a mixed colour whose three
  // channels differ, which shows up any swap.
  RgbImage image{2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30}};
  const std::string bmp = EncodeBmp24(image);
  // 54 bytes of headers, then two rows: 2 x 3 = 6 bytes of colour each, filled up to 8.
  ASSERT_EQ(bmp.size(), 54u + 2 * 8);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24);  // bits per pixel
  // The bottom row comes first, blue-green-red, then two padding bytes.
  EXPECT_EQ(bmp.substr(54, 8), Bytes({255, 0, 0, 30, 20, 10, 0, 0}));
  EXPECT_EQ(bmp.substr(62, 8), Bytes({0, 0, 255, 0, 255, 0, 0, 0}));
  const auto info = ReadBmpInfo(bmp);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 2);
  EXPECT_EQ(info->height, 2);
  // With one byte missing, the pixel data no longer fills the size the header gives, and the file
  // is refused.
  EXPECT_FALSE(ReadBmpInfo(bmp.substr(0, bmp.size() - 1)).has_value());
}

}  // namespace
}  // namespace kelvor::langgen
