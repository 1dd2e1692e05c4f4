/*
 * Checks how LanguageTexts picks a language from the configuration file, serves numbered captions,
 * warnings, help texts and bitmap paths, and where it falls back to English. The fixture writes a
 * small tree of language files into a temporary root, and each test adjusts that tree before it
 * builds LanguageTexts on the root's file system. Where a test needs a configured language, it
 * writes the configuration before building the object. Results are compared through returned
 * strings, caller-owned buffers and the configuration file itself.
 */
#include "panel/model/language/language_texts.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <atomic>
#include <thread>

#include "panel/resources/language_bitmap.h"
#include "support/temp_root.h"
#include "support/utf16_file.h"

namespace kelvor::language {
namespace {

using kelvor::testing::TempRoot;
using kelvor::testing::Utf16File;

// Counts from 1 because line k of a strings file is text k, so Text(7) must give "en 7". The
// digits are ASCII and can be widened one by one.
std::vector<std::u16string> Numbered(const std::u16string& prefix, int count) {
  std::vector<std::u16string> lines;
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    lines.push_back(prefix + u" " + std::u16string(n.begin(), n.end()));
  }
  return lines;
}

// GoogleTest builds a new fixture for each test, so files and configuration changes do not carry
// over to the next one.
class LanguageTextsTest : public ::testing::Test {
 protected:
  // The files differ on purpose: German has 500 strings against 518 English ones, and no
  // WarningsFH3.txt. Tests of the fallback and of leftover texts depend on these gaps.
  void SetUp() override {
    root.MakeFolder("Hard Disk");
    root.Write("Hard Disk/Languages/EN/EnglishStrings.txt", Utf16File(Numbered(u"en", 518)));
    root.Write("Hard Disk/Languages/DE/GermanStrings.txt", Utf16File(Numbered(u"de", 500)));
    // Warning files count from 0, unlike strings files: the "unused" line is entry 0, so warning 1
    // is the second line.
    root.Write("Hard Disk/Languages/EN/WarningsFH3.txt",
               Utf16File({u"unused", u"0401 EN FH3 FLAME FAILURE", u"0402 EN FH3 HIGH LIMIT"}));
    root.Write("Hard Disk/Languages/EN/WarningsMIO.txt",
               Utf16File({u"unused", u"0E01 EN MAIN", u"0E02 x", u"0E03 x", u"0E04 x",
                          u"0E05 EN MAIN FIVE"}));
    root.Write("Hard Disk/Languages/DE/WarningsMIO.txt", Utf16File({u"unused", u"0E01 DE HAUPT"}));
  }
  std::string Config() const { return root.Read("Hard Disk/KelvorLangConfig.txt"); }
  // Writes the bytes as given and adds no line end, which matters because the name is compared
  // exactly.
  void SetConfig(const std::string& content) const {
    root.Write("Hard Disk/KelvorLangConfig.txt", content);
  }
  TempRoot root;
};

// The created file holds just the name, without a line end, which is the form the exact comparison
// accepts at the next start.
TEST_F(LanguageTextsTest, NoConfigurationFileMeansEnglishAndCreatesIt) {
  LanguageTexts texts(root.fs());
  EXPECT_EQ(texts.Text(1), u"en 1");
  EXPECT_EQ(Config(), "English");
}

// A line end, another case, an extra letter or an empty file each lead to English, index 0. Such a
// file is not rewritten, unlike a missing one, which is created.
TEST_F(LanguageTextsTest, ConfigurationMustMatchExactly) {
  for (const std::string bad : {"German\r\n", "german", "GermanX", ""}) {
    SetConfig(bad);
    LanguageTexts texts(root.fs());
    EXPECT_EQ(texts.Text(2), u"en 2") << bad;
    EXPECT_EQ(texts.GetLanguageIndex(), 0);
    EXPECT_EQ(Config(), bad) << "the file is left as it was";
  }
  SetConfig("German");
  LanguageTexts german(root.fs());
  EXPECT_EQ(german.Text(2), u"de 2");
  EXPECT_EQ(german.GetLanguageIndex(), 6);
}

// There is no Spanish file here, so the texts are English while the index stays 12. The index
// tells the configured language, not where the texts came from.
TEST_F(LanguageTextsTest, MissingLanguageFileFallsBackToEnglish) {
  SetConfig("Spanish");
  LanguageTexts texts(root.fs());
  EXPECT_EQ(texts.Text(7), u"en 7");
  EXPECT_EQ(texts.GetLanguageIndex(), 12);
  // No "\Hard Disk": the files are taken from the root.
  TempRoot ab;
  // Without the "Hard Disk" folder the configuration file is also created directly in the root.
  ab.Write("Languages/EN/EnglishStrings.txt", Utf16File({u"root one"}));
  LanguageTexts atRoot(ab.fs());
  EXPECT_EQ(atRoot.Text(1), u"root one");
  EXPECT_EQ(ab.Read("KelvorLangConfig.txt"), "English");
}

// Loading overwrites only the entries the new file has lines for. German ends at 500, so 510 still
// shows the English text loaded before.
TEST_F(LanguageTextsTest, SwitchingToAShorterFileKeepsTheRestOfThePreviousLanguage) {
  LanguageTexts texts(root.fs());
  EXPECT_EQ(texts.Text(510), u"en 510");
  texts.SelectLanguage(6);
  EXPECT_EQ(texts.Text(500), u"de 500");
  EXPECT_EQ(texts.Text(510), u"en 510");
  EXPECT_EQ(Config(), "German");
  // A second object stands for a restart: it must find the choice that SelectLanguage stored in
  // the configuration file.
  LanguageTexts nextStart(root.fs());
  EXPECT_EQ(nextStart.Text(1), u"de 1");
  // No language belongs to index 40, and English is stored instead of German.
  nextStart.SelectLanguage(40);
  EXPECT_EQ(Config(), "English");
}

TEST_F(LanguageTextsTest, LookupLimits) {
  root.Write("Hard Disk/Languages/EN/EnglishStrings.txt",
             Utf16File({u"one", std::u16string(200, u'w')}));
  LanguageTexts texts(root.fs());
  // Room for 100 characters and the terminator. Text 2 is 200 characters long, so exactly 100
  // arrive.
  char16_t dest[101];
  std::fill(std::begin(dest), std::end(dest), u'#');
  texts.GetLanguageText(0, dest);
  EXPECT_EQ(dest[0], u'#') << "text number 0 leaves the destination alone";
  texts.GetLanguageText(2, dest);
  EXPECT_EQ(std::u16string(dest), std::u16string(100, u'w'));
  // A number above the range empties the destination, whereas number 0 leaves it untouched.
  texts.GetLanguageText(1001, dest);
  EXPECT_EQ(dest[0], u'\0');
}

TEST_F(LanguageTextsTest, StringsBeyond32768BytesAreNotRead) {
  // Lines of 98 characters: 200 bytes each with CR LF; the 163rd ends at byte 2 + 163 * 200.
  LanguageTexts texts(root.fs());
  // Loads the fixture's strings before the file is replaced, so that entry 164 already holds "en
  // 164" when the shorter read leaves it alone.
  texts.Text(1);
  root.Write("Hard Disk/Languages/EN/EnglishStrings.txt",
             Utf16File(std::vector<std::u16string>(200, std::u16string(98, u'n'))));
  texts.LoadLanguageStrings();
  EXPECT_EQ(texts.Text(163), std::u16string(98, u'n'));
  EXPECT_EQ(texts.Text(164), u"en 164") << "the line that crosses the limit is not taken";
}

TEST_F(LanguageTextsTest, AMegabyteFileIsReadOnlyUpToItsLimit) {
  std::vector<uint8_t> huge = Utf16File({u"first", u"second"});
  // Pairs of 0x41 bytes form the unit 0x4141, never a line feed, so the third line has no end and
  // text 3 stays empty.
  huge.resize(1 << 20, 0x41);  // then a megabyte without a line end
  root.Write("Hard Disk/Languages/EN/EnglishStrings.txt", huge);
  root.Write("Hard Disk/Languages/EN/WarningsMIO.txt", huge);
  LanguageTexts texts(root.fs());
  EXPECT_EQ(texts.Text(2), u"second");
  EXPECT_EQ(texts.Text(3), u"");
  char16_t dest[150];
  // The same file gives "second" as text 2 but as warning 1, because warnings count from 0.
  texts.GetWarningText(14, 1, dest);
  EXPECT_EQ(std::u16string(dest), u"second");
}

// The fallback is decided for each warnings file: node 14 has a German file and uses it, node 4
// has none and gets the English one.
TEST_F(LanguageTextsTest, WarningTextsByNodeWithEnglishFallbackPerFile) {
  SetConfig("German");
  LanguageTexts texts(root.fs());
  char16_t dest[150];
  texts.GetWarningText(14, 1, dest);
  EXPECT_EQ(std::u16string(dest), u"0E01 DE HAUPT");
  texts.GetWarningText(4, 2, dest);  // no WarningsFH3.txt in German
  EXPECT_EQ(std::u16string(dest), u"0402 EN FH3 HIGH LIMIT");
  std::fill(std::begin(dest), std::end(dest), u'#');
  // Warning 0 leaves the start of the buffer alone, yet the last of the 150 units is still set to
  // zero. Callers must therefore always pass a full 150-unit buffer.
  texts.GetWarningText(14, 0, dest);
  EXPECT_EQ(dest[0], u'#');
  EXPECT_EQ(dest[149], u'\0');
  texts.GetWarningText(9, 1, dest);  // a Fan/Heater Interface has no warnings file
  EXPECT_EQ(dest[0], u'\0');
}

// No Russian folder exists here, so the paths are built from the configured language without
// looking for the files. Node and warning numbers are padded to two digits, graphic numbers to
// three.
TEST_F(LanguageTextsTest, PathsFollowTheCurrentFolder) {
  SetConfig("Russian");
  LanguageTexts texts(root.fs());
  EXPECT_EQ(texts.WarningBitmapPath(2, 5),
            "\\Hard Disk\\Languages\\RU\\WarningBitmaps\\NID_02_WARNING_ID_05.bmp");
  EXPECT_EQ(texts.WarningTextFilePath(14, 12),
            "\\Hard Disk\\Languages\\RU\\WarningBitmaps\\NID_14_WARNING_ID_12.txt");
  EXPECT_EQ(texts.LanguageBitmapPath(5),
            "\\Hard Disk\\Languages\\RU\\Bitmaps\\GRAPHIC_005_MAIN_MC_BUTTON.BMP");
  // Graphic numbers 0 and 78 lie outside the known pictures and give an empty path.
  EXPECT_EQ(texts.LanguageBitmapPath(0), "");
  EXPECT_EQ(texts.LanguageBitmapPath(78), "");
}

TEST_F(LanguageTextsTest, LanguageBitmapHasNoEnglishFallback) {
  // Qt keeps references to argc and argv, so they must live as long as the application object.
  int argc = 1;
  char arg0[] = "t";
  char* argv[] = {arg0, nullptr};
  QGuiApplication app(argc, argv);
  QImage picture(105, 40, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const auto path =
      root.path() / "Hard Disk/Languages/EN/Bitmaps/GRAPHIC_001_MAIN_TIMERS_BUTTON.BMP";
  // QImage::save does not create missing folders.
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "BMP"));
  LanguageTexts texts(root.fs());
  const QImage loaded = LoadLanguageBitmap(texts, 1);
  EXPECT_EQ(loaded.size(), QSize(105, 40));
  EXPECT_EQ(loaded.pixelColor(50, 20), QColor(Qt::red));
  // The picture exists only in the English folder, so after the switch to German the result must
  // be a null image.
  texts.SelectLanguage(6);
  EXPECT_TRUE(LoadLanguageBitmap(texts, 1).isNull());
  root.Write("Hard Disk/Languages/DE/Bitmaps/GRAPHIC_002_MAIN_TEMP_BUTTON.BMP", "not a bitmap");
  EXPECT_TRUE(LoadLanguageBitmap(texts, 2).isNull());
}

