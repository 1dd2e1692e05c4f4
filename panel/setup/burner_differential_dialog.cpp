/*
 * Lets the operator give each of six plenums a burner differential of 1 to 5 degrees. The
 * constructor copies the current values from the shared image into a working array; from then on
 * the buttons change only that array and the painting reads only from it. Nothing is sent while
 * the operator is choosing. The accept button compares the array with the image and raises one
 * change request for each plenum that differs.
 */
#include "panel/setup/burner_differential_dialog.h"

#include <QPainter>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/help_box.h"
#include "panel/kit/panel_context.h"
#include "panel/main_screen/screen_drawing.h"
#include "panel/main_screen/screen_text.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"

namespace kelvor::setup {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 85;
constexpr unsigned kTextPlenum6 = 86;  // to 91 for #1
constexpr unsigned kTextStep1 = 92;    // to 96 for +/- 5
constexpr unsigned kTextHelp = 3;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextHelpCaption = 364;

// Plenum #(p + 1): request codes 100 down to 95.
link::ChangeRequest DifferentialRequest(size_t plenum) {
  // The request codes fall as the plenum number rises, so the index is subtracted: index 0 keeps
  // 100 and index 5 gives 100 - 5 = 95. The index must stay below 6, or the cast yields a code
  // outside this run.
  return static_cast<link::ChangeRequest>(
      static_cast<size_t>(link::ChangeRequest::kBurnerDifferential1) - plenum);
}
// The texts are numbered backwards too: index 0 gives 86 + 5 - 0 = 91 and index 5 gives 86.
constexpr unsigned PlenumText(size_t plenum) {
  return kTextPlenum6 + 5 - static_cast<unsigned>(plenum);
}

// Where each plenum's line stands (client pixels), #1 first.
constexpr QPoint kLinePositions[] = {{15, 205},  {15, 112},  {15, 20},
                                     {197, 205}, {197, 112}, {197, 20}};

// Each column is listed from top to bottom, which runs against the plenum number. The button id
// and PlenumText must take the same index, or a caption would stand on another plenum's button.
constexpr platform::ControlTemplate kControls[] = {
    {kPlenumButtons[2], ControlKind::kPushButton, "PLENUM #3", 8, 24, 90, 20, PlenumText(2)},
    {kPlenumButtons[1], ControlKind::kPushButton, "PLENUM #2", 8, 77, 90, 20, PlenumText(1)},
    {kPlenumButtons[0], ControlKind::kPushButton, "PLENUM #1", 8, 130, 90, 20, PlenumText(0)},
    {kPlenumButtons[5], ControlKind::kPushButton, "PLENUM #6", 112, 24, 90, 20, PlenumText(5)},
    {kPlenumButtons[4], ControlKind::kPushButton, "PLENUM #5", 112, 77, 90, 20, PlenumText(4)},
    {kPlenumButtons[3], ControlKind::kPushButton, "PLENUM #4", 112, 130, 90, 20, PlenumText(3)},
    {kDifferentialStepButtons[0], ControlKind::kPushButton, "+/- 1 DEGREES", 222, 10, 104, 22,
     kTextStep1 + 0},
    {kDifferentialStepButtons[1], ControlKind::kPushButton, "+/- 2 DEGREES", 222, 38, 104, 22,
     kTextStep1 + 1},
    {kDifferentialStepButtons[2], ControlKind::kPushButton, "+/- 3 DEGREES", 222, 66, 104, 22,
     kTextStep1 + 2},
    {kDifferentialStepButtons[3], ControlKind::kPushButton, "+/- 4 DEGREES", 222, 94, 104, 22,
     kTextStep1 + 3},
    {kDifferentialStepButtons[4], ControlKind::kPushButton, "+/- 5 DEGREES", 222, 122, 104, 22,
     kTextStep1 + 4},
    {kBurnerDifferentialHelp, ControlKind::kPushButton, "HELP", 40, 188, 100, 22, kTextHelp},
    {kBurnerDifferentialAccept, ControlKind::kPushButton, "ACCEPT / EXIT", 190, 188, 100, 22,
     kTextAccept},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kBurnerDifferential,
                                             333,
                                             222,
                                             "MODIFYING BURNER DIFFERENTIAL SETTINGS - 15",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

}  // namespace

BurnerDifferentialDialog::BurnerDifferentialDialog(QWidget* owner, link::LinkShared& shared,
                                                   language::LanguageTexts& texts)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)),
      shared_(shared),
      texts_(texts) {
  // The array counts plenums from 0 and the image counts them from 1. The values are read once, so
  // a later change in the image does not show in an open dialog.
  for (size_t p = 0; p < kPlenumButtons.size(); ++p) {
    differentials_[p] = link::StatusView(shared_.image).BurnerDifferential(static_cast<int>(p) + 1);
  }
  centreOverOwner();
}

