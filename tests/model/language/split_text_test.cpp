#include "panel/model/language/split_text.h"

#include <gtest/gtest.h>

namespace kelvor::language {
namespace {

TEST(SplitTextInTwo, SplitsAtTheLastSpaceBelowTheMiddle) {
  struct Case {
    std::u16string text;
    size_t limit;
    std::u16string first, second, textAfter;
  };
  const Case cases[] = {
      // Spaces at 4, 9 and 14, half-length 9: the space at 9 is not below the middle.
      {u"AAAA BBBB CCCC DDDD", 99, u"AAAA", u"BBBB CCCC DDDD", u"AAAA BBBB CCCC DDDD"},
      {u"AB CDEFGH", 99, u"AB", u"CDEFGH", u"AB CDEFGH"},
      // No space below the middle: empty first line, the rest from the second character.
      {u"ABCDEFGH IJ", 99, u"", u"BCDEFGH IJ", u"ABCDEFGH IJ"},
      // The cut to the limit comes before the split; the middle is that of the whole text.
      {u"A BCDEFGHIJ", 9, u"A", u"BCDEFGH", u"A BCDEFGH"},
  };
  for (const auto& c : cases) {
    std::u16string text = c.text, first, second;
    SplitTextInTwo(text, first, second, c.limit);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
    EXPECT_EQ(text, c.textAfter);
  }
}

TEST(SplitTextInTwo, LongTextIsCutToTheLimitFirst) {
  std::u16string text;
  for (int i = 0; i < 24; ++i) text += u"word ";  // 120 characters
  std::u16string first, second;
  SplitTextInTwo(text, first, second, 99);
  EXPECT_EQ(text.size(), 99u);
  // Half of the original 120 is 60: the last space below 60 is at 59.
  EXPECT_EQ(first.size(), 59u);
  EXPECT_EQ(second, text.substr(60));
}

}  // namespace
}  // namespace kelvor::language

#include "panel/model/language/text_format.h"

namespace kelvor::language {
namespace {

TEST(FormatText, NumbersTextsAndDegreeSigns) {
  struct Case {
    std::u16string format;
    std::vector<FormatArg> args;
    std::u16string expected;
  };
  const std::u16string auto_ = u"AUTO-START";
  const Case cases[] = {
      {u"%s %d:%02d", {std::u16string_view(auto_), int64_t{12}, int64_t{5}}, u"AUTO-START 12:05"},
      {u"%d%cF", {int64_t{-17}, char16_t{176}}, u"-17\u00b0F"},
      {u"[%3d] [%-3d] [%03d]", {int64_t{7}, int64_t{7}, int64_t{7}}, u"[  7] [7  ] [007]"},
      {u"%0.1d.%0.2d", {int64_t{2}, int64_t{1}}, u"2.01"},
      {u"100%%", {}, u"100%"},
      // A translated text with more conversions than arguments, or the wrong kind: nothing.
      {u"%d %d %s", {int64_t{1}}, u"1  "},
      {u"%s", {int64_t{5}}, u""},
      {u"trailing %", {}, u"trailing %"},
  };
  for (const auto& c : cases) {
    std::u16string got;
    switch (c.args.size()) {
      case 0:
        got = FormatText(c.format, {});
        break;
      case 1:
        got = FormatText(c.format, {c.args[0]});
        break;
      case 2:
        got = FormatText(c.format, {c.args[0], c.args[1]});
        break;
      case 3:
        got = FormatText(c.format, {c.args[0], c.args[1], c.args[2]});
        break;
    }
    EXPECT_EQ(got, c.expected);
  }
}

}  // namespace
}  // namespace kelvor::language
