/*
 * Edits the plenum temperature manager's settings, which share one byte: an on flag, a three-bit
 * index for the time between steps and another for the size of the steps. The constructor copies
 * the byte from the status image into value_, and the buttons change only that copy. ShowValue
 * then rebuilds the boxes and marks from it after each command. ACCEPT requests the byte if it
 * differs from the image, while CANCEL closes without a request.
 */
#include "panel/setup/plenum_manager_dialog.h"

#include <QCheckBox>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/help_box.h"
#include "panel/kit/input_boxes.h"
#include "panel/kit/panel_context.h"
#include "panel/main_screen/screen_text.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"

namespace kelvor::setup {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 13;
constexpr unsigned kTextOn = 14;
constexpr unsigned kTextOff = 15;
constexpr unsigned kTextTimeGroup = 16;
constexpr unsigned kTextMinutes = 17;
constexpr unsigned kTextSizeGroup = 19;
constexpr unsigned kTextSelectOnOff = 21;
constexpr unsigned kTextIncrease = 8;
constexpr unsigned kTextDecrease = 9;
constexpr unsigned kTextCancel = 10;
constexpr unsigned kTextHelp = 3;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextHelpCaption = 361;

// The time index sits in bits 3 to 5 and the size index in bits 0 to 2.
constexpr int kTimeShift = 3;
// Indexed by a three-bit field, so there must be eight entries. The shorter numbers are padded to
// three characters to keep the text after them in place.
constexpr const char16_t* kStepTimes[] = {u"15 ", u"30 ", u"45 ", u"60 ",
                                          u"90 ", u"120", u"180", u"240"};
// Degrees Fahrenheit, and again eight entries, one for each value of the three-bit index.
constexpr int kStepSizes[] = {1, 2, 3, 5, 10, 15, 20, 25};

constexpr int kTimeGroup = 1364, kSizeGroup = 1506;

constexpr platform::ControlTemplate kControls[] = {
    {kPlenumManagerOnOff, ControlKind::kPushButton, "SELECT ON / OFF", 8, 8, 90, 26,
     kTextSelectOnOff},
    {kPlenumManagerOnMark, ControlKind::kCheckBox, "ON", 110, 8, 60, 12, kTextOn},
    {kPlenumManagerOffMark, ControlKind::kCheckBox, "OFF", 110, 22, 60, 12, kTextOff},
    {kTimeGroup, ControlKind::kGroupBox, "Time Between Steps", 6, 42, 173, 60, kTextTimeGroup},
    {kStepTimeBox, ControlKind::kReadOnlyEdit, "", 12, 56, 161, 16},
    {kStepTimeIncrease, ControlKind::kPushButton, "INCREASE", 12, 77, 78, 20, kTextIncrease},
    {kStepTimeDecrease, ControlKind::kPushButton, "DECREASE", 95, 77, 78, 20, kTextDecrease},
    {kSizeGroup, ControlKind::kGroupBox, "Size of Temperature Steps", 6, 108, 173, 60,
     kTextSizeGroup},
    {kStepSizeBox, ControlKind::kReadOnlyEdit, "", 12, 122, 161, 16},
    {kStepSizeIncrease, ControlKind::kPushButton, "INCREASE", 12, 143, 78, 20, kTextIncrease},
    {kStepSizeDecrease, ControlKind::kPushButton, "DECREASE", 95, 143, 78, 20, kTextDecrease},
    {kPlenumManagerAccept, ControlKind::kPushButton, "ACCEPT", 3, 180, 59, 22, kTextAccept},
    {kPlenumManagerCancel, ControlKind::kPushButton, "CANCEL", 63, 180, 59, 22, kTextCancel},
    {kPlenumManagerHelp, ControlKind::kPushButton, "HELP", 123, 180, 59, 22, kTextHelp},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kPlenumManager,
                                             185,
                                             210,
                                             "PLENUM TEMPERATURE MANAGER - 12",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// Both marks refer to the same status byte, since OFF is merely the opposite of ON and has no bit
// of its own.
constexpr kit::InputBox kMarks[] = {
    {kPlenumManagerOnMark, link::status::kPlenumTemperatureManager, 7},
    {kPlenumManagerOffMark, link::status::kPlenumTemperatureManager, 7}};

// One of the two three-bit indexes stepped up or down, wrapping; the other bits kept.
uint8_t StepIndex(uint8_t value, int shift, int direction) {
  // Adding 8 keeps the sum from going negative before the remainder is taken. Stepping down from 0
  // gives (0 - 1 + 8) % 8 = 7, and stepping up from 7 gives 16 % 8 = 0.
  const int index = (((value >> shift) & 7) + direction + 8) % 8;
  // Clears the old field and puts the new index in its place. With 0x0A, shift 3 and direction 1,
  // the time index goes from 1 to 2: 0x0A without bits 3 to 5 is 0x02, and adding 0x10 gives 0x12.
  return static_cast<uint8_t>((value & ~(7 << shift)) | (index << shift));
}

}  // namespace

PlenumManagerDialog::PlenumManagerDialog(QWidget* owner, link::LinkShared& shared,
                                         language::LanguageTexts& texts)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)),
      shared_(shared),
      texts_(texts),
      value_(link::StatusView(shared.image).PlenumTemperatureManager()) {
  // The marks only report the state; switching is done by the SELECT ON / OFF button.
  kit::MakeDisplayOnly(*this, setup::kMarks);
  ShowValue();
  centreOverOwner(0, -20);
}

