// The language folders built from data/languages: the bytes the panel reads, the pictures it
// draws, and the checks that keep a translation loadable.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "panel/model/language/language_texts.h"
#include "panel/resources/language_bitmap.h"
#include "support/temp_root.h"
#include "tools/langgen/bitmap_file.h"
#include "tools/langgen/generator.h"
#include "tools/langgen/language_catalog.h"
#include "tools/langgen/panel_text_file.h"
#include "tools/langgen/qt_pictures.h"
#include "tools/langgen/validator.h"

namespace kelvor::langgen {
namespace {

namespace fs = std::filesystem;

fs::path SourcesRoot() {
  return KELVOR_LANGUAGE_SOURCES;
}

// The braced second argument becomes a default-constructed end iterator, so the whole stream is
// read. Binary mode keeps CR, LF and zero bytes as stored, which the byte-level tests need.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates, so a shorter text leaves nothing of the longer file behind. The stream is a temporary
// that closes at the end of the statement, and the bytes are in the file before the next read.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Drops the decoder's list of problems, so it suits files whose form is checked elsewhere. The
// line with index n - 1 holds text number n in the strings file.
std::vector<std::u16string> ReadLines(const fs::path& path) {
  return DecodePanelTextFile(ReadBytes(path)).lines;
}

void WriteLines(const fs::path& path, const std::vector<std::u16string>& lines) {
  WriteBytes(path, EncodePanelTextFile(lines));
}

// Matches a part of a message, so a test can name the rule that must fire without fixing the whole
// wording.
bool HasProblem(const ValidationReport& report, const std::string& part) {
  for (const auto& problem : report.problems) {
    if (problem.find(part) != std::string::npos) return true;
  }
  return false;
}

std::string AllProblems(const ValidationReport& report) {
  std::string all;
  for (const auto& problem : report.problems) all += problem + "\n";
  return all;
}

// One English root built from the real sources, shared by the tests; each test that changes
// files works on its own copy.
class LanguageFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Owned by the suite so that it ends before the process's exit handlers run.
    static int argc = 1;
    // A writable array, because argv needs char* and not const char*. It is static like argc and
    // argv, since QGuiApplication keeps using them for as long as it lives.
    static char arg0[] = "language_data_tests";
    static char* argv[] = {arg0, nullptr};
    // Comes before the pictures are made, because drawing text with Qt needs a running
    // QGuiApplication.
    app_ = std::make_unique<QGuiApplication>(argc, argv);
    built_ = std::make_unique<testing::TempRoot>();
    std::vector<std::string> problems;
    shared_ = std::make_unique<SharedSources>(LoadSharedSources(SourcesRoot(), problems));
    QtPictureMaker pictures;
    // English only: the rules are checked on it; every language is checked in the build's root.
    const LanguageSource source = LoadLanguageSource(SourcesRoot() / "EN", problems);
    GenerateLanguage(source, *shared_, pictures, built_->path(), problems);
    WriteLanguageConfig(built_->path(), "English", problems);
    // Keeps what loading, generating and writing the configuration reported. The first test
    // examines it, so a failed build shows there with its message instead of stopping the set-up.
    generationProblems_ = problems;
  }
  // Ends in the reverse order of the set-up, with the Qt application last.
  static void TearDownTestSuite() {
    built_.reset();
    shared_.reset();
    app_.reset();
  }

  static fs::path En() { return built_->path() / "Languages" / "EN"; }

  // A copy of the built root in which a test may change files.
  fs::path Copy() {
    // Works once in a test: without an overwrite option, a second copy onto the same files would
    // fail. GoogleTest makes a new fixture object for each test, so scratch_ starts fresh every
    // time.
    fs::copy(built_->path(), scratch_.path(), fs::copy_options::recursive);
    return scratch_.path();
  }

  // Holds any root, built or changed, against the same shared sources. The measure is given by
  // pointer and lives until the call returns.
  ValidationReport Validate(const fs::path& root) {
    QtTextMeasure measure;
    return ValidateLanguageRoot(root, *shared_, &measure);
  }

