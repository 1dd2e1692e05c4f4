#include "panel/setpoints/wrap_text.h"

#include <gtest/gtest.h>

namespace kelvor::setpoints {
namespace {

TEST(WrapText, Lines) {
  using L = std::vector<std::u16string>;
  struct Case {
    std::u16string text;
    int width, maxLines;
    L want;
  } cases[] = {
      {u"", 40, 3, {}},
      {u"short text", 40, 3, {u"short text"}},
      {u"aaaa bbbb cccc", 9, 3, {u"aaaa bbbb", u"cccc"}},
      {u"aaaa bbbb c", 9, 3, {u"aaaa bbbb", u"c"}},          // a last one-character line stays
      {u"abcdefghijkl", 5, 3, {u"abcde", u"fghij", u"kl"}},  // a word longer than a line is cut
      {u"one two three four five", 4, 2, {u"one", u"two"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width, c.maxLines), c.want);
}

}  // namespace
}  // namespace kelvor::setpoints