// Derives everything shown from value_ alone. For 0x12 both indexes are 2, so the boxes show 45
// minutes and 3 degrees.
void PlenumManagerDialog::ShowValue() {
  // Held in a local so that the characters outlive the view passed to Format.
  const std::u16string minutes = texts_.Text(kTextMinutes);
  setControlText(
      kStepTimeBox,
      QString::fromStdU16String(main_screen::Format(
          u"%s %s", {kStepTimes[(value_ >> kTimeShift) & 7], std::u16string_view(minutes)})));
  // The number is right-aligned in a field of eight characters, and 0x00B0 is the degree sign.
  setControlText(kStepSizeBox, QString("%1 %2F").arg(kStepSizes[value_ & 7], 8).arg(QChar(0x00B0)));
  const bool on = value_ & link::status::kPlenumManagerOn;
  qobject_cast<QCheckBox*>(control(kPlenumManagerOnMark))->setChecked(on);
  qobject_cast<QCheckBox*>(control(kPlenumManagerOffMark))->setChecked(!on);
}

void PlenumManagerDialog::onCommand(int id) {
  switch (id) {
    case kPlenumManagerOnOff:
      // Flips the on flag and leaves both indexes alone, so switching off does not lose the chosen
      // time and size.
      value_ ^= link::status::kPlenumManagerOn;
      break;
    case kStepTimeIncrease:
      value_ = StepIndex(value_, kTimeShift, 1);
      break;
    case kStepTimeDecrease:
      value_ = StepIndex(value_, kTimeShift, -1);
      break;
    case kStepSizeIncrease:
      value_ = StepIndex(value_, 0, 1);
      break;
    case kStepSizeDecrease:
      value_ = StepIndex(value_, 0, -1);
      break;
    case kPlenumManagerHelp: {
      kit::ShowHelpText(this, texts_, "PlenumTempManagerHelp.txt", kTextHelpCaption);
      break;
    }
    case kPlenumManagerAccept:
      // Compared with the present image, so accepting an unchanged byte sends nothing.
      if (value_ != link::StatusView(shared_.image).PlenumTemperatureManager()) {
        link::RaiseChangeRequest(shared_, link::ChangeRequest::kPlenumTemperatureManager,
                                 {&value_, 1});
      }
      accept();
      break;
    case kPlenumManagerCancel:
      reject();
      break;
    default:
      break;
  }
  // Runs after every command, so the cases above need only change value_ and never touch the
  // controls.
  ShowValue();
  platform::CeDialog::onCommand(id);
}

// Declared by the shared maker type, which the definition below has to match.
kit::DialogMaker MakePlenumManagerDialog;
std::unique_ptr<platform::CeDialog> MakePlenumManagerDialog(QWidget* owner,
                                                            kit::PanelContext& context) {
  return std::make_unique<PlenumManagerDialog>(owner, context.shared, context.texts);
}

}  // namespace kelvor::setup