  static std::unique_ptr<QGuiApplication> app_;
  static std::unique_ptr<testing::TempRoot> built_;
  static std::unique_ptr<SharedSources> shared_;
  static std::vector<std::string> generationProblems_;
  testing::TempRoot scratch_;
};

std::unique_ptr<QGuiApplication> LanguageFiles::app_;
std::unique_ptr<testing::TempRoot> LanguageFiles::built_;
std::unique_ptr<SharedSources> LanguageFiles::shared_;
std::vector<std::string> LanguageFiles::generationProblems_;

TEST_F(LanguageFiles, EnglishSourcesBuildAndPassEveryCheck) {
  // front() is evaluated just when the check fails, and then the list has an entry, so streaming
  // it cannot touch an empty vector.
  EXPECT_TRUE(generationProblems_.empty()) << generationProblems_.front();
  const ValidationReport report = Validate(built_->path());
  EXPECT_EQ(report.languages, std::vector<std::string>{"EN"});
  EXPECT_TRUE(report.problems.empty()) << AllProblems(report);
}

TEST_F(LanguageFiles, EveryLanguageOfTheBuildPassesEveryCheck) {
#ifndef KELVOR_BUILT_ROOT
  // Without a built root there is nothing to validate, so the test reports itself as skipped and
  // not as passed.
  GTEST_SKIP() << "the sanitizer builds do not build the language files";
#else
  const ValidationReport report = Validate(KELVOR_BUILT_ROOT);
  std::vector<std::string> expected;
  for (const auto& folder : LanguageFolders(SourcesRoot()))
    expected.push_back(folder.filename().string());
  std::vector<std::string> found = report.languages;
  // Both lists are sorted because the order in which folders are found does not matter here.
  // Comparing the whole lists catches a language that was not built as well as one without
  // sources.
  std::sort(expected.begin(), expected.end());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, expected);
  EXPECT_NE(std::find(found.begin(), found.end(), "EN"), found.end());
  EXPECT_TRUE(report.problems.empty()) << AllProblems(report);
#endif
}

TEST_F(LanguageFiles, StringsFileStartsWithMarkAndTextOneAndEndsEveryLineWithCrLf) {
  const std::string bytes = ReadBytes(En() / "EnglishStrings.txt");
  // The length is given because the literal is full of zero bytes, at the first of which a plain C
  // string would end. Fifteen characters and the CR, at two bytes each, make the 32; the two bytes
  // of the mark stand in front.
  const std::string first =
      "\xFF\xFE" + std::string("C\0O\0N\0T\0I\0N\0U\0O\0U\0S\0 \0F\0L\0O\0W\0\r\0\n\0", 32);
  ASSERT_GE(bytes.size(), first.size());
  EXPECT_EQ(bytes.substr(0, first.size()), first);
  // The last line must be closed like the others: these four bytes are CR and LF as 16-bit units,
  // low byte first.
  EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\r\0\n\0", 4));
  EXPECT_LE(bytes.size(), kStringsFileBytes);
  const DecodedTextFile decoded = DecodePanelTextFile(bytes);
  EXPECT_TRUE(decoded.problems.empty());
  // Stops the test when the count is wrong, because the lines below index up to 512. Texts are
  // numbered from 1, hence the "- 1" in each index.
  ASSERT_EQ(decoded.lines.size(), 520u);
  EXPECT_EQ(decoded.lines[97 - 1], u" UNLOAD BUSHELS SETUP SCREEN - 17");
  EXPECT_EQ(decoded.lines[513 - 1], u"Restart the heat timer at %d:%02d?");
}

