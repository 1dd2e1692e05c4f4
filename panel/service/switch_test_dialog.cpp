/*
 * Shows the state of every wired switch input as a check box, laid out by connector and pin. Two
 * tables work together: kControls places and labels the boxes, and kBoxes gives the status byte
 * and bit for each box id. They are joined by id alone, so their order is free, but an id changed
 * in one must be changed in the other. The constructor titles the connector groups, makes the
 * boxes display-only and calls Refresh, which copies the image's bits into them.
 */
#include "panel/service/switch_test_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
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

constexpr unsigned kTextCaption = 205;
constexpr unsigned kTextConnector = 383;
constexpr unsigned kTextEncoder = 384;
constexpr unsigned kTextDipswitch = 385;
constexpr unsigned kTextDryerTypeSwitch = 386;
constexpr unsigned kTextExit = 145;
// PIN turns this id into a plain label. It marks the ground and supply pins, which have no bit in
// kBoxes.
constexpr int kNoId = -1;

// The ids run J3, J4, J6, J5, while the columns on the page run J3, J4, J5, J6.
constexpr int kJ3Group = 1429, kJ4Group = 1430, kJ6Group = 1431, kJ5Group = 1432;
constexpr int kEncoderGroup = 1433, kDipswitchGroup = 1434, kDryerTypeGroup = 1435;

// The bytes do not line up with the connectors whose names they carry. J4-01 and J4-02 are bits 2
// and 1 of kJ3, J5-01 is bit 0 of kJ4, and J6-09 is bit 0 of kMr.
constexpr size_t kJ6 = status::kControlState;      // 179
constexpr size_t kJ5 = status::kSwitchInputs;      // 180
constexpr size_t kJ4 = status::kSwitchInputs + 1;  // 181
constexpr size_t kJ3 = status::kSwitchInputs + 2;  // 182
// One byte serves three groups: bit 0 is the START input, bits 1 to 3 the dipswitch and bits 4 to
// 6 the encoder.
constexpr size_t kMr = status::kMeterRollByte;     // 183
// Switch n of the bank is bit 8 - n. Switch 6, NO GRAIN TEMP, is therefore bit 2, box 1138.
constexpr size_t kType = status::kDryerFamily;     // 225

// Along the connectors the bits run downwards from 7 to 0 and on into the next byte. The first
// entry is the exception: J3-04 is bit 0 of the byte whose bit 7 is J3-05.
constexpr kit::InputBox kBoxes[] = {
    // J3-04 to J3-09
    {1045, kJ3, 0},
    {1046, kJ3, 7},
    {1047, kJ3, 6},
    {1048, kJ3, 5},
    {1049, kJ3, 4},
    {1050, kJ3, 3},
    // J4-01 to J4-09
    {1071, kJ3, 2},
    {1070, kJ3, 1},
    {1069, kJ4, 7},
    {1051, kJ4, 6},
    {1052, kJ4, 5},
    {1053, kJ4, 4},
    {1054, kJ4, 3},
    {1055, kJ4, 2},
    {1056, kJ4, 1},
    // J5-01 to J5-09
    {1074, kJ4, 0},
    {1073, kJ5, 7},
    {1072, kJ5, 6},
    {1057, kJ5, 5},
    {1058, kJ5, 4},
    {1059, kJ5, 3},
    {1060, kJ5, 2},
    {1061, kJ5, 1},
    {1062, kJ5, 0},
    // J6-01 to J6-09
    {1077, kJ6, 7},
    {1076, kJ6, 6},
    {1075, kJ6, 5},
    {1063, kJ6, 4},
    {1064, kJ6, 3},
    {1065, kJ6, 2},
    {1066, kJ6, 1},
    {1067, kJ6, 0},
    {1068, kMr, 0},
    // encoder, dipswitch
    {1127, kMr, 4},
    {1128, kMr, 5},
    {1129, kMr, 6},
    {1130, kMr, 1},
    {1131, kMr, 2},
    {1132, kMr, 3},
    // dryer type switch bank, bit 7 first
    {1133, kType, 7},
    {1134, kType, 6},
    {1135, kType, 5},
    {1136, kType, 4},
    {1137, kType, 3},
    {1138, kType, 2},
    {1139, kType, 1},
    {1140, kType, 0},
};

