/*
 * Lets the user step the panel's date and time field by field and writes the result to the clock
 * on accept. The dialog takes one reading of the clock when it opens and edits that copy in
 * values_, so the clock keeps its own time until Accept runs. A button press arrives in onCommand,
 * which changes values_ and then calls ShowValues to redraw the boxes. The boxes are output only:
 * nothing is read back from them.
 */
#include "panel/setup/set_time_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/dialog_texts.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "platform/clock.h"
#include "platform/widgets/message_box.h"

namespace kelvor::setup {
namespace {

using platform::ControlKind;

constexpr unsigned kTextSetTimeCaption = 101;  // 97 is the unload bushels caption
constexpr unsigned kTextDate = 102;
constexpr unsigned kTextMonth = 103;
constexpr unsigned kTextYear = 104;
constexpr unsigned kTextDay = 105;
constexpr unsigned kTextTime = 106;
constexpr unsigned kTextHour = 107;
constexpr unsigned kTextMinute = 108;
constexpr unsigned kTextAm = 109;
constexpr unsigned kTextPm = 110;
constexpr unsigned kTextUp = 111;
constexpr unsigned kTextDown = 112;
constexpr unsigned kTextJanuary = 113;  // to 124 December
constexpr unsigned kTextSunday = 125;   // to 131 Saturday
constexpr unsigned kTextAccept = 4;
constexpr unsigned kTextCancel = 10;

constexpr int kDateGroup = 1417, kTimeGroup = 1422;
constexpr int kMonthLabel = 1418, kDayLabel = 1419, kYearLabel = 1420, kWeekdayLabel = 1421;
constexpr int kHourLabel = 1423, kMinuteLabel = 1424, kAmPmLabel = 1425;

// A row: label, DOWN, value box, UP, at row top y (dialog units), with their text numbers.
// clang-format off
#define TIME_ROW(label, labelText, down, downText, box, up, upText, y)              \
  {label, ControlKind::kStaticText, "", 12, y + 2, 44, 10, labelText},              \
  {down, ControlKind::kPushButton, "DOWN", 58, y, 40, 15, downText},                \
  {box, ControlKind::kReadOnlyEdit, "", 102, y, 78, 15},                            \
  {up, ControlKind::kPushButton, "UP", 184, y, 40, 15, upText}
// The AM/PM row has to use TIME_ROW directly, because its two buttons carry the AM and PM texts in
// place of DOWN and UP.
#define UP_DOWN_ROW(label, labelText, down, box, up, y) \
  TIME_ROW(label, labelText, down, kTextDown, box, up, kTextUp, y)
// clang-format on

constexpr platform::ControlTemplate kControls[] = {
    {kDateGroup, ControlKind::kGroupBox, "DATE", 4, 2, 225, 92, kTextDate},
    UP_DOWN_ROW(kMonthLabel, kTextMonth, kMonthDown, kMonthBox, kMonthUp, 13),
    UP_DOWN_ROW(kDayLabel, kTextDate, kDayDown, kDayBox, kDayUp, 32),
    UP_DOWN_ROW(kYearLabel, kTextYear, kYearDown, kYearBox, kYearUp, 51),
    UP_DOWN_ROW(kWeekdayLabel, kTextDay, kWeekdayDown, kWeekdayBox, kWeekdayUp, 70),
    {kTimeGroup, ControlKind::kGroupBox, "TIME", 4, 97, 225, 73, kTextTime},
    UP_DOWN_ROW(kHourLabel, kTextHour, kHourDown, kHourBox, kHourUp, 108),
    UP_DOWN_ROW(kMinuteLabel, kTextMinute, kMinuteDown, kMinuteBox, kMinuteUp, 127),
    TIME_ROW(kAmPmLabel, platform::kNoText, kAmButton, kTextAm, kAmPmBox, kPmButton, kTextPm, 146),
    {kSetTimeAccept, ControlKind::kPushButton, "ACCEPT / EXIT", 30, 178, 75, 20, kTextAccept},
    {kSetTimeCancel, ControlKind::kPushButton, "CANCEL", 128, 178, 75, 20, kTextCancel},
};
#undef UP_DOWN_ROW
#undef TIME_ROW

constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kSetTime, 233, 223, "Set Time / Date - 18", "System", 8, kControls,
    kTextSetTimeCaption};

// A clock that cannot be set is said so; the dialog stays open for another try or CANCEL.
constexpr const char* kClockNotSet = "The panel's clock could not be set.";

}  // namespace

