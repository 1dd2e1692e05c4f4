/*
 * Runs a keypad on which the operator edits a time in two parts, each with its own digit pad and
 * DELETE key. The constructor copies both parts from the caller's request into the entry, and
 * onCommand changes only that copy until ACCEPT passes request and entry to AcceptTimer. The
 * limits are read from the request whenever they are drawn or DEFAULT is pressed, so the request
 * must outlive the dialog. Each command asks for a repaint, which draws the limits and the entry
 * afresh.
 */
#include "panel/kit/timer_keypad_dialog.h"

#include <QPainter>

#include "panel/kit/dialog_maker.h"
#include "panel/kit/keypad_drawing.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/panel_text.h"

namespace kelvor::kit {
namespace {

using platform::ControlKind;

// Language text numbers. The default text serves twice: as the label of the DEFAULT button and in
// the line that shows the default time.
constexpr unsigned kTextCaption = 355;
constexpr unsigned kTextMaximum = 356;
constexpr unsigned kTextMinimum = 357;
constexpr unsigned kTextDelete = 141;
constexpr unsigned kTextDefault = 55;
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextCancel = 10;

constexpr int kFirstDelete = 1073;
constexpr int kSecondDelete = 1084;
constexpr int kDefault = 1066;
constexpr int kAccept = 1090;
constexpr int kCancel = 1089;

// Control id of each digit, 0 to 9, of the left (first part) and right (second part) pad.
constexpr int kFirstDigitIds[10] = {1046, 1068, 1071, 1072, 1069, 1074, 1076, 1070, 1075, 1077};
// The two tables share no id, so a press can reach only one part of the time.
constexpr int kSecondDigitIds[10] = {1078, 1079, 1082, 1083, 1080, 1085, 1087, 1081, 1086, 1088};

// The left pad spans x 7 to 113 and the right one 211 to 317; the gap between them holds DEFAULT,
// ACCEPT and CANCEL. The key labels repeat on both pads, so the ids alone tell the pads apart and
// must agree with the two digit tables.
constexpr platform::ControlTemplate kControls[] = {
    {1070, ControlKind::kPushButton, "7", 7, 82, 31, 24},
    {1075, ControlKind::kPushButton, "8", 44, 82, 31, 24},
    {1077, ControlKind::kPushButton, "9", 82, 81, 31, 24},
    {1069, ControlKind::kPushButton, "4", 7, 111, 31, 24},
    {1074, ControlKind::kPushButton, "5", 44, 111, 31, 24},
    {1076, ControlKind::kPushButton, "6", 82, 111, 31, 24},
    {1068, ControlKind::kPushButton, "1", 7, 140, 31, 24},
    {1071, ControlKind::kPushButton, "2", 44, 140, 31, 24},
    {1072, ControlKind::kPushButton, "3", 81, 140, 31, 24},
    {1046, ControlKind::kPushButton, "0", 7, 170, 31, 24},
    {kFirstDelete, ControlKind::kPushButton, "DELETE", 44, 170, 69, 24},
    {1081, ControlKind::kPushButton, "7", 211, 82, 31, 24},
    {1086, ControlKind::kPushButton, "8", 248, 82, 31, 24},
    {1088, ControlKind::kPushButton, "9", 286, 81, 31, 24},
    {1080, ControlKind::kPushButton, "4", 211, 111, 31, 24},
    {1085, ControlKind::kPushButton, "5", 248, 111, 31, 24},
    {1087, ControlKind::kPushButton, "6", 286, 111, 31, 24},
    {1079, ControlKind::kPushButton, "1", 211, 140, 31, 24},
    {1082, ControlKind::kPushButton, "2", 248, 140, 31, 24},
    {1083, ControlKind::kPushButton, "3", 285, 140, 31, 24},
    {1078, ControlKind::kPushButton, "0", 211, 170, 31, 24},
    {kSecondDelete, ControlKind::kPushButton, "DELETE", 248, 170, 69, 24},
    {kDefault, ControlKind::kPushButton, "DEFAULT", 125, 82, 72, 32},
    {kAccept, ControlKind::kPushButton, "ACCEPT", 125, 122, 72, 32},
    {kCancel, ControlKind::kPushButton, "CANCEL", 126, 162, 72, 32},
};

constexpr platform::DialogTemplate kTemplate{link::DialogId::kTimerKeypad,
                                             324,
                                             201,
                                             "MODIFYING TIMER SETPOINT - 21",
                                             "System",
                                             8,
                                             kControls};

QString TextOf(kit::PanelContext& context, unsigned number) {
  return QString::fromStdU16String(context.texts.Text(number));
}

// Returns the digit a key stands for, or -1 when the id is not on that pad. Since 0 is a real
// digit, callers must test for >= 0 and not for non-zero.
int IndexOf(const int (&ids)[10], int id) {
  for (int d = 0; d < 10; ++d) {
    if (ids[d] == id) return d;
  }
  return -1;
}

}  // namespace

TimerKeypadDialog::TimerKeypadDialog(QWidget* owner, kit::PanelContext& context,
                                     TimerKeypadRequest& request)
    : platform::CeDialog(kTemplate, owner), context_(context), request_(request) {
  // Cleared on opening, so a request used before does not bring an old result into this run.
  request_.changed = false;
  entry_.firstPart = request.firstPart;
  entry_.secondPart = request.secondPart;
  setCaption(TextOf(context, kTextCaption));
  setControlText(kFirstDelete, TextOf(context, kTextDelete));
  setControlText(kSecondDelete, TextOf(context, kTextDelete));
  setControlText(kDefault, TextOf(context, kTextDefault));
  setControlText(kAccept, TextOf(context, kTextAccept));
  setControlText(kCancel, TextOf(context, kTextCancel));
  for (int id : kFirstDigitIds) UseDigitFont(control(id));
  for (int id : kSecondDigitIds) UseDigitFont(control(id));
  centreOverOwner();
  KeepOnPanelScreen(*this);
}

void TimerKeypadDialog::onCommand(int id) {
  // For id 1081 the left table gives -1 and the right one 7, so only SecondDigit(7) runs. Command
  // ids give -1 twice and are handled by the switch.
  if (const int d = IndexOf(kFirstDigitIds, id); d >= 0) entry_.FirstDigit(d);
  if (const int d = IndexOf(kSecondDigitIds, id); d >= 0) entry_.SecondDigit(d);
  const TimerLimits& limits = request_.limits;
  switch (id) {
    case kFirstDelete:
      entry_.FirstDelete();
      break;
    case kSecondDelete:
      entry_.SecondDelete();
      break;
    case kDefault:
      entry_.Default(limits.defaultFirst, limits.defaultSecond);
      break;
    case kAccept:
      // Must come before accept(), so that the entry has been dealt with by the time the caller
      // sees the dialog closed.
      AcceptTimer(this, context_.shared, request_, entry_);
      accept();
      break;
    case kCancel:
      reject();
      break;
    default:
      break;
  }
  // Typing changes only the entry object; this repaint is what puts the new figures on the screen.
  update();
  platform::CeDialog::onCommand(id);
}

void TimerKeypadDialog::paintEvent(QPaintEvent* event) {
  // The base class paints first, so the limits and the entry land on top of its background.
  platform::CeDialog::paintEvent(event);
  QPainter painter(this);
  const TimerLimits& limits = request_.limits;
  // The y values are not final positions: ClientY converts them below. The x position of 410 is
  // used as it stands.
  const struct {
    unsigned text;
    int first, second, y;
  } lines[] = {
      {kTextDefault, limits.defaultFirst, limits.defaultSecond, 50},
      {kTextMaximum, limits.maximumFirst, limits.maximumSecond, 65},
      {kTextMinimum, limits.minimumFirst, limits.minimumSecond, 80},
  };
  const platform::LineFont font{platform::FontFace::kDeviceDefault, 15, 400};
  painter.setPen(Qt::black);
  // Measured once, as the three lines share one font; it sets the height of the box that is
  // cleared and drawn for each.
  const int lineHeight =
      QFontMetrics(platform::PanelFont(font.face, font.height, font.weight)).height();
  for (const auto& line : lines) {
    // Exactly 21 characters, so a shorter text covers all of a longer one drawn before.
    QString text =
        TextOf(context_, line.text) + QString::asprintf(" = %02d:%02d", line.first, line.second);
    // The third argument also cuts longer texts. With two-digit parts " = 05:30" takes 8
    // characters, which leaves 13 for the label; a longer translation would lose figures at the
    // end.
    text = text.leftJustified(21, QLatin1Char(' '), true);
    const QRect box(410, ClientY(line.y), width() - 410, lineHeight);
    // Cleared to the window colour from x 410 to the right edge, so nothing drawn there earlier
    // shows through the new text.
    painter.fillRect(box, palette().window());
    platform::DrawPanelLine(painter, box, text, font, platform::LineAlign::kLeft);
  }
  // The first part gets three digits here but at least two in the limit lines: 5 and 30 give " 005
  // : 30 ", while a limit of the same value reads 05:30.
  DrawKeypadEntry(painter, QString::asprintf(" %03d : %02d ", entry_.firstPart, entry_.secondPart));
}

// DialogMaker is a function type, so this declares the function defined below and not a variable.
kit::DialogMaker MakeTimerKeypadDialog;
// The keypad on its own, as the out-of-grain timer button opens it (for looking at it).
std::unique_ptr<platform::CeDialog> MakeTimerKeypadDialog(QWidget* owner,
                                                          kit::PanelContext& context) {
  // Static because the dialog refers to the request after this function returns. Each call
  // overwrites it with the setting's current request, so only one dialog made here may be in use
  // at a time.
  static TimerKeypadRequest request;
  request = TimerRequestFor(context.shared, link::kOutOfGrainTimerSetting);
  return std::make_unique<TimerKeypadDialog>(owner, context, request);
}

}  // namespace kelvor::kit
