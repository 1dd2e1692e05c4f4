/*
 * Feeds UTF-16 little-endian bytes to ParseTextLines and checks which entries of a caller-sized
 * table it fills. Parsing starts at a given entry, stores one line per entry and returns how many
 * it stored. Entries that get no line keep their text, which callers can use to load one file over
 * another.
 */
#include "panel/model/language/text_table.h"

#include <gtest/gtest.h>

#include "support/utf16_file.h"

namespace kelvor::language {
namespace {

using kelvor::testing::AppendUtf16;
using kelvor::testing::Utf16File;

// Compares only up to TextLength, so whatever follows the text inside the entry does not count.
std::u16string At(const std::vector<TextEntry>& table, size_t i) {
  return std::u16string(table[i].data(), TextLength(table[i]));
}

// Starting at 1 leaves entry 0 empty, so line numbers and entry numbers agree.
TEST(ParseTextLines, LineKAfterTheMarkIsEntryK) {
  std::vector<TextEntry> table(10);
  const auto bytes = Utf16File({u"TIMERS", u"TEMPS", u"Gr\u00fc\u00dfe \u0416"});
  EXPECT_EQ(ParseTextLines(bytes, table, 1), 3u);
  EXPECT_EQ(At(table, 0), u"");
  EXPECT_EQ(At(table, 1), u"TIMERS");
  EXPECT_EQ(At(table, 3), u"Gr\u00fc\u00dfe \u0416");
}

TEST(ParseTextLines, LineEndsAndMarks) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<std::u16string> expected;  // entries 0.. after parsing from 0
  };
  std::vector<uint8_t> noLastLf = Utf16File({u"one"});
  // Ends without a line feed, so "two" must not be stored.
  AppendUtf16(noLastLf, u"two");
  std::vector<uint8_t> crThenJunk = {0xFF, 0xFE};
  AppendUtf16(crThenJunk, u"text\rjunk\n");
  std::vector<uint8_t> oddLength = Utf16File({u"a"});
  // A single byte left over cannot form a unit.
  oddLength.push_back(0x41);
  const Case cases[] = {
      {"CR LF", Utf16File({u"a", u"b"}), {u"a", u"b"}},
      {"LF alone ends the line at the LF", Utf16File({u"a", u"b"}, u"\n"), {u"a", u"b"}},
      {"CR alone never ends a line", Utf16File({u"a", u"b"}, u"\r"), {u"", u""}},
      {"last line without LF is not taken", noLastLf, {u"one", u""}},
      {"units between CR and LF are ignored", crThenJunk, {u"text"}},
      {"any two bytes count as the mark", Utf16File({u"x"}, u"\r\n", false), {u""}},
      {"odd trailing byte ignored", oddLength, {u"a", u""}},
      {"empty file", {}, {u""}},
  };
  // Without a mark the "x" itself is skipped as the first two bytes, which leaves an empty line.
  for (const auto& c : cases) {
    std::vector<TextEntry> table(4);
    ParseTextLines(c.bytes, table, 0);
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(At(table, i), c.expected[i]) << c.name;
  }
}

// The rest of the long line is skipped up to its line feed and does not spill into entry 1.
TEST(ParseTextLines, KeepsTheFirst150CharactersOfALongLine) {
  std::vector<TextEntry> table(3);
  const std::u16string longLine(200, u'x');
  ParseTextLines(Utf16File({longLine, u"next"}), table, 0);
  EXPECT_EQ(At(table, 0), std::u16string(150, u'x'));
  EXPECT_EQ(At(table, 1), u"next");
}

TEST(ParseTextLines, LinesBeyondTheTableAreIgnoredAndOthersKeepTheirText) {
  std::vector<TextEntry> table(3);
  ParseTextLines(Utf16File({u"old0", u"old1", u"old2"}), table, 0);
  ParseTextLines(Utf16File({u"new0"}), table, 0);
  EXPECT_EQ(At(table, 0), u"new0");
  EXPECT_EQ(At(table, 1), u"old1");
  // From entry 1 a table of three has room for two lines, so "a" and "b" are stored and 2 is
  // returned.
  EXPECT_EQ(ParseTextLines(Utf16File({u"a", u"b", u"c", u"d", u"e"}), table, 1), 2u);
  EXPECT_EQ(At(table, 2), u"b");
}

}  // namespace
}  // namespace kelvor::language