// A pin of connector column c (0..3) in row r (0..9): a box or, with id kNoId, a label.
#define PIN(c, r, id, label)                                                                 \
  {                                                                                          \
    id, id == kNoId ? ControlKind::kStaticText : ControlKind::kCheckBox, label, 10 + (c)*86, \
        14 + (r)*12, 78, 10                                                                  \
  }
// Places a box by its own coordinates, for the groups below the connectors that do not follow the
// pin grid.
#define BOX(x, y, id, label) \
  { id, ControlKind::kCheckBox, label, x, y, 80, 10 }

// PIN works out the place from column and row: PIN(2, 3, 1057, ...) lands at x = 10 + 2*86 = 182
// and y = 14 + 3*12 = 50. Row 0 is pin 1, so this is J5-04, which kBoxes reads from bit 5 of kJ5.
// Row 9 ends at y 132, inside the group frame that ends at 140.
constexpr platform::ControlTemplate kControls[] = {
    {kJ3Group, ControlKind::kGroupBox, "J3 CONNECTOR", 4, 2, 84, 138},
    PIN(0, 0, kNoId, "DC GROUND"),
    PIN(0, 1, kNoId, "5VDC IN"),
    PIN(0, 2, kNoId, "12VDC IN"),
    PIN(0, 3, 1045, "BURNER 6 ON"),
    PIN(0, 4, 1046, "BURNER 6 AUTO"),
    PIN(0, 5, 1047, "FAN 6 ON"),
    PIN(0, 6, 1048, "FAN 6 AUTO"),
    PIN(0, 7, 1049, "BURNER 5 ON"),
    PIN(0, 8, 1050, "BURNER 5 AUTO"),
    PIN(0, 9, kNoId, "+12VDC"),
    {kJ4Group, ControlKind::kGroupBox, "J4 CONNECTOR", 90, 2, 84, 138},
    PIN(1, 0, 1071, "SPARE #3"),
    PIN(1, 1, 1070, "FAN 5 ON"),
    PIN(1, 2, 1069, "FAN 5 AUTO"),
    PIN(1, 3, 1051, "BURNER 4 ON"),
    PIN(1, 4, 1052, "BURNER 4 AUTO"),
    PIN(1, 5, 1053, "FAN 4 ON"),
    PIN(1, 6, 1054, "FAN 4 AUTO"),
    PIN(1, 7, 1055, "BURNER 3 ON"),
    PIN(1, 8, 1056, "BURNER 3 AUTO"),
    PIN(1, 9, kNoId, "+12VDC"),
    {kJ5Group, ControlKind::kGroupBox, "J5 CONNECTOR", 176, 2, 84, 138},
    PIN(2, 0, 1074, "SPARE #2"),
    PIN(2, 1, 1073, "FAN 3 ON"),
    PIN(2, 2, 1072, "FAN 3 AUTO"),
    PIN(2, 3, 1057, "BURNER 2 ON"),
    PIN(2, 4, 1058, "BURNER 2 AUTO"),
    PIN(2, 5, 1059, "FAN 2 ON"),
    PIN(2, 6, 1060, "FAN 2 AUTO"),
    PIN(2, 7, 1061, "BURNER 1 ON"),
    PIN(2, 8, 1062, "BURNER 1 AUTO"),
    PIN(2, 9, kNoId, "+12VDC"),
    {kJ6Group, ControlKind::kGroupBox, "J6 CONNECTOR", 262, 2, 84, 138},
    PIN(3, 0, 1077, "SPARE #1"),
    PIN(3, 1, 1076, "FAN 1 ON"),
    PIN(3, 2, 1075, "FAN 1 AUTO"),
    PIN(3, 3, 1063, "LOAD AUTO"),
    PIN(3, 4, 1064, "LOAD ON"),
    PIN(3, 5, 1065, "UNLOAD 2 SPEED"),
    PIN(3, 6, 1066, "UNLOAD 1 SPEED"),
    PIN(3, 7, 1067, "STOP"),
    PIN(3, 8, 1068, "START"),
    PIN(3, 9, kNoId, "+12VDC"),
    {kEncoderGroup, ControlKind::kGroupBox, "MR ENCODER", 4, 144, 84, 52, kTextEncoder},
    BOX(10, 156, 1127, "MR PUSH BUTON"),
    BOX(10, 168, 1128, "MR LEFT"),
    BOX(10, 180, 1129, "MR RIGHT"),
    {kDipswitchGroup, ControlKind::kGroupBox, "3 POS DIPSWITCH", 90, 144, 84, 52, kTextDipswitch},
    BOX(96, 156, 1130, "MANUAL"),
    BOX(96, 168, 1131, "AUX"),
    BOX(96, 180, 1132, "DEFAULTS"),
    {kDryerTypeGroup, ControlKind::kGroupBox, "DRYER TYPE SW", 176, 144, 170, 76,
     kTextDryerTypeSwitch},
    BOX(182, 156, 1133, "1 LENGTH (FT)"),
    BOX(182, 171, 1134, "2 SPARE"),
    BOX(182, 186, 1135, "3 TOWER"),
    BOX(182, 201, 1136, "4 SPARE"),
    BOX(264, 156, 1137, "5 SPARE"),
    BOX(264, 171, 1138, "6 NO GRAIN TEMP"),
    BOX(264, 186, 1139, "7 SPARE"),
    BOX(264, 201, 1140, "8 SPARE"),
    {kSwitchTestExit, ControlKind::kPushButton, "EXIT", 40, 226, 90, 24, kTextExit},
};
#undef PIN
#undef BOX