TEST_F(LanguageFiles, WarningLinesCarryNodeAndWarningOfTheirFile) {
  const auto fh3 = ReadLines(En() / "WarningsFH3.txt");
  ASSERT_GT(fh3.size(), 5u);
  // The index is the warning number, and the prefix is two hexadecimal pairs: node 04, then
  // warning 05. For the MIO file below, index 11 gives 0B after node 0E.
  EXPECT_EQ(fh3[5].substr(0, 5), u"0405 ");
  EXPECT_NE(fh3[5].find(u"FAN/HEATER #3"), std::u16string::npos);
  const auto mio = ReadLines(En() / "WarningsMIO.txt");
  ASSERT_GT(mio.size(), 11u);
  EXPECT_EQ(mio[11].substr(0, 4), u"0E0B");  // the history reads these digits back
  for (const auto& file : WarningsFiles()) {
    EXPECT_TRUE(DecodePanelTextFile(ReadBytes(En() / std::string(file.fileName))).problems.empty())
        << file.fileName;
  }
}

TEST_F(LanguageFiles, EveryButtonPictureLoadsAtTheSizeOfItsButton) {
  for (const auto& bitmap : ButtonBitmaps()) {
    const fs::path path = En() / "Bitmaps" / std::string(bitmap.fileName);
    const QImage image(QString::fromStdString(path.string()));
    // A picture that cannot be read ends the test here, since its size and header would tell
    // nothing more.
    ASSERT_FALSE(image.isNull()) << bitmap.fileName;
    EXPECT_EQ(image.width(), bitmap.width) << bitmap.fileName;
    EXPECT_EQ(image.height(), bitmap.height) << bitmap.fileName;
    const auto info = ReadBmpInfo(ReadBytes(path));
    ASSERT_TRUE(info);
    // The rear-discharge frames of the warning help are flat-coloured pictures like the others.
    EXPECT_EQ(info->bitsPerPixel, bitmap.look == ButtonLook::kAnimation ? 8 : 24)
        << bitmap.fileName;
  }
  // The caption is drawn in white letters across the middle of the blue TIMERS face.
  const QImage timers(
      QString::fromStdString((En() / "Bitmaps" / "GRAPHIC_001_MAIN_TIMERS_BUTTON.BMP").string()));
  // Counts bright pixels in a window of 85 x 16 = 1360 pixels in the middle of the button. qGray
  // weighs blue lightly: pure blue comes to 39 and white to 255, so a limit of 200 picks out the
  // letters. Their exact shape may vary with the font, which is why the check asks for just more
  // than 80.
  int letterPixels = 0;
  for (int x = 10; x < 95; ++x) {
    for (int y = 12; y < 28; ++y) letterPixels += qGray(timers.pixel(x, y)) > 200 ? 1 : 0;
  }
  EXPECT_GT(letterPixels, 80);
}

TEST_F(LanguageFiles, EveryWarningHasItsHelpPictureAndDetailText) {
  int pictures = 0;
  for (const auto& file : WarningsFiles()) {
    // Some nodes use the pictures of another node. Their files are passed over, because no
    // pictures exist under their own number.
    if (PictureNodeId(file.nodeId) != file.nodeId) continue;
    const auto lines = ReadLines(En() / std::string(file.fileName));
    for (std::size_t w = 1; w < lines.size(); ++w) {
      const std::string stem = WarningFileStem(file.nodeId, static_cast<int>(w));
      const QImage image(
          QString::fromStdString((En() / "WarningBitmaps" / (stem + ".bmp")).string()));
      EXPECT_EQ(image.size(), QSize(500, 400)) << stem;
      const std::string bytes = ReadBytes(En() / "WarningBitmaps" / (stem + ".bmp"));
      const auto info = ReadBmpInfo(bytes);
      ASSERT_TRUE(info) << stem;
      EXPECT_EQ(info->bitsPerPixel, 8) << stem;
      // Compression 1 is the run-length coding for 8-bit bitmaps. Uncoded, 500 x 400 pixels would
      // take 200000 bytes, so the size limit below also demands that the coding saves at least
      // half.
      EXPECT_EQ(info->compression, 1) << stem;
      EXPECT_LT(bytes.size(), 100000u) << stem;
      const DecodedTextFile detail =
          DecodePanelTextFile(ReadBytes(En() / "WarningBitmaps" / (stem + ".txt")));
      EXPECT_TRUE(detail.problems.empty()) << stem;
      EXPECT_FALSE(detail.lines.empty()) << stem;
      ++pictures;
    }
  }
  // Guards against a loop that passes because it found no warnings to look at.
  EXPECT_GT(pictures, 40);
  // Fan/Heater #2 to #6 share the pictures of #1.
  EXPECT_FALSE(fs::exists(En() / "WarningBitmaps" / "NID_03_WARNING_ID_01.bmp"));
}

