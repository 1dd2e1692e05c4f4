// Help texts as the box gets them: the file's hard line breaks joined into paragraphs, lists and
// tables kept.
#include "panel/model/language/help_text_reflow.h"

#include <gtest/gtest.h>

namespace kelvor::language {
namespace {

// A single line end inside a paragraph becomes one blank. It stays next to an empty line, before
// an indented line or list item, and around rows with tabs. The three blanks before "plenum is
// red" match the width of "1. ", so that line continues the item; the six before "(see below)" do
// not, so it stands alone. The result ends with a line end only if the input did: "Hello\nworld"
// gives "Hello world" without one.
TEST(HelpTextReflow, JoinsTheLinesOfEachParagraph) {
  struct Case {
    const char* what;
    // The raw file content, with CR LF or LF, and the whole expected result, whose line ends are
    // LF alone.
    std::u16string file, shown;
  };
  const Case cases[] = {
      {"one paragraph over two lines", u"The differential is how far\r\nthe plenum may move.\r\n",
       u"The differential is how far the plenum may move.\n"},
      {"a blank line between paragraphs", u"First line\nstill first.\n\nSecond.\n",
       u"First line still first.\n\nSecond.\n"},
      {"a heading and two blank lines stay", u"TITLE\n\n\nText\nmore text",
       u"TITLE\n\n\nText more text"},
      {"an indented line starts a paragraph", u"Text ends here\n  Indented note\ngoes on\n",
       u"Text ends here\n  Indented note goes on\n"},
      {"list items with hanging indents",
       u"1. Press the PLENUM button (the selected\n   plenum is red).\n2. Press ACCEPT.\n",
       u"1. Press the PLENUM button (the selected plenum is red).\n2. Press ACCEPT.\n"},
      {"dash items with their hanging indent",
       u"Speeds:\n- VARIABLE: no steps. A learning\n  period follows.\n- FIXED: steps.\n",
       u"Speeds:\n- VARIABLE: no steps. A learning period follows.\n- FIXED: steps.\n"},
      {"a line indented otherwise inside an item is its own paragraph",
       u"1. Press it\n      (see below)\n", u"1. Press it\n      (see below)\n"},
      {"table rows keep their lines and tabs",
       u"Values:\nGrain\t105\nCorn\t180\nAfter the table\nthe text.\n",
       u"Values:\nGrain\t105\nCorn\t180\nAfter the table the text.\n"},
      {"trailing blanks are dropped before joining", u"word   \nnext\t \n", u"word next\n"},
      {"the byte order mark goes", u"\uFEFFHello\nworld", u"Hello world"},
      {"one line as it is", u"Help of the dialog", u"Help of the dialog"},
      {"digits that are no list item", u"Range\n100 % is no correction.\n",
       u"Range 100 % is no correction.\n"},
      {"empty", u"", u""},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch, and c.what tells which row failed.
  for (const Case& c : cases) EXPECT_EQ(ReflowHelpText(c.file), c.shown) << c.what;
}

}  // namespace
}  // namespace kelvor::language