constexpr platform::DialogTemplate kTemplate{link::DialogId::kSwitchTest,
                                             347,
                                             258,
                                             "Display I/O Switch Test - 31",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

}  // namespace

SwitchTestDialog::SwitchTestDialog(QWidget* owner, const link::SharedBytes& image,
                                   language::LanguageTexts& texts)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)), image_(image) {
  // The four connector groups have no text number in the template, so their titles are composed
  // here. The connector name stays outside the translated text, and one text serves all four.
  const std::pair<int, const char*> connectors[] = {
      {kJ3Group, "J3"}, {kJ4Group, "J4"}, {kJ5Group, "J5"}, {kJ6Group, "J6"}};
  for (const auto& [group, name] : connectors) {
    setControlText(group, QString("%1 %2").arg(name, kit::Tr(texts, kTextConnector)));
  }
  // The boxes show inputs and must not be set by hand, so this comes before they are first filled.
  kit::MakeDisplayOnly(*this, service::kBoxes);
  Refresh();
  centreOverOwner();
}

// All the boxes are updated from the image in one call; the dialog keeps no copy of the bits.
void SwitchTestDialog::Refresh() {
  kit::ShowInputs(*this, service::kBoxes, image_);
}

void SwitchTestDialog::onCommand(int id) {
  // EXIT only closes the page. Nothing in this dialog sends anything to the dryer.
  if (id == kSwitchTestExit) accept();
  platform::CeDialog::onCommand(id);
}

kit::DialogMaker MakeSwitchTestDialog;
std::unique_ptr<platform::CeDialog> MakeSwitchTestDialog(QWidget* owner,
                                                         kit::PanelContext& context) {
  // The dialog receives a reference to the live image, not a snapshot, so the shared data must
  // outlive it.
  return std::make_unique<SwitchTestDialog>(owner, context.shared.image, context.texts);
}

}  // namespace kelvor::service
