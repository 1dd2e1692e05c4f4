/*
 * Shows two check boxes for each of sixteen outputs and fills them from bits of the shared status
 * image. One table, kBoxes, ties each box to a byte and bit; the layout macro takes its box ids
 * from the same table, so the drawing and the decoding cannot name different boxes. The
 * constructor makes the boxes display-only and fills them once, and each later status change runs
 * the same Refresh. The order of kBoxes matters: entry 2*i is output i's ACTIVATED box and entry
 * 2*i+1 its SHORTED box.
 */
#include "panel/service/light_outputs_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/help_box.h"
#include "panel/kit/input_boxes.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"

namespace kelvor::service {
namespace {

using platform::ControlKind;
namespace status = link::status;

// These are numbers of texts in the panel's language. The controls below carry an English caption
// beside the number.
constexpr unsigned kTextCaption = 380;
constexpr unsigned kTextActivated = 381;
constexpr unsigned kTextShorted = 382;
constexpr unsigned kTextHelp = 3;
constexpr unsigned kTextExit = 145;
constexpr unsigned kTextHelpCaption = 387;
constexpr int kNoId = -1;  // labels and groups the program never addresses

// Output n's ACTIVATED and SHORTED boxes: J1 outputs are bits 0 to 7 of the first byte, J2
// outputs bits 7 down to 0 of the second.
constexpr kit::InputBox kBoxes[] = {
    {1047, status::kLightOutputsActivated, 0},     {1045, status::kLightOutputsShorted, 0},
    {1062, status::kLightOutputsActivated, 1},     {1046, status::kLightOutputsShorted, 1},
    {1063, status::kLightOutputsActivated, 2},     {1048, status::kLightOutputsShorted, 2},
    {1064, status::kLightOutputsActivated, 3},     {1049, status::kLightOutputsShorted, 3},
    {1065, status::kLightOutputsActivated, 4},     {1050, status::kLightOutputsShorted, 4},
    {1066, status::kLightOutputsActivated, 5},     {1051, status::kLightOutputsShorted, 5},
    {1067, status::kLightOutputsActivated, 6},     {1052, status::kLightOutputsShorted, 6},
    {1068, status::kLightOutputsActivated, 7},     {1053, status::kLightOutputsShorted, 7},
    {1069, status::kLightOutputsActivated + 1, 7}, {1054, status::kLightOutputsShorted + 1, 7},
    {1070, status::kLightOutputsActivated + 1, 6}, {1055, status::kLightOutputsShorted + 1, 6},
    {1071, status::kLightOutputsActivated + 1, 5}, {1056, status::kLightOutputsShorted + 1, 5},
    {1072, status::kLightOutputsActivated + 1, 4}, {1057, status::kLightOutputsShorted + 1, 4},
    {1073, status::kLightOutputsActivated + 1, 3}, {1058, status::kLightOutputsShorted + 1, 3},
    {1074, status::kLightOutputsActivated + 1, 2}, {1059, status::kLightOutputsShorted + 1, 2},
    {1075, status::kLightOutputsActivated + 1, 1}, {1060, status::kLightOutputsShorted + 1, 1},
    {1076, status::kLightOutputsActivated + 1, 0}, {1061, status::kLightOutputsShorted + 1, 0},
};

// Output i (0..15): J1 in the left column, J2 in the right.
// clang-format off
#define OUTPUT(i, caption)                                                                     \
  {kNoId, ControlKind::kGroupBox, caption, 6 + (i / 8) * 162, 4 + (i % 8) * 27, 158, 26},      \
  {service::kBoxes[2 * i].box, ControlKind::kCheckBox, "ACTIVATED", 12 + (i / 8) * 162,                 \
   14 + (i % 8) * 27, 72, 10, kTextActivated},                                                 \
  {service::kBoxes[2 * i + 1].box, ControlKind::kCheckBox, "SHORTED", 88 + (i / 8) * 162,               \
   14 + (i % 8) * 27, 70, 10, kTextShorted}
// clang-format on

constexpr platform::ControlTemplate kControls[] = {
    OUTPUT(0, "J1-01 / SPARE"),
    OUTPUT(1, "J1-02 / BURNER 6"),
    OUTPUT(2, "J1-03 / FAN 6"),
    OUTPUT(3, "J1-04 / BURNER 5"),
    OUTPUT(4, "J1-05 / FAN 5"),
    OUTPUT(5, "J1-06 / BURNER 4"),
    OUTPUT(6, "J1-07 / FAN 4"),
    OUTPUT(7, "J1-08 / BURNER 3"),
    OUTPUT(8, "J2-01 / FAN 3"),
    OUTPUT(9, "J2-02 / BURNER 2"),
    OUTPUT(10, "J2-03 / FAN 2"),
    OUTPUT(11, "J2-04 / BURNER 1"),
    OUTPUT(12, "J2-05 / FAN 1"),
    OUTPUT(13, "J2-06 / LOAD"),
    OUTPUT(14, "J2-07 / UNLOAD"),
    OUTPUT(15, "J2-08 / START"),
    {kLightOutputsHelp, ControlKind::kPushButton, "HELP", 70, 224, 80, 20, kTextHelp},
    {kLightOutputsExit, ControlKind::kPushButton, "EXIT", 180, 224, 80, 20, kTextExit},
};
#undef OUTPUT

// Output 9 shows how the layout works: 9 / 8 = 1 picks the right column and 9 % 8 = 1 the second
// row, so its group stands at x 168, y 31. Its boxes are entries 18 and 19 of kBoxes, ids 1070 and
// 1055, both on bit 6 of their second byte. The lowest row ends at y 219, which leaves the buttons
// at 224 clear of it.
constexpr platform::DialogTemplate kTemplate{link::DialogId::kLightOutputs,
                                             331,
                                             250,
                                             "Display I/O Switch Light Outputs - 28",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

}  // namespace

// Both the image and the texts are kept by reference and must live as long as the dialog.
LightOutputsDialog::LightOutputsDialog(QWidget* owner, const link::SharedBytes& image,
                                       language::LanguageTexts& texts)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)),
      image_(image),
      texts_(texts) {
  // The boxes report what the controller reads, so they are made display-only before they are
  // first filled.
  kit::MakeDisplayOnly(*this, service::kBoxes);
  Refresh();
  centreOverOwner(20, 0);
}

void LightOutputsDialog::Refresh() {
  // The image is read afresh on each call and nothing is cached here, so the boxes show the state
  // at the last Refresh.
  kit::ShowInputs(*this, service::kBoxes, image_);
}

void LightOutputsDialog::onCommand(int id) {
  if (id == kLightOutputsHelp) {
    // Help opens on top of this dialog and does not end it; only EXIT calls accept() here.
    kit::ShowHelpText(this, texts_, "CheckLightOutputsHelp.txt", kTextHelpCaption);
  }
  if (id == kLightOutputsExit) accept();
  platform::CeDialog::onCommand(id);
}

// kit::DialogMaker is a function type, so this line declares the maker defined just below. If the
// definition's parameters drift from that type, it becomes a separate overload and the declared
// function is left without a body.
kit::DialogMaker MakeLightOutputsDialog;
std::unique_ptr<platform::CeDialog> MakeLightOutputsDialog(QWidget* owner,
                                                           kit::PanelContext& context) {
  return std::make_unique<LightOutputsDialog>(owner, context.shared.image, context.texts);
}

}  // namespace kelvor::service
