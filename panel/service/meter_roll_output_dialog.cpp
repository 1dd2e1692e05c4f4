/*
 * Lets a technician step two drive outputs up and down and sends every step to the dryer straight
 * away. The constructor takes the starting values from the status image; after that minimum_ and
 * maximum_ are the dialog's own copies, which the buttons change, ShowOutputs prints and the Send
 * methods raise as change requests. A step also asks for the matching output test, and leaving by
 * either button withdraws a test still present in the outgoing command. ACCEPT and CANCEL differ
 * only in the dialog's result: values already sent are not taken back by CANCEL.
 */
#include "panel/service/meter_roll_output_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/status_view.h"

namespace kelvor::service {
namespace {

using platform::ControlKind;

constexpr unsigned kTextCaption = 391;
constexpr unsigned kTextMinimumGroup = 392;
constexpr unsigned kTextMaximumGroup = 393;
constexpr unsigned kTextRollsOn = 394;
constexpr unsigned kTextUp = 111;
constexpr unsigned kTextDown = 112;
constexpr unsigned kTextDefault = 55;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextCancel = 10;

// The notes are drawn by the template and nothing in this dialog changes them, so they show
// whether or not the rolls are running.
constexpr int kMinimumGroup = 1440, kMaximumGroup = 1441;
constexpr int kMinimumNote = 1442, kMaximumNote = 1443;

// The minimum steps within 0 to 64 and the maximum within 165 to 255. The two ranges do not meet,
// so stepping inside them cannot bring the minimum above the maximum.
constexpr int kHighestMinimum = 64, kLowestMaximum = 165, kHighestMaximum = 255;
// On the 0 to 255 scale these read 12.55 % and ~1.3 V for the minimum, 74.51 % and ~7.5 V for the
// maximum.
constexpr int kDefaultMinimum = 32, kDefaultMaximum = 190;
// Separate bits of the calibration command. SendTest replaces the old choice instead of adding to
// it, so it asks for one test at a time.
constexpr uint8_t kTestMaximum = 1, kTestMinimum = 2, kNoTest = 0;

// clang-format off
#define OUTPUT_GROUP(group, groupText, up, down, percent, volts, note, x)                      \
  {group, ControlKind::kGroupBox, "", x, 4, 138, 100, groupText},                              \
  {percent, ControlKind::kReadOnlyEdit, "", x + 8, 18, 60, 16},                                \
  {volts, ControlKind::kReadOnlyEdit, "", x + 72, 18, 58, 16},                                 \
  {up, ControlKind::kPushButton, "UP", x + 8, 42, 58, 20, kTextUp},                            \
  {down, ControlKind::kPushButton, "DOWN", x + 72, 42, 58, 20, kTextDown},                     \
  {note, ControlKind::kCentredText, "Meter rolls need to be on!", x + 4, 76, 130, 12,          \
   kTextRollsOn}
// clang-format on

constexpr platform::ControlTemplate kControls[] = {
    OUTPUT_GROUP(kMinimumGroup, kTextMinimumGroup, kMinimumOutputUp, kMinimumOutputDown,
                 kMinimumPercentBox, kMinimumVoltsBox, kMinimumNote, 6),
    OUTPUT_GROUP(kMaximumGroup, kTextMaximumGroup, kMaximumOutputUp, kMaximumOutputDown,
                 kMaximumPercentBox, kMaximumVoltsBox, kMaximumNote, 148),
    {kMeterRollOutputDefault, ControlKind::kPushButton, "DEFAULT", 12, 116, 80, 22, kTextDefault},
    {kMeterRollOutputAccept, ControlKind::kPushButton, "ACCEPT", 106, 116, 80, 22, kTextAccept},
    {kMeterRollOutputCancel, ControlKind::kPushButton, "CANCEL", 200, 116, 80, 22, kTextCancel},
};
#undef OUTPUT_GROUP

constexpr platform::DialogTemplate kTemplate{link::DialogId::kMeterRollOutput,
                                             292,
                                             145,
                                             "Meter Rolls Output Voltage Setup - 27",
                                             "System",
                                             8,
                                             kControls,
                                             kTextCaption};

// The floating-point 100.0 keeps the fraction that whole-number division would drop: 64 gives 6400
// / 255, shown as 25.10 %. The last percent sign has no digit after it, so QString leaves it as
// text.
QString Percent(int output) {
  return QString(" %1 %").arg(output * 100.0 / 255, 0, 'f', 2);
}
QString Volts(int output) {
  return QString(" ~%1 V").arg(output * 10.0 / 255, 0, 'f', 1);
}

}  // namespace

// The starting values are not brought into the stepping ranges. A minimum reported as 70 is shown
// as 70; UP leaves it there and DOWN goes to 69.
MeterRollOutputDialog::MeterRollOutputDialog(QWidget* owner, link::LinkShared& shared,
                                             language::LanguageTexts& texts)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)),
      shared_(shared),
      minimum_(link::StatusView(shared.image).MeterRollMinimumOutput()),
      maximum_(link::StatusView(shared.image).MeterRollMaximumOutput()) {
  ShowOutputs();
  centreOverOwner();
}

