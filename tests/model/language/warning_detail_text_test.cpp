/*
 * Checks how DetailTextLines turns the bytes of a warning's detail file into display rows: line
 * ends split rows, tabs widen to blanks, and long rows are capped. Every case passes bytes
 * directly, without a file system.
 */
#include "panel/model/language/warning_detail_text.h"

#include <gtest/gtest.h>

namespace kelvor::language {
namespace {

// The file's bytes: a byte-order mark, then the text as UTF-16 little-endian.
std::vector<uint8_t> File(std::u16string_view text) {
  std::vector<uint8_t> bytes{0xFF, 0xFE};
  for (char16_t c : text) {
    // Low byte first: U+0416 becomes 0x16, 0x04.
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  return bytes;
}

TEST(DetailTextLines, BuildsRowsFromTheFile) {
  struct Case {
    const char* name;
    std::u16string text;
    // False means that reading stopped at its limit. A last line without a line end may then be
    // incomplete and is left out; with true it is shown.
    bool wholeFile;
    std::vector<std::u16string> rows;
  };
  const Case cases[] = {
      {"line ends", u"FIRST\r\nSECOND\n", true, {u"FIRST", u"SECOND"}},
      {"text after a carriage return is dropped", u"KEEP\rDROP\nNEXT\n", true, {u"KEEP", u"NEXT"}},
      {"tab becomes four blanks", u"A\tB\n", true, {u"A    B"}},
      {"empty rows stay", u"A\n\nB\n", true, {u"A", u"", u"B"}},
      {"last line without a line end", u"A\nLAST", true, {u"A", u"LAST"}},
      {"a line cut by the read limit is not shown", u"A\nCUT", false, {u"A"}},
      {"non-Latin text", u"\u00C4\u0416\n", true, {u"\u00C4\u0416"}},
  };
  for (const Case& c : cases) {
    const auto bytes = File(c.text);
    EXPECT_EQ(DetailTextLines(bytes, c.wholeFile), c.rows) << c.name;
  }
}

// The leftover byte is dropped, but the unfinished line "C" before it is kept.
TEST(DetailTextLines, DamagedFilesGiveWhatTheyHold) {
  EXPECT_TRUE(DetailTextLines({}, true).empty());
  const std::vector<uint8_t> markOnly{0xFF, 0xFE};
  EXPECT_TRUE(DetailTextLines(markOnly, true).empty());
  auto odd = File(u"AB\nC");
  odd.push_back(0x44);  // half a character
  EXPECT_EQ(DetailTextLines(odd, true), (std::vector<std::u16string>{u"AB", u"C"}));
}

TEST(DetailTextLines, LongLinesAreCapped) {
  // Each tab becomes four blanks, so this line would grow to four times the limit. The cap must
  // apply to the widened row, not to the characters read.
  const std::u16string tabs(kDetailLineLimit, u'\t');
  const auto rows = DetailTextLines(File(std::u16string(2000, u'X') + u"\n" + tabs + u"\n"), true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], std::u16string(kDetailLineLimit, u'X'));
  EXPECT_EQ(rows[1], std::u16string(kDetailLineLimit, u' '));
}

}  // namespace
}  // namespace kelvor::language
