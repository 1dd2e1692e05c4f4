// The main window's line about unusable strings files: shown with the file's name when the
// panel falls back to English texts, absent when the texts are the language's own, and the
// panel comes up whatever stands in the files' places.

#include "panel/kit/language_problem_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLabel>

#include "panel/model/language/language_texts.h"
#include "support/panel_fixture.h"
#include "support/utf16_file.h"

namespace kelvor::app {
namespace {

class LanguageProblemLineTest : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override { kelvor::testing::TestApp(); }
  QLabel* line() { return main().findChild<QLabel*>(kit::kLanguageProblemLineName); }
  void MakeFifo(const std::string& relative) {
    std::filesystem::create_directories((root.path() / relative).parent_path());
    ASSERT_EQ(::mkfifo((root.path() / relative).c_str(), 0600), 0);
  }
};

TEST_F(LanguageProblemLineTest, APanelWithoutLanguagesSaysSoAcrossTheTopAndShowsEnglishTexts) {
  root.MakeFolder("Hard Disk");
  Start();
  ASSERT_NE(line(), nullptr);
  EXPECT_TRUE(line()->isVisible());
  EXPECT_EQ(
      line()->text().toStdString(),
      "No language files in \\Hard Disk\\Languages: the program's own English texts are shown.");
  EXPECT_EQ(line()->geometry(), QRect(0, 0, 640, line()->heightForWidth(640)));
  EXPECT_LE(line()->height(), 20) << "one line";
  EXPECT_LE(line()->fontMetrics().horizontalAdvance(line()->text()), 640);
  EXPECT_FALSE(panel->texts.Text(1).empty());
}

TEST_F(LanguageProblemLineTest, PipesInThePlacesOfTheLanguageFilesNeitherHoldTheStartNorGoUnnamed) {
  root.MakeFolder("Hard Disk");
  MakeFifo("Hard Disk/KelvorLangConfig.txt");
  MakeFifo("Hard Disk/Languages/EN/EnglishStrings.txt");
  MakeFifo("Hard Disk/Languages/EN/WarningsDIO.txt");
  MakeFifo("Hard Disk/Languages/EN/Bitmaps/GRAPHIC_001_MAIN_TIMERS_BUTTON.BMP");
  Start();
  ASSERT_NE(line(), nullptr);
  EXPECT_EQ(line()->text().toStdString(),
            "\\Hard Disk\\Languages\\EN\\EnglishStrings.txt is damaged or empty: the program's own "
            "English texts are shown.");
  // Too long for one line: it wraps onto a second rather than lose words.
  EXPECT_GT(line()->fontMetrics().horizontalAdvance(line()->text()), 640);
  EXPECT_GE(line()->height(), 2 * line()->fontMetrics().height());
  line()->grab().save(QString::fromStdString((root.path() / "line.png").string()));
}

TEST_F(LanguageProblemLineTest, UsableTextsShowNoLine) {
  root.Write("Hard Disk/Languages/EN/EnglishStrings.txt", kelvor::testing::Utf16File({u"one"}));
  Start();
  EXPECT_EQ(line(), nullptr);
  EXPECT_EQ(panel->texts.Text(1), u"one");
}

}  // namespace
}  // namespace kelvor::app