void MeterRollOutputDialog::ShowOutputs() {
  setControlText(kMinimumPercentBox, Percent(minimum_));
  setControlText(kMinimumVoltsBox, Volts(minimum_));
  setControlText(kMaximumPercentBox, Percent(maximum_));
  setControlText(kMaximumVoltsBox, Volts(maximum_));
}

void MeterRollOutputDialog::SendTest(uint8_t test) {
  // Bit 3 (zero the total bushels) belongs to another dialog and stays as it is.
  uint8_t command = 0;
  link::ReadOutgoing(shared_, link::ChangeRequest::kCalibrationCommand, {&command, 1});
  // Everything but the clear-total bit is dropped before the new test goes in. With bits 3 and 1
  // set (10), asking for the maximum test gives (10 & 8) | 1 = 9.
  command = static_cast<uint8_t>((command & link::status::kClearTotal) | test);
  link::RaiseChangeRequest(shared_, link::ChangeRequest::kCalibrationCommand, {&command, 1});
}

void MeterRollOutputDialog::SendMinimum() {
  // The request carries one byte. The stepping limits and the defaults all lie within 0 to 255, so
  // the cast does not change them.
  const auto value = static_cast<uint8_t>(minimum_);
  link::RaiseChangeRequest(shared_, link::ChangeRequest::kMeterRollMinimumOutput, {&value, 1});
}

void MeterRollOutputDialog::SendMaximum() {
  const auto value = static_cast<uint8_t>(maximum_);
  link::RaiseChangeRequest(shared_, link::ChangeRequest::kMeterRollMaximumOutput, {&value, 1});
}

void MeterRollOutputDialog::onCommand(int id) {
  // A press at the end of the range leaves the value alone but still sends the test and the value
  // again.
  if (id == kMinimumOutputUp || id == kMinimumOutputDown) {
    if (id == kMinimumOutputUp && minimum_ < kHighestMinimum) ++minimum_;
    if (id == kMinimumOutputDown && minimum_ > 0) --minimum_;
    ShowOutputs();
    // The test request is raised before the value it is meant to show.
    SendTest(kTestMinimum);
    SendMinimum();
  }
  if (id == kMaximumOutputUp || id == kMaximumOutputDown) {
    if (id == kMaximumOutputUp && maximum_ < kHighestMaximum) ++maximum_;
    if (id == kMaximumOutputDown && maximum_ > kLowestMaximum) --maximum_;
    ShowOutputs();
    SendTest(kTestMaximum);
    SendMaximum();
  }
  // The defaults are sent without asking for a test; one already requested by an earlier step
  // stays as it is.
  if (id == kMeterRollOutputDefault) {
    minimum_ = kDefaultMinimum;
    maximum_ = kDefaultMaximum;
    ShowOutputs();
    SendMaximum();
    SendMinimum();
  }
  if (id == kMeterRollOutputAccept || id == kMeterRollOutputCancel) {
    // Leaving ends the output test only if one was asked for: a dialog left untouched sends
    // nothing.
    uint8_t command = 0;
    // The outgoing command is looked at, not the status image, because it holds what the panel
    // itself has asked for.
    link::ReadOutgoing(shared_, link::ChangeRequest::kCalibrationCommand, {&command, 1});
    if (command & link::status::kMeterRollTestBits) SendTest(kNoTest);
    if (id == kMeterRollOutputAccept)
      accept();
    else
      reject();
  }
  platform::CeDialog::onCommand(id);
}

kit::DialogMaker MakeMeterRollOutputDialog;
std::unique_ptr<platform::CeDialog> MakeMeterRollOutputDialog(QWidget* owner,
                                                              kit::PanelContext& context) {
  return std::make_unique<MeterRollOutputDialog>(owner, context.shared, context.texts);
}

}  // namespace kelvor::service