void BurnerDifferentialDialog::paintEvent(QPaintEvent* event) {
  // The base class paints first, so that the plenum lines land on top of its background.
  platform::CeDialog::paintEvent(event);
  QPainter p(this);
  // The line positions are measured from below the caption; without this shift every line would
  // stand one caption height too high.
  p.translate(0, kCaptionHeight);
  for (size_t plenum = 0; plenum < differentials_.size(); ++plenum) {
    // Red marks the plenum that the next step button will change; the others are blue.
    const main_screen::TextStyle style{platform::FontFace::kTahoma, 15, 700,
                                       plenum == selected_ ? QColor(255, 0, 0) : QColor(0, 0, 255)};
    const QPoint at = kLinePositions[plenum];
    const std::u16string name = texts_.Text(PlenumText(plenum));
    // The number is padded to three places, so the degree sign keeps its place after one, two or
    // three digits.
    const std::u16string line = main_screen::Format(
        u"%s: %3d %cF ", {std::u16string_view(name), main_screen::Num(differentials_[plenum]),
                          main_screen::kDegreeSign});
    main_screen::DrawTextInBox(p, QRect(at, QSize(180, 20)), line, style);
  }
}

void BurnerDifferentialDialog::onCommand(int id) {
  for (size_t p = 0; p < kPlenumButtons.size(); ++p) {
    if (id == kPlenumButtons[p]) {
      // Selecting only moves the mark; the values stay as they are. Before any plenum button is
      // pressed, the selection is #1.
      selected_ = p;
      update();
    }
  }
  // The step goes to the plenum selected when it is pressed.
  for (size_t s = 0; s < kDifferentialStepButtons.size(); ++s) {
    if (id == kDifferentialStepButtons[s]) {
      // Button index 0 stands for 1 degree, hence the + 1: the third button, id 1100, has index 2
      // and stores 3.
      differentials_[selected_] = static_cast<int>(s) + 1;
      update();
    }
  }
  if (id == kBurnerDifferentialHelp) {
    kit::ShowHelpText(this, texts_, "PlenumDiffHelp.txt", kTextHelpCaption);
  }
  if (id == kBurnerDifferentialAccept) {
    for (size_t p = 0; p < differentials_.size(); ++p) {
      // The image is read again here instead of comparing with the values at opening, so a choice
      // the image already holds raises no request.
      if (differentials_[p] ==
          link::StatusView(shared_.image).BurnerDifferential(static_cast<int>(p) + 1))
        continue;
      // The request carries a single byte, which the steps of 1 to 5 fit.
      const auto value = static_cast<uint8_t>(differentials_[p]);
      link::RaiseChangeRequest(shared_, DifferentialRequest(p), {&value, 1});
    }
    accept();
  }
  platform::CeDialog::onCommand(id);
}

// DialogMaker is a function type, so this declares a function, not a variable. The definition
// below must keep the same parameters and return type, or callers of this declaration would find
// no body.
kit::DialogMaker MakeBurnerDifferentialDialog;
std::unique_ptr<platform::CeDialog> MakeBurnerDifferentialDialog(QWidget* owner,
                                                                 kit::PanelContext& context) {
  // The caller owns the dialog, which keeps references into the context; the context must outlive
  // it.
  return std::make_unique<BurnerDifferentialDialog>(owner, context.shared, context.texts);
}

}  // namespace kelvor::setup