TEST_F(LanguageFiles, HelpTextsAndConfigurationAreInThePanelsForm) {
  for (const auto& file : HelpFiles()) {
    const std::string bytes = ReadBytes(En() / std::string(file.fileName));
    EXPECT_TRUE(DecodePanelTextFile(bytes).problems.empty()) << file.fileName;
    // Each help file has its own limit, counted in bytes of the encoded file, so the mark and the
    // line ends use up part of it.
    EXPECT_LE(bytes.size(), file.maxBytes) << file.fileName;
  }
  // The configuration is the bare name: no mark, no line end, one byte a letter.
  EXPECT_EQ(ReadBytes(built_->path() / "KelvorLangConfig.txt"), "English");
}

// A translation that changes every text passes; an unchanged copy of English does not.
TEST_F(LanguageFiles, ACopyOfEnglishIsNoTranslation) {
  const fs::path root = Copy();
  const fs::path de = root / "Languages" / "DE";
  fs::copy(root / "Languages" / "EN", de, fs::copy_options::recursive);
  // The strings file is named after its language, so the copy needs the German name. With that
  // done, what is left to complain about is the English text itself.
  fs::rename(de / "EnglishStrings.txt", de / "GermanStrings.txt");
  const ValidationReport copied = Validate(root);
  EXPECT_TRUE(HasProblem(copied, "DE: looks like an untranslated copy of English"))
      << AllProblems(copied);
  EXPECT_TRUE(HasProblem(copied, "DE: PlenumDiffHelp.txt is the English text"));

  // Lower case stands in for a translation: other words, same conversions, no wider.
  auto lower = [](std::vector<std::u16string> lines, std::size_t keep) {
    // The first `keep` characters of each line stay as they are. A capital directly after a
    // percent sign stays too, since it may be the letter of a conversion. Adding 32 turns a
    // capital A to Z into its small letter.
    for (auto& line : lines) {
      for (std::size_t k = keep; k < line.size(); ++k) {
        if (line[k] >= u'A' && line[k] <= u'Z' && (k == 0 || line[k - 1] != u'%')) line[k] += 32;
      }
    }
    return lines;
  };
  WriteLines(de / "GermanStrings.txt", lower(ReadLines(de / "GermanStrings.txt"), 0));
  for (const auto& file : WarningsFiles()) {
    const fs::path path = de / std::string(file.fileName);
    // Keeps four characters, the node and warning digits. Lowering them would turn 0E0B into 0e0b,
    // which the validator refuses, as the "lower-case prefix" case shows.
    WriteLines(path, lower(ReadLines(path), 4));
  }
  for (const auto& file : HelpFiles()) {
    const fs::path path = de / std::string(file.fileName);
    WriteLines(path, lower(ReadLines(path), 0));
  }
  const ValidationReport translated = Validate(root);
  // The order counts in this comparison: EN stands before DE in the report.
  EXPECT_EQ(translated.languages, (std::vector<std::string>{"EN", "DE"}));
  EXPECT_TRUE(translated.problems.empty()) << AllProblems(translated);
}

