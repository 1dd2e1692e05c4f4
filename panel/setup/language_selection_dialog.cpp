// The language choice: thirteen buttons, each with the language's own name and its English one;
// the current language is shown pressed. A press selects that language and closes the dialog;
// the menu that opened it then reloads the language bitmaps of every window.
#include <QAbstractButton>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/model/link/dialog_ids.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::setup {
namespace {

using platform::ControlKind;

// Ties a button to the index that LanguageTexts uses for its language. The same index is passed to
// SelectLanguage on a press and compared with GetLanguageIndex to find the button to show pressed.
struct LanguageButton {
  int control;
  int languageIndex;
  unsigned ownName;  // text number of the language's name in that language
  // %1 takes the language's own name. The English name is fixed text, so it stays readable
  // whichever language is current.
  const char* format;
};

// The text numbers follow the alphabet, with English at 477 between Dutch and French, whereas
// English has language index 0. One cannot be worked out from the other.
constexpr unsigned kTextEnglishName = 477;
constexpr unsigned kTextBulgarianName = 473;
constexpr unsigned kTextCzechName = 474;
constexpr unsigned kTextDanishName = 475;
constexpr unsigned kTextDutchName = 476;
constexpr unsigned kTextFrenchName = 478;
constexpr unsigned kTextGermanName = 479;
constexpr unsigned kTextHungarianName = 480;
constexpr unsigned kTextPolishName = 481;
constexpr unsigned kTextPortugueseName = 482;
constexpr unsigned kTextRomanianName = 483;
constexpr unsigned kTextRussianName = 484;
constexpr unsigned kTextSpanishName = 485;

// The control ids do not run in step with the languages either: Dutch has 1504, between 1495 and
// 1496. Always go through this table to get from an id to a language.
constexpr LanguageButton kLanguages[] = {
    {1492, 0, kTextEnglishName, "%1\n(English)"},
    {1493, 1, kTextBulgarianName, "%1\n(Bulgarian)"},
    {1494, 2, kTextCzechName, "%1\n(Czech)"},
    {1495, 3, kTextDanishName, "%1\n(Danish)"},
    {1504, 4, kTextDutchName, "%1\n(Dutch)"},
    {1496, 5, kTextFrenchName, "%1\n(French)"},
    {1497, 6, kTextGermanName, "%1\n(German)"},
    {1498, 7, kTextHungarianName, "%1\n(Hungarian)"},
    {1499, 8, kTextPolishName, "%1\n(Polish)"},
    {1500, 9, kTextPortugueseName, "%1\n(Portuguese)"},
    {1501, 10, kTextRomanianName, "%1\n(Romanian)"},
    {1502, 11, kTextRussianName, "%1\n(Russian)"},
    {1503, 12, kTextSpanishName, "%1\n(Spanish)"},
};

// Four columns of 70 x 28 dialog units, in the order of the table.
#define LANGUAGE_BUTTON(i, id) \
  { id, ControlKind::kPushButton, "", 6 + ((i) % 4) * 74, 6 + ((i) / 4) * 32, 70, 28 }
// The first argument is the position in the grid and the second must be the id of the same row in
// kLanguages. Position 6 falls in column 2, row 1, so x is 6 + 2 * 74 = 154 and y is 6 + 32 = 38.
// The last row holds a single button.
constexpr platform::ControlTemplate kControls[] = {
    LANGUAGE_BUTTON(0, 1492),  LANGUAGE_BUTTON(1, 1493),  LANGUAGE_BUTTON(2, 1494),
    LANGUAGE_BUTTON(3, 1495),  LANGUAGE_BUTTON(4, 1504),  LANGUAGE_BUTTON(5, 1496),
    LANGUAGE_BUTTON(6, 1497),  LANGUAGE_BUTTON(7, 1498),  LANGUAGE_BUTTON(8, 1499),
    LANGUAGE_BUTTON(9, 1500),  LANGUAGE_BUTTON(10, 1501), LANGUAGE_BUTTON(11, 1502),
    LANGUAGE_BUTTON(12, 1503),
};
#undef LANGUAGE_BUTTON
constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kLanguageSelection, 302, 134, "LANGUAGE", "System", 8, kControls};

class LanguageSelectionDialog : public platform::CeDialog {
 public:
  LanguageSelectionDialog(QWidget* owner, kit::PanelContext& context)
      : platform::CeDialog(kTemplate, owner), context_(context) {
    for (const LanguageButton& b : kLanguages) {
      setControlText(b.control, QString::fromUtf8(b.format).arg(kit::Tr(context.texts, b.ownName)));
      if (auto* button = qobject_cast<QAbstractButton*>(control(b.control))) {
        button->setCheckable(true);
      }
    }
    // Must follow the loop, because Qt ignores setChecked on a button that is not yet checkable.
    ShowCurrentLanguage();
    centreOverOwner();
  }

 protected:
  void onCommand(int id) override {
    for (const LanguageButton& b : kLanguages) {
      if (b.control != id) continue;
      context_.texts.SelectLanguage(b.languageIndex);
      // A click toggles a checkable button, so pressing the current language would leave it
      // unpressed. Setting all the buttons again from the selected index corrects that.
      ShowCurrentLanguage();
      accept();
      break;
    }
    platform::CeDialog::onCommand(id);
  }

 private:
  // Works from the index the texts report, not from the button pressed, so at most one button ends
  // up checked.
  void ShowCurrentLanguage() {
    const int current = context_.texts.GetLanguageIndex();
    for (const LanguageButton& b : kLanguages) {
      if (auto* button = qobject_cast<QAbstractButton*>(control(b.control))) {
        button->setChecked(b.languageIndex == current);
      }
    }
  }

  kit::PanelContext& context_;
};

}  // namespace

kit::DialogMaker MakeLanguageSelectionDialog;
std::unique_ptr<platform::CeDialog> MakeLanguageSelectionDialog(QWidget* owner,
                                                                kit::PanelContext& context) {
  return std::make_unique<LanguageSelectionDialog>(owner, context);
}

}  // namespace kelvor::setup