// texts_ and clock_ are kept as references, so both must outlive the dialog. values_ is filled in
// the initializer list because ShowValues in the body already reads it.
SetTimeDialog::SetTimeDialog(QWidget* owner, language::LanguageTexts& texts, platform::Clock& clock)
    : platform::CeDialog(kTemplate, owner, kit::TemplateTexts(texts)),
      texts_(texts),
      clock_(clock),
      values_(rules::TimeDialogValues::FromLocalTime(clock.Now())) {
  // This label has no text number in the template, so its caption is put together here from the
  // two translated words.
  setControlText(kAmPmLabel, kit::Tr(texts_, kTextAm) + "/" + kit::Tr(texts_, kTextPm));
  ShowValues();
  centreOverOwner();
}

void SetTimeDialog::ShowValues() {
  const auto number = [](int v) { return QString(" %1").arg(v); };
  // The check keeps the text number within the twelve month names; for a month outside 1 to 12 the
  // box keeps what it showed before. March, month 3, gives 113 + 3 - 1 = 115.
  if (values_.month >= 1 && values_.month <= 12) {
    setControlText(kMonthBox, kit::Tr(texts_, kTextJanuary + values_.month - 1));
  }
  setControlText(kDayBox, number(values_.day));
  setControlText(kYearBox, number(values_.year));
  // The weekday counts from 0 at Sunday, so there is no - 1 as for the month: Saturday, 6, gives
  // 125 + 6 = 131.
  setControlText(kWeekdayBox, kit::Tr(texts_, kTextSunday + values_.weekday));
  setControlText(kHourBox, number(values_.dialHour));
  setControlText(kMinuteBox, number(values_.minute));
  setControlText(kAmPmBox, kit::Tr(texts_, values_.am ? kTextAm : kTextPm));
}

// The clock is read again here, because the user may have spent minutes in the dialog since the
// reading in the constructor. ToLocalTime gets this fresh reading together with the edited values.
void SetTimeDialog::Accept() {
  if (!clock_.SetLocalTime(values_.ToLocalTime(clock_.Now()))) {
    platform::ShowMessageBox(this, kClockNotSet, kit::Tr(texts_, kTextSetTimeCaption),
                             platform::BoxButtons::kOk, platform::BoxIcon::kError);
    // Returning before accept() leaves values_ as edited, so the next try starts from the same
    // entries.
    return;
  }
  accept();
}

void SetTimeDialog::onCommand(int id) {
  struct Step {
    int button;
    rules::TimeField field;
    int direction;
  };
  // The direction has to come from the table and cannot be worked out from the ids: the hour's UP
  // (1210) is numbered below its DOWN (1211), the reverse of the other pairs. Each button stands
  // in one row, so a press steps one field once.
  static constexpr Step kSteps[] = {
      {kMonthUp, rules::TimeField::kMonth, 1},     {kMonthDown, rules::TimeField::kMonth, -1},
      {kDayUp, rules::TimeField::kDay, 1},         {kDayDown, rules::TimeField::kDay, -1},
      {kYearUp, rules::TimeField::kYear, 1},       {kYearDown, rules::TimeField::kYear, -1},
      {kWeekdayUp, rules::TimeField::kWeekday, 1}, {kWeekdayDown, rules::TimeField::kWeekday, -1},
      {kHourUp, rules::TimeField::kHour, 1},       {kHourDown, rules::TimeField::kHour, -1},
      {kMinuteUp, rules::TimeField::kMinute, 1},   {kMinuteDown, rules::TimeField::kMinute, -1},
  };
  for (const Step& s : kSteps) {
    if (s.button == id) {
      values_.Step(s.field, s.direction);
      ShowValues();
    }
  }
  // AM and PM set the flag outright instead of toggling it, so a second press of AM changes
  // nothing. The hour itself is not touched.
  if (id == kAmButton || id == kPmButton) {
    values_.am = id == kAmButton;
    ShowValues();
  }
  if (id == kSetTimeAccept) Accept();
  if (id == kSetTimeCancel) reject();
  platform::CeDialog::onCommand(id);
}

// DialogMaker is a function type, so this is a declaration and not a variable. The definition
// below must keep the same parameters and return type to be the function declared here.
kit::DialogMaker MakeSetTimeDialog;
std::unique_ptr<platform::CeDialog> MakeSetTimeDialog(QWidget* owner, kit::PanelContext& context) {
  return std::make_unique<SetTimeDialog>(owner, context.texts, context.clock);
}

}  // namespace kelvor::setup