TEST_F(LanguageFiles, ValidatorFindsEachBrokenRule) {
  // One broken rule: breakIt damages the English folder of a copy, and problem is a part of the
  // message the validator must then give. The name appears in the output when the case fails.
  struct Case {
    const char* name;
    std::function<void(const fs::path& en)> breakIt;
    const char* problem;
  };
  // Makes a breaker that replaces one text. The inner lambda captures by value, because it runs
  // long after setText has returned. The number counts from 1 and must exist in the file, since
  // the index is not checked.
  auto setText = [](int number, std::u16string text) {
    return [number, text](const fs::path& en) {
      auto lines = ReadLines(en / "EnglishStrings.txt");
      lines[static_cast<std::size_t>(number - 1)] = text;
      WriteLines(en / "EnglishStrings.txt", lines);
    };
  };
  const Case cases[] = {
      {"no mark",
       [](const fs::path& en) {
         // Cuts off the two bytes of the mark and leaves the rest untouched.
         WriteBytes(en / "EnglishStrings.txt", ReadBytes(en / "EnglishStrings.txt").substr(2));
       },
       "EnglishStrings.txt does not begin with the byte-order mark"},
      {"LF alone",
       [](const fs::path& en) {
         std::string bytes = ReadBytes(en / "EnglishStrings.txt");
         bytes.erase(bytes.find(std::string("\r\0", 2)), 2);
         WriteBytes(en / "EnglishStrings.txt", bytes);
       },
       "line 1 ends with LF without CR"},
      {"used text empty", setText(304, u""), "text 304 is empty"},
      {"used text missing",
       [](const fs::path& en) {
         auto lines = ReadLines(en / "EnglishStrings.txt");
         // Drops texts 511 to 520. Text 518 is among them, and the message about it is the one
         // looked for.
         lines.resize(510);
         WriteLines(en / "EnglishStrings.txt", lines);
       },
       "text 518 is missing"},
      {"over 100 characters", setText(375, std::u16string(101, u'x')),
       "text 375 has 101 characters, 100 are shown"},
      {"over 150 characters", setText(250, std::u16string(151, u'x')),
       "text 250 has 151 characters, 150 are stored"},
      {"too wide", setText(330, u"THE DRYER IS SHUTTING DOWN NOW"),
       "text 330 \"THE DRYER IS SHUTTING DOWN NOW\" is"},
      {"too many characters", setText(356, u"HIGHEST VALUE ALLOWED"), "longer than 13 characters"},
      {"wrapped note too long", setText(68, std::u16string(60, u'y')), "text 67: "},
      {"file too long",
       [](const fs::path& en) {
         auto lines = ReadLines(en / "EnglishStrings.txt");
         // Each added line takes (40 + 2) x 2 = 84 bytes. The 400 of them make 33600, so they
         // exceed the 32768 bytes by themselves, whatever the real texts take.
         for (int n = 600; n < 1000; ++n) lines.push_back(std::u16string(40, u'z'));
         WriteLines(en / "EnglishStrings.txt", lines);
       },
       "the panel reads 32768"},
      {"wrong warning prefix",
       [](const fs::path& en) {
         auto lines = ReadLines(en / "WarningsFH2.txt");
         // The warning number stays right and just the node is wrong: 02 in a file whose lines
         // carry 03.
         lines[1].replace(0, 4, u"0201");
         WriteLines(en / "WarningsFH2.txt", lines);
       },
       "WarningsFH2.txt warning 1 does not begin with 0301"},
      {"lower-case prefix",
       [](const fs::path& en) {
         auto lines = ReadLines(en / "WarningsMIO.txt");
         // The same value in small letters: the check compares characters, not numbers.
         lines[11].replace(0, 4, u"0e0b");
         WriteLines(en / "WarningsMIO.txt", lines);
       },
       "WarningsMIO.txt warning 11 does not begin with 0E0B"},
      {"picture of the wrong size",
       [](const fs::path& en) {
         // A black picture in the right depth and height but one pixel too narrow, so the width
         // alone breaks the rule.
         WriteBytes(en / "Bitmaps" / "GRAPHIC_003_MAIN_SETUP_BUTTON.BMP",
                    EncodeBmp24(RgbImage{104, 40, std::vector<std::uint8_t>(104 * 40 * 3)}));
       },
       "GRAPHIC_003_MAIN_SETUP_BUTTON.BMP is 104 x 40 at 24 bits, expected 105 x 40"},
      {"missing detail text",
       [](const fs::path& en) { fs::remove(en / "WarningBitmaps" / "NID_15_WARNING_ID_02.txt"); },
       "WarningBitmaps/NID_15_WARNING_ID_02.txt is missing"},
      {"help file too long",
       [](const fs::path& en) {
         // 1000 characters and CR LF are 1002 units, or 2004 bytes; the mark brings the file to
         // 2006.
         WriteLines(en / "BphCalibHelp.txt", {std::u16string(1000, u'h')});
       },
       "BphCalibHelp.txt has 2006 bytes, the panel reads 1998"},
      {"configuration with line end",
       [](const fs::path& en) {
         // The breaker receives <root>/Languages/EN, and the configuration lies in the root, two
         // levels up.
         WriteBytes(en.parent_path().parent_path() / "KelvorLangConfig.txt", "English\r\n");
       },
       "KelvorLangConfig.txt holds"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so that no damage carries over and hides or causes the next
    // message. A case may produce further problems; the one named must be among them.
    testing::TempRoot scratch;
    fs::copy(built_->path(), scratch.path(), fs::copy_options::recursive);
    c.breakIt(scratch.path() / "Languages" / "EN");
    const ValidationReport report = Validate(scratch.path());
    EXPECT_TRUE(HasProblem(report, c.problem)) << c.name << ":\n" << AllProblems(report);
  }
}

TEST_F(LanguageFiles, TranslationMustKeepTheConversionsOfFormatTexts) {
  const fs::path root = Copy();
  const fs::path de = root / "Languages" / "DE";
  fs::copy(root / "Languages" / "EN", de, fs::copy_options::recursive);
  fs::rename(de / "EnglishStrings.txt", de / "GermanStrings.txt");
  auto lines = ReadLines(de / "GermanStrings.txt");
  // English text 513 has %d and %02d. This one keeps just the first, and a format call with the
  // usual two values would no longer match it.
  lines[513 - 1] = u"Heiztimer neu starten bei %d Minuten?";
  WriteLines(de / "GermanStrings.txt", lines);
  EXPECT_TRUE(HasProblem(Validate(root), "DE: text 513 must keep the conversions"));
}

TEST_F(LanguageFiles, GeneratorRefusesAGapInTheTextNumbers) {
  testing::TempRoot out;
  LanguageSource source;
  source.code = "EN";
  source.strings = {{1, u"one"}, {2, u"two"}, {4, u"four"}};
  // Empty shared sources are enough here, because the gap is the first problem reported.
  SharedSources shared;
  QtPictureMaker pictures;
  std::vector<std::string> problems;
  EXPECT_FALSE(GenerateLanguage(source, shared, pictures, out.path(), problems));
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.front().find("number 3 is missing"), std::string::npos) << problems.front();
  // A refused language leaves no strings file behind, so a half-made folder cannot pass for a
  // finished one.
  EXPECT_FALSE(fs::exists(out.path() / "Languages" / "EN" / "EnglishStrings.txt"));
  // The language name must match in case too: "English" is accepted in the set-up, "english" is
  // not.
  EXPECT_FALSE(WriteLanguageConfig(out.path(), "english", problems));
}