// There is no Danish folder, so the help text comes from the English one. The byte-order mark and
// CR LF are passed on unchanged.
TEST_F(LanguageTextsTest, HelpTextKeepsItsMarkAndLineEnds) {
  root.Write("Hard Disk/Languages/EN/BphCalibHelp.txt", Utf16File({u"Line one", u"Line two"}));
  SetConfig("Danish");
  LanguageTexts texts(root.fs());
  char16_t buffer[2001];
  ASSERT_TRUE(texts.ReadHelpText("BphCalibHelp.txt", buffer, 1999));
  EXPECT_EQ(std::u16string(buffer), u"\uFEFFLine one\r\nLine two\r\n");
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  EXPECT_FALSE(texts.ReadHelpText("Missing.txt", buffer, 1999));
  // A failed read does not touch the caller's buffer.
  EXPECT_EQ(buffer[0], u'#');
  // At most `size` bytes are read.
  ASSERT_TRUE(texts.ReadHelpText("BphCalibHelp.txt", buffer, 10));
  // Ten bytes are five units: the mark and "Line".
  EXPECT_EQ(std::u16string(buffer), u"\uFEFFLine");
}

// One thread reads a warning while this one switches between English and German six times. Each
// read must give one language's complete text, never a mixture or an empty one.
TEST_F(LanguageTextsTest, WarningReadsDuringALanguageChangeAreSafe) {
  LanguageTexts texts(root.fs());
  char16_t dest[150];
  texts.GetWarningText(14, 1, dest);
  std::atomic<bool> stop{false};
  std::thread link([&] {
    char16_t local[150];
    while (!stop.load()) {
      texts.GetWarningText(14, 1, local);
      const std::u16string t(local);
      // ASSERT_TRUE returns from the lambda on failure, which ends the thread and still lets
      // join() finish.
      ASSERT_TRUE(t == u"0E01 EN MAIN" || t == u"0E01 DE HAUPT");
    }
  });
  for (int i = 0; i < 6; ++i) texts.SelectLanguage(i % 2 ? 6 : 0);
  // Must come before join(), since the reader loops until it sees the flag.
  stop = true;
  link.join();
}

}  // namespace
}  // namespace kelvor::language
