// Strings files that cannot be used: empty, cut short, not UTF-16, a named pipe or a folder in
// the file's place, or none at all. The panel never waits on such a file, says which one it is
// (stderr and problem()) and shows English texts, its own built-in ones when no file serves.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "panel/model/language/language_texts.h"
#include "panel/resources/language_bitmap.h"
#include "support/temp_root.h"
#include "support/utf16_file.h"

namespace kelvor::language {
namespace {

using kelvor::testing::TempRoot;
using kelvor::testing::Utf16File;

// Text `number` of the English source the build's strings are made from.
std::u16string SourceText(int number) {
  // KELVOR_SOURCE_DIR comes from the build, so the expected texts are read from the source tree
  // and not copied into this test.
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/data/languages/EN/strings.tsv");
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    // Lines without a tab are skipped. In the others the part before the first tab must start with
    // a number, because std::stoi throws otherwise.
    if (tab != std::string::npos && std::stoi(line.substr(0, tab)) == number) {
      // Each byte becomes one UTF-16 unit, which is right for ASCII texts only.
      return std::u16string(line.begin() + static_cast<long>(tab) + 1, line.end());
    }
  }
  // An unknown number gives an empty text.
  return {};
}

// The states a language file can be in. Only kGood yields usable strings; kMissing differs from
// the damaged ones because a file that is absent is reported differently.
enum class Content { kGood, kEmpty, kMarkOnly, kNoLineEnd, kUtf8, kPipe, kFolder, kMissing };

// Puts one file into the given state. The parent folders are created even for kMissing, so the
// language folder exists and only the file is absent. `word` matters only where lines are written,
// and tells in the checks which language a text came from.
void Place(const TempRoot& root, const std::string& file, Content content,
           const std::u16string& word) {
  const std::filesystem::path path = root.path() / file;
  std::filesystem::create_directories(path.parent_path());
  switch (content) {
    case Content::kGood:
      root.Write(file, Utf16File({word + u" 1", word + u" 2"}));
      break;
    case Content::kEmpty:
      root.Write(file, std::string());
      break;
    case Content::kMarkOnly:
      // Just the two bytes of the UTF-16 little-endian mark, with no text after them.
      root.Write(file, std::string("\xFF\xFE"));
      break;
    case Content::kNoLineEnd:
      // The empty second argument leaves out the line end, and a line without one is not taken, so
      // the file yields no text.
      root.Write(file, Utf16File({word + u" 1"}, u""));
      break;
    case Content::kUtf8:
      // Read as UTF-16 after two bytes for the mark, these bytes give the units 0x0D65, 0x740A,
      // 0x6F77 and 0x0A0D. None is a line feed, so no line is found.
      root.Write(file, std::string("one\r\ntwo\r\n"));
      break;
    case Content::kPipe:
      // A plain blocking open of a pipe for reading waits for a writer, and none ever comes here.
      // Code that waited would hang the test instead of failing it. ASSERT_EQ needs a function
      // returning void, as this one does.
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
    case Content::kFolder:
      std::filesystem::create_directories(path);
      break;
    case Content::kMissing:
      break;
  }
}

// A missing German file is no problem as long as the English one serves, but a German file that is
// present and unusable is named. If neither serves, the built-in texts are shown, and the message
// names the damaged files or says that there are none.
TEST(StringsFallback, AnUnusableFileIsNamedAndEnglishTextsAreShown) {
  const std::string de = "\\Hard Disk\\Languages\\DE\\GermanStrings.txt";
  const std::string en = "\\Hard Disk\\Languages\\EN\\EnglishStrings.txt";
  const std::string ownEnglish = ": the program's own English texts are shown.";
  const std::string germanDamaged = de + " is damaged or empty: English texts are shown.";
  struct Case {
    const char* name;
    // The state of each strings file, German first, which is also the order in which the message
    // names them.
    Content german, english;
    const char* language;  // the configuration file's content
    std::u16string text1;  // empty: the built-in English text 1
    // The exact text of problem(). Empty means that nothing may appear on stderr either.
    std::string problem;
  } cases[] = {
      {"both good", Content::kGood, Content::kGood, "German", u"de 1", ""},
      {"german missing", Content::kMissing, Content::kGood, "German", u"en 1", ""},
      {"german empty", Content::kEmpty, Content::kGood, "German", u"en 1", germanDamaged},
      {"german only its mark", Content::kMarkOnly, Content::kGood, "German", u"en 1",
       germanDamaged},
      {"german without a line end", Content::kNoLineEnd, Content::kGood, "German", u"en 1",
       germanDamaged},
      {"german in UTF-8", Content::kUtf8, Content::kGood, "German", u"en 1", germanDamaged},
      {"german a named pipe", Content::kPipe, Content::kGood, "German", u"en 1", germanDamaged},
      {"german a folder", Content::kFolder, Content::kGood, "German", u"en 1", germanDamaged},
      {"both damaged", Content::kEmpty, Content::kPipe, "German", u"",
       de + " and " + en + " are damaged or empty" + ownEnglish},
      {"german missing, english damaged", Content::kMissing, Content::kUtf8, "German", u"",
       en + " is damaged or empty" + ownEnglish},
      {"english a named pipe", Content::kMissing, Content::kPipe, "English", u"",
       en + " is damaged or empty" + ownEnglish},
      {"no language files", Content::kMissing, Content::kMissing, "German", u"",
       "No language files in \\Hard Disk\\Languages" + ownEnglish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new root for each case, so that no pipe or folder from the case before is in the way.
    TempRoot root;
    root.MakeFolder("Hard Disk");
    root.Write("Hard Disk/KelvorLangConfig.txt", std::string(c.language));
    Place(root, "Hard Disk/Languages/DE/GermanStrings.txt", c.german, u"de");
    Place(root, "Hard Disk/Languages/EN/EnglishStrings.txt", c.english, u"en");
    ::testing::internal::CaptureStderr();
    // Building the object and reading the first text both happen while stderr is captured, so the
    // message is caught whichever of them triggers the load.
    LanguageTexts texts(root.fs());
    const std::u16string text1 = texts.Text(1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(text1, c.text1.empty() ? SourceText(1) : c.text1);
    EXPECT_EQ(texts.problem(), c.problem);
    if (c.problem.empty()) {
      EXPECT_EQ(said, "");
    } else {
      // Only part of stderr has to match, so the message may have other output around it.
      EXPECT_NE(said.find(c.problem), std::string::npos) << said;
    }
    if (c.text1.empty()) {
      // Every caption has its built-in text, not only the first.
      for (int number : {2, 100, 518}) EXPECT_EQ(texts.Text(number), SourceText(number)) << number;
    }
  }
}

// Text 2 is "en 2" before and after. First English stands in for the damaged German file, which is
// a problem; then it is the chosen language, which is none.
TEST(StringsFallback, ChoosingAUsableLanguageClearsTheProblem) {
  TempRoot root;
  root.MakeFolder("Hard Disk");
  root.Write("Hard Disk/KelvorLangConfig.txt", std::string("German"));
  Place(root, "Hard Disk/Languages/DE/GermanStrings.txt", Content::kEmpty, u"de");
  Place(root, "Hard Disk/Languages/EN/EnglishStrings.txt", Content::kGood, u"en");
  ::testing::internal::CaptureStderr();
  LanguageTexts texts(root.fs());
  EXPECT_EQ(texts.Text(2), u"en 2");
  EXPECT_FALSE(texts.problem().empty());
  // Selecting loads the strings again, and problem() then describes the new choice.
  texts.SelectLanguage(0);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(texts.problem(), "");
  EXPECT_EQ(texts.Text(2), u"en 2");
}

// Named pipes in the places of the other files a language reads: nothing waits on them.
TEST(StringsFallback, PipesInThePlacesOfTheOtherLanguageFilesAreNotWaitedOn) {
  TempRoot root;
  root.MakeFolder("Hard Disk");
  // A configuration that cannot be read means English, hence index 0 below.
  Place(root, "Hard Disk/KelvorLangConfig.txt", Content::kPipe, u"");
  Place(root, "Hard Disk/Languages/EN/EnglishStrings.txt", Content::kGood, u"en");
  Place(root, "Hard Disk/Languages/EN/WarningsMIO.txt", Content::kPipe, u"");
  Place(root, "Hard Disk/Languages/EN/Bitmaps/GRAPHIC_001_MAIN_TIMERS_BUTTON.BMP", Content::kPipe,
        u"");
  Place(root, "Hard Disk/Languages/EN/Help.txt", Content::kPipe, u"");
  LanguageTexts texts(root.fs());
  EXPECT_EQ(texts.Text(1), u"en 1");
  EXPECT_EQ(texts.GetLanguageIndex(), 0);
  char16_t warning[150] = {};
  // Node 14 reads WarningsMIO.txt, here a pipe, and must return with an empty text.
  texts.GetWarningText(14, 1, warning);
  EXPECT_EQ(warning[0], u'\0');
  EXPECT_TRUE(LoadLanguageBitmap(texts, 1).isNull());
  char16_t help[2002] = {u'x'};
  // A pipe counts as a failed read, just like a missing help file.
  EXPECT_FALSE(texts.ReadHelpText("Help.txt", help, 2000));
}

}  // namespace
}  // namespace kelvor::language