TEST_F(LanguageFiles, GeneratorRefusesACaptionTooLongForItsButton) {
  testing::TempRoot out;
  LanguageSource source;
  source.code = "EN";
  source.strings = {{1, u"one"}};
  source.buttons = {{1, u"TIMERS"}, {2, u"TEMPERATURE SETPOINTS OF ALL PLENUMS AND OF THE GRAIN"}};
  QtPictureMaker pictures;
  std::vector<std::string> problems;
  EXPECT_FALSE(GenerateLanguage(source, *shared_, pictures, out.path(), problems));
  // Exactly one problem: TIMERS fits its button, and the long caption is reported once, with the
  // number of its bitmap and the size it had to fit.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find("caption of bitmap 2 does not fit its 105 x 40 button"),
            std::string::npos)
      << problems.front();
}

// The command line the build uses: generate with a configuration, then validate the result.
TEST(LanggenCommand, BuildsAndValidatesARootAndRefusesUnknownLanguageNames) {
  // English alone keeps the run short; every language is checked in the build's root.
  testing::TempRoot sources;
  // These files lie beside the language folders and the tool reads them from the same sources
  // root, so they must come along with EN.
  for (const char* shared : {"notes.tsv", "used_texts.txt", "warning_pictures.tsv"}) {
    fs::copy_file(SourcesRoot() / shared, sources.path() / shared);
  }
  fs::copy(SourcesRoot() / "EN", sources.path() / "EN", fs::copy_options::recursive);
  testing::TempRoot out;
  const std::string tool = KELVOR_LANGGEN;
  // Single quotes keep the path one word for the shell that std::system starts.
  const std::string root = "'" + out.path().string() + "'";
  const std::string quiet = " 2>/dev/null";
  EXPECT_EQ(std::system((tool + " --sources '" + sources.path().string() + "' --out " + root +
                         " --config English" + quiet)
                            .c_str()),
            0);
  EXPECT_EQ(ReadBytes(out.path() / "KelvorLangConfig.txt"), "English");
  EXPECT_EQ(std::system((tool + " --validate " + root + " --sources '" + sources.path().string() +
                         "'" + quiet + " >/dev/null")
                            .c_str()),
            0);
  // An unknown name must fail and leave the earlier configuration alone, which the next line
  // checks.
  EXPECT_NE(std::system((tool + " --config Klingon --out " + root + quiet).c_str()), 0);
  EXPECT_EQ(ReadBytes(out.path() / "KelvorLangConfig.txt"), "English");
  // A broken root makes the validation fail.
  fs::remove(out.path() / "Languages" / "EN" / "WarningsMC.txt");
  EXPECT_NE(std::system((tool + " --validate " + root + " --sources '" + sources.path().string() +
                         "'" + quiet)
                            .c_str()),
            0);
}

}  // namespace
}  // namespace kelvor::langgen

