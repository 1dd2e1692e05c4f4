// The language choice of the extended setup menu: every screen that holds a language bitmap (the
// main button row, both menus, the other full-screen windows) and the menus' captions change at
// once, without a restart.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <string>

#include "panel/app/command_ids.h"
#include "panel/kit/dialog_maker.h"
#include "panel/kit/language_problem_line.h"
#include "panel/logs/view_selection_window.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/setup/burner_mode_dialog.h"
#include "panel/setup/extended_setup_selection_window.h"
#include "panel/setup/setup_selection_window.h"
#include "platform/widgets/bitmap_button.h"
#include "platform/widgets/ce_dialog.h"
#include "support/panel_fixture.h"

namespace kelvor::app {
namespace {

// Builds two made-up language folders, so that a text or picture shows which language it came
// from: text 461 reads "EN 461" or "DE 461", and button pictures are plain blue or plain red. The
// folders are on disk before the panel starts, which then comes up in English. The tests walk from
// the main window through the setup menu to the extended one, where pressing the language button
// and answering its dialog makes the choice. Afterwards they compare captions, pictures and the
// language index with what was chosen.
constexpr int kEnglishButton = 1492;
constexpr int kGermanButton = 1497;
// The index is not the button's offset: German's button is 1497 - 1492 = 5 after English's, which
// has index 0, yet German's index is 6.
constexpr int kGermanIndex = 6;
const QColor kEnglishColour(0, 0, 200);
const QColor kGermanColour(200, 0, 0);

class LanguageChoiceTest : public kelvor::testing::PanelFixture {
 protected:
  void SetUp() override {
    kelvor::testing::TestApp();
    // Both folders must exist before Start(), because the tests expect English pictures on the
    // main window without any choice having been made.
    WriteLanguage("EN", "EnglishStrings.txt", kEnglishColour);
    WriteLanguage("DE", "GermanStrings.txt", kGermanColour);
    Start();
  }
  // Texts "<code> <number>" and one-colour button bitmaps.
  void WriteLanguage(const std::string& code, const std::string& stringsFile, QColor colour) {
    std::u16string text = u"\xFEFF";
    // Line n carries the number n, so a caption also proves which text was looked up. 520 lines
    // cover the highest number checked here, 470.
    for (int n = 1; n <= 520; ++n) {
      const std::string line = code + " " + std::to_string(n) + "\r\n";
      text.append(line.begin(), line.end());
    }
    // The file is UTF-16, so its length in bytes is twice the number of code units: "EN 1\r\n" is
    // 6 units and 12 bytes.
    root.Write("Hard Disk/Languages/" + code + "/" + stringsFile,
               std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * 2));
    // The three pictures of one language share a colour, so a colour check tells the language but
    // not which bitmap number a button uses.
    for (int number : {3, 29, 41}) {
      QImage picture(20, 10, QImage::Format_RGB32);
      picture.fill(colour);
      const std::string name(language::LanguageBitmapFileName(number));
      const auto path = root.path() / ("Hard Disk/Languages/" + code + "/Bitmaps/" + name);
      // QImage::save does not create missing folders, so this has to come before it.
      root.MakeFolder("Hard Disk/Languages/" + code + "/Bitmaps");
      ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "BMP"));
    }
  }
  static QColor Colour(const platform::BitmapButton* b) { return b->picture().pixelColor(5, 5); }

  setup::SetupSelectionWindow& setup() {
    return *main().windowAs<setup::SetupSelectionWindow>(kit::PanelWindow::kSetupSelection);
  }
  setup::ExtendedSetupSelectionWindow& extended() {
    return *main().windowAs<setup::ExtendedSetupSelectionWindow>(
        kit::PanelWindow::kExtendedSetupSelection);
  }
  // The click does not return until the language dialog is closed, so the answer is queued first
  // and runs inside the dialog's own event loop. When this returns, the choice has been made. The
  // extended menu should already have been opened.
  void ChooseLanguage(int button) {
    QTimer::singleShot(0, [button] {
      platform::CeDialog* dialog = platform::CeDialog::OpenDialog(615);
      // A failed ASSERT leaves only this lambda, which is enough to keep the null dialog from
      // being used; the test itself goes on.
      ASSERT_NE(dialog, nullptr);
      dialog->sendCommand(button);
    });
    extended().button(setup::ExtendedSetupSelectionWindow::kLanguageButton)->click();
  }
};

TEST_F(LanguageChoiceTest, EveryHeldPictureAndTheMenuCaptionsChangeAtOnce) {
  ASSERT_EQ(Colour(main().button(kCommandSetup)), kEnglishColour);
  main().Command(kCommandSetup);
  EXPECT_EQ(setup().caption(), "EN 461");
  setup().button(setup::SetupSelectionWindow::kExtendedSetupButton)->click();
  EXPECT_EQ(extended().caption(), "EN 470");

  ChooseLanguage(kGermanButton);
  EXPECT_EQ(panel->texts.GetLanguageIndex(), kGermanIndex);
  EXPECT_EQ(extended().caption(), "DE 470");
  EXPECT_EQ(Colour(main().button(kCommandSetup)), kGermanColour) << "the main button row";
  EXPECT_EQ(Colour(setup().button(setup::SetupSelectionWindow::kExtendedSetupButton)),
            kGermanColour);
  EXPECT_EQ(Colour(extended().button(setup::ExtendedSetupSelectionWindow::kExitButton)),
            kGermanColour);
  // A full-screen window that is not shown at the moment changes too.
  auto* timerExit = window(kit::PanelWindow::kTimerSelect)->findChild<platform::BitmapButton*>();
  // The search names no particular button; any one with a picture will do, since the German
  // pictures are all the same red.
  ASSERT_NE(timerExit, nullptr);
  EXPECT_EQ(Colour(timerExit), kGermanColour);

  extended().button(setup::ExtendedSetupSelectionWindow::kExitButton)->click();
  EXPECT_EQ(setup().caption(), "DE 461");
  EXPECT_EQ(root.Read("Hard Disk/KelvorLangConfig.txt").find("German") != std::string::npos, true)
      << "the choice is kept for the next start";
}

