/*
 * Runs a keypad on which the operator edits one temperature setpoint. The caller fills a request
 * with the starting value and limits, and the dialog keeps a reference to it, so the request must
 * outlive the dialog. Button presses arrive in onCommand and change the entry, not the request;
 * ACCEPT passes both to AcceptTemperature, while CANCEL just rejects. Each command asks for a
 * repaint, and paintEvent draws the number from the entry.
 */
#include "panel/kit/temperature_keypad_dialog.h"

#include <QPainter>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/keypad_drawing.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/link_shared.h"

namespace kelvor::kit {
namespace {

using platform::ControlKind;

// Numbers of the language texts that replace the English caption and command labels of the
// template.
constexpr unsigned kTextCaption = 142;
constexpr unsigned kTextDelete = 141;
constexpr unsigned kTextClear = 99;
constexpr unsigned kTextDefault = 55;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextCancel = 10;

constexpr int kDelete = 1006;
constexpr int kClear = 1015;
constexpr int kDefault = 1014;
constexpr int kAccept = 1013;
constexpr int kCancel = 1001;

// Control id of each digit, 0 to 9.
constexpr int kDigitIds[10] = {1002, 1003, 1007, 1008, 1004, 1009, 1011, 1005, 1010, 1012};

// The ids must agree with kDigitIds, which alone decides what a key enters: the key labelled 7 has
// id 1005, and 1005 stands at index 7 there. The digit labels stay as written here, while the five
// command labels are replaced in the constructor.
constexpr platform::ControlTemplate kControls[] = {
    {1005, ControlKind::kPushButton, "7", 7, 73, 50, 29},
    {1010, ControlKind::kPushButton, "8", 66, 73, 50, 29},
    {1012, ControlKind::kPushButton, "9", 125, 73, 50, 29},
    {1004, ControlKind::kPushButton, "4", 7, 111, 50, 29},
    {1009, ControlKind::kPushButton, "5", 66, 111, 50, 29},
    {1011, ControlKind::kPushButton, "6", 125, 110, 50, 29},
    {1003, ControlKind::kPushButton, "1", 7, 148, 50, 29},
    {1007, ControlKind::kPushButton, "2", 65, 148, 50, 29},
    {1008, ControlKind::kPushButton, "3", 125, 147, 50, 29},
    {1002, ControlKind::kPushButton, "0", 7, 184, 50, 29},
    {kDelete, ControlKind::kPushButton, "DELETE", 66, 184, 110, 29},
    {kClear, ControlKind::kPushButton, "CLEAR", 206, 73, 64, 29},
    {kDefault, ControlKind::kPushButton, "DEFAULT", 206, 109, 64, 29},
    {kAccept, ControlKind::kPushButton, "ACCEPT", 206, 146, 64, 29},
    {kCancel, ControlKind::kPushButton, "CANCEL", 206, 184, 64, 29},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kTemperatureKeypad,
                                             277,
                                             220,
                                             "Modifying Temperature Setpoint - 22",
                                             "MS Sans Serif",
                                             8,
                                             kControls};

QString TextOf(kit::PanelContext& context, unsigned number) {
  return QString::fromStdU16String(context.texts.Text(number));
}

}  // namespace

TemperatureKeypadDialog::TemperatureKeypadDialog(QWidget* owner, kit::PanelContext& context,
                                                 TemperatureKeypadRequest& request)
    : platform::CeDialog(kTemplate, owner),
      context_(context),
      request_(request),
      entry_(request.fahrenheit,
             context.shared.derived.siUnits.load(std::memory_order_relaxed) != 0) {
  // Cleared on opening, so a request used before does not bring an old result into this run.
  request_.changed = false;
  setCaption(TextOf(context, kTextCaption));
  setControlText(kDelete, TextOf(context, kTextDelete));
  setControlText(kClear, TextOf(context, kTextClear));
  setControlText(kDefault, TextOf(context, kTextDefault));
  setControlText(kAccept, TextOf(context, kTextAccept));
  setControlText(kCancel, TextOf(context, kTextCancel));
  for (int id : kDigitIds) UseDigitFont(control(id));
  centreOverOwner();
  KeepOnPanelScreen(*this);
}

void TemperatureKeypadDialog::onCommand(int id) {
  // The index of the matching id is the digit: 1011 is at index 6 and enters 6. Digit ids then
  // fall through to the switch's default, and command ids match nothing in this loop.
  for (int d = 0; d < 10; ++d) {
    if (id == kDigitIds[d]) entry_.Digit(d);
  }
  switch (id) {
    case kDelete:
      entry_.Delete();
      break;
    case kClear:
      entry_.Clear();
      break;
    case kDefault:
      entry_.Default(request_.limits.defaultValue);
      break;
    case kAccept:
      // The entry is handed over before the dialog closes, while this dialog can still serve as
      // the owner argument.
      AcceptTemperature(this, context_.shared, request_, entry_);
      accept();
      break;
    case kCancel:
      reject();
      break;
    default:
      break;
  }
  update();
  platform::CeDialog::onCommand(id);
}

void TemperatureKeypadDialog::paintEvent(QPaintEvent* event) {
  platform::CeDialog::paintEvent(event);
  QPainter painter(this);
  // The letter comes from the entry rather than the shared flag, so it stays with the unit the
  // entry reports for its number.
  const QChar unit = entry_.siUnits() ? QLatin1Char('C') : QLatin1Char('F');
  // Padded to three digits with a space at either end: a shown value of 85 in SI units gives " 085
  // °C ".
  DrawKeypadEntry(painter, QString::asprintf(" %03d ", entry_.shown()) + QChar(0x00B0) + unit +
                               QLatin1Char(' '));
}

// DialogMaker is a function type, so this declares the function defined below and not a variable.
kit::DialogMaker MakeTemperatureKeypadDialog;
// The keypad on its own, as the plenum #1 setpoint button opens it (for looking at it).
std::unique_ptr<platform::CeDialog> MakeTemperatureKeypadDialog(QWidget* owner,
                                                                kit::PanelContext& context) {
  // Static because the dialog keeps a reference to the request after this function has returned.
  // Every call refills the same object, so only one dialog made here may be in use at a time.
  static TemperatureKeypadRequest request;
  request = TemperatureRequestFor(context.shared, link::kPlenumSetpoint1Setting);
  return std::make_unique<TemperatureKeypadDialog>(owner, context, request);
}

}  // namespace kelvor::kit