namespace kelvor::langgen {
namespace {

// How far a picture read back by the panel is from the drawing it was made of.
struct Difference {
  double identical = 0;  // share of pixels with exactly the drawn colour
  int largest = 0;       // largest channel difference of any pixel
  double mean = 0;       // mean channel difference
};

// Walks the drawing's pixels, so the picture read back must be at least as large, and the drawing
// must have one pixel or more because the shares divide by their number. The drawing's bytes are
// red, green, blue without padding between rows.
Difference Compare(const RgbImage& drawn, const QImage& read) {
  Difference d;
  long long sum = 0, same = 0;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      const std::uint8_t* p = &drawn.rgb[(static_cast<std::size_t>(y) * drawn.width + x) * 3];
      const QRgb q = read.pixel(x, y);
      const int diffs[3] = {std::abs(p[0] - qRed(q)), std::abs(p[1] - qGreen(q)),
                            std::abs(p[2] - qBlue(q))};
      // The three differences are absolute, so their sum is zero just when every channel agrees;
      // the comparison then adds 1.
      same += diffs[0] + diffs[1] + diffs[2] == 0;
      for (int c : diffs) {
        sum += c;
        d.largest = std::max(d.largest, c);
      }
    }
  }
  const double pixels = static_cast<double>(drawn.width) * drawn.height;
  d.identical = static_cast<double>(same) / pixels;
  d.mean = static_cast<double>(sum) / (pixels * 3);
  return d;
}

QImage ReadThroughThePanel(const testing::TempRoot& root, const std::string& bytes) {
  // Always the same file name, so each picture needs a root of its own or replaces the last one.
  // The panel's loader is then given the same place written with backslashes.
  root.Write("Languages/EN/WarningBitmaps/NID_01_WARNING_ID_01.bmp", bytes);
  language::LanguageTexts texts(root.fs());
  return language::LoadBitmapFile(texts, "Languages\\EN\\WarningBitmaps\\NID_01_WARNING_ID_01.bmp");
}