// The view selection was never shown before the choice: it shows the chosen language once opened.
TEST_F(LanguageChoiceTest, TheViewSelectionFollowsTheChoiceToo) {
  // The reference is taken before the choice and used after it, so the test also relies on the
  // window being updated in place and not replaced.
  auto& selection = *main().windowAs<logs::ViewSelectionWindow>(kit::PanelWindow::kViewSelection);
  ASSERT_EQ(Colour(selection.button(logs::ViewButton::kExit)), kEnglishColour);
  main().Command(kCommandSetup);
  setup().button(setup::SetupSelectionWindow::kExtendedSetupButton)->click();
  ChooseLanguage(kGermanButton);
  extended().button(setup::ExtendedSetupSelectionWindow::kExitButton)->click();
  setup().button(setup::SetupSelectionWindow::kExitButton)->click();

  main().Command(kCommandView);
  ASSERT_TRUE(visible(kit::PanelWindow::kViewSelection));
  EXPECT_EQ(selection.caption(), "DE 469");
  EXPECT_EQ(Colour(selection.button(logs::ViewButton::kExit)), kGermanColour);
}

TEST_F(LanguageChoiceTest, ChoosingTheCurrentLanguageAgainChangesNothing) {
  main().Command(kCommandSetup);
  setup().button(setup::SetupSelectionWindow::kExtendedSetupButton)->click();
  ChooseLanguage(1492);  // English, the current one
  EXPECT_EQ(panel->texts.GetLanguageIndex(), 0);
  EXPECT_EQ(extended().caption(), "EN 470");
  EXPECT_EQ(Colour(main().button(kCommandSetup)), kEnglishColour);
  EXPECT_TRUE(visible(kit::PanelWindow::kExtendedSetupSelection));
}

// A dialog open over the main window while the language changes: the texts its template names
// by number follow, its caption too.
TEST_F(LanguageChoiceTest, AnOpenDialogsTemplateTextsFollowTheChosenLanguage) {
  const int firstHeaterGroup = setup::kBurnerModeControls[0].group;
  // Shown with show(), not run modally, so the menus can still be worked while it is open.
  // ChooseLanguage asks for its dialog by number, 615, and so does not pick up this one.
  std::unique_ptr<platform::CeDialog> dialog =
      kit::MakeDialog(link::DialogId::kBurnerMode, &main(), main().context());
  ASSERT_NE(dialog, nullptr);
  dialog->show();
  // The controls are looked up again at each check, so no pointer is held across the language
  // change.
  auto button = [&] { return qobject_cast<QAbstractButton*>(dialog->control(setup::kAllHighLow)); };
  auto group = [&] { return qobject_cast<QGroupBox*>(dialog->control(firstHeaterGroup)); };
  ASSERT_NE(button(), nullptr);
  ASSERT_NE(group(), nullptr);
  EXPECT_EQ(button()->text(), "EN 29");
  EXPECT_EQ(group()->title(), "EN 28");
  EXPECT_EQ(dialog->caption(), "EN 22");

  main().Command(kCommandSetup);
  setup().button(setup::SetupSelectionWindow::kExtendedSetupButton)->click();
  ChooseLanguage(kGermanButton);
  EXPECT_EQ(button()->text(), "DE 29");
  EXPECT_EQ(group()->title(), "DE 28");
  EXPECT_EQ(dialog->caption(), "DE 22");
}

// A language whose strings file is damaged: the English texts stand in and the main window says
// which file it is, until a language with usable files is chosen.
TEST_F(LanguageChoiceTest, ADamagedLanguageIsNamedOnTheScreenUntilAUsableOneIsChosen) {
  // Only a byte order mark is left, with no text after it. The panel is already running in
  // English, so the damage shows only when German is chosen.
  root.Write("Hard Disk/Languages/DE/GermanStrings.txt", std::string("\xFF\xFE"));
  auto line = [&] { return main().findChild<QLabel*>(kit::kLanguageProblemLineName); };
  EXPECT_EQ(line(), nullptr);
  main().Command(kCommandSetup);
  setup().button(setup::SetupSelectionWindow::kExtendedSetupButton)->click();
  ChooseLanguage(kGermanButton);
  // The index moves to German even though the texts shown stay English.
  EXPECT_EQ(panel->texts.GetLanguageIndex(), kGermanIndex);
  EXPECT_EQ(extended().caption(), "EN 470");
  ASSERT_NE(line(), nullptr);
  EXPECT_TRUE(line()->isVisible());
  EXPECT_EQ(line()->text().toStdString(),
            "\\Hard Disk\\Languages\\DE\\GermanStrings.txt is damaged or empty: English texts are "
            "shown.");
  ChooseLanguage(kEnglishButton);
  // findChild also finds hidden labels, so the line must be gone from the main window, not merely
  // hidden.
  EXPECT_EQ(line(), nullptr);
}

}  // namespace
}  // namespace kelvor::app
