#include "panel/language/split_text.h"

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