// Runs, stretches without runs of odd and even length, one or two pixels left at a row's end:
// every form of the coding, read back by the panel's own bitmap loader.
TEST_F(LanguageFiles, RunLengthCodedPicturesReadBackExactlyInThePanel) {
  // The small widths leave rows of one to three pixels. 300 and 301 exceed 255, the longest run
  // one count byte can hold, so a row of a single colour must be split, as in 255 + 45.
  for (int width : {1, 2, 3, 7, 300, 301}) {
    SCOPED_TRACE(width);
    PaletteImage image;
    image.width = width;
    image.height = 5;
    // Twenty colours, no two alike: the lowest byte grows by 7 each time, from 12 to 145, without
    // wrapping. A wrong index therefore always shows as a wrong colour.
    for (int k = 0; k < 20; ++k)
      image.palette.push_back((0x0B1D07u * static_cast<std::uint32_t>(k) + 0x0A0B0Cu) & 0xFFFFFFu);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Row 0 has no equal neighbours, row 1 runs of seven, row 2 a run of up to 280 before
        // changing pixels, row 3 one single run. Row 4 has mostly different neighbours with a pair
        // here and there: x = 8 and x = 9 both give 13. No index exceeds 19, the last palette
        // entry.
        const int pattern = y == 0   ? x % 20
                            : y == 1 ? (x / 7) % 3
                            : y == 2 ? (x < 280 ? 4 : x % 5)
                            : y == 3 ? 9
                                     : (x * x) % 17;
        image.indices.push_back(static_cast<std::uint8_t>(pattern));
      }
    }
    testing::TempRoot root;
    const std::string bytes = EncodeBmp8Rle(image);
    const auto info = ReadBmpInfo(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->compression, 1);
    // A file one byte short is refused, so a cut-off picture is noticed from its header data and
    // length.
    EXPECT_FALSE(ReadBmpInfo(bytes.substr(0, bytes.size() - 1)));
    const QImage read = ReadThroughThePanel(root, bytes);
    ASSERT_EQ(read.size(), QSize(width, 5));
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t want =
            image.palette[image.indices[static_cast<std::size_t>(y * width + x)]];
        // The mask takes off the alpha byte, which the palette colours do not have.
        ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, want) << x << "," << y;
      }
    }
  }
}

// The 8-bit pictures look as the drawings do: the flat areas keep their colours exactly, the
// shades at the edges of letters and lines come out within a few steps.
TEST_F(LanguageFiles, EightBitWarningPicturesLookLikeTheirDrawings) {
  QtPictureMaker pictures;
  // With at least one picture planned, the loop checks at least one drawing, and the average
  // further down never divides by zero.
  ASSERT_FALSE(shared_->pictures.empty());
  int checked = 0;
  std::size_t bytes = 0;
  std::set<std::string> drawings;
  for (const auto& [stem, plan] : shared_->pictures) {
    // Several warnings can share a drawing; each drawing is checked once, under the first stem
    // that uses it.
    if (!drawings.insert(plan.drawing).second) continue;
    SCOPED_TRACE(stem);
    const RgbImage drawn =
        pictures.WarningPicture(plan, u"0105 PLENUM TEMPERATURE TOO HIGH ON FAN/HEATER",
                                u"Check the burner and the high limit switch.");
    const std::string file = EncodeBmp8Rle(ToPaletteImage(drawn));
    bytes += file.size();
    testing::TempRoot root;
    const Difference d = Compare(drawn, ReadThroughThePanel(root, file));
    // Up to 3 % of the pixels may differ. The mean limit keeps those differences small overall,
    // and the limit of 48 keeps any single one from standing out.
    EXPECT_GT(d.identical, 0.97);
    EXPECT_LT(d.mean, 0.5);
    EXPECT_LE(d.largest, 48);
    ++checked;
  }
  EXPECT_GE(checked, 5);
  // A tenth of the 24-bit file (600 kB) or less.
  EXPECT_LT(bytes / static_cast<std::size_t>(checked), 60000u);
  const RgbImage frame = pictures.RearDischarge(2, u"REAR DISCHARGE|PLUGGED");
  testing::TempRoot root;
  const Difference d =
      Compare(frame, ReadThroughThePanel(root, EncodeBmp8Rle(ToPaletteImage(frame))));
  EXPECT_GT(d.identical, 0.97);
}

}  // namespace
}  // namespace kelvor::langgen
