#include "panel/setup/set_time_dialog.h"

#include "panel/kit/dialog_maker.h"
#include "panel/kit/panel_context.h"
#include "panel/model/language/language_texts.h"
#include "panel/model/link/dialog_ids.h"
#include "platform/clock.h"
#include "platform/widgets/message_box.h"

namespace kelvor::dialogs {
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

// A row: label, DOWN, value box, UP, at row top y (dialog units).
#define TIME_ROW(label, down, box, up, y)                      \
  {label, ControlKind::kStaticText, "", 12, y + 2, 44, 10},    \
      {down, ControlKind::kPushButton, "DOWN", 58, y, 40, 15}, \
      {box, ControlKind::kReadOnlyEdit, "", 102, y, 78, 15}, { \
    up, ControlKind::kPushButton, "UP", 184, y, 40, 15         \
  }

constexpr platform::ControlTemplate kControls[] = {
    {kDateGroup, ControlKind::kGroupBox, "DATE", 4, 2, 225, 92},
    TIME_ROW(kMonthLabel, kMonthDown, kMonthBox, kMonthUp, 13),
    TIME_ROW(kDayLabel, kDayDown, kDayBox, kDayUp, 32),
    TIME_ROW(kYearLabel, kYearDown, kYearBox, kYearUp, 51),
    TIME_ROW(kWeekdayLabel, kWeekdayDown, kWeekdayBox, kWeekdayUp, 70),
    {kTimeGroup, ControlKind::kGroupBox, "TIME", 4, 97, 225, 73},
    TIME_ROW(kHourLabel, kHourDown, kHourBox, kHourUp, 108),
    TIME_ROW(kMinuteLabel, kMinuteDown, kMinuteBox, kMinuteUp, 127),
    TIME_ROW(kAmPmLabel, kAmButton, kAmPmBox, kPmButton, 146),
    {kSetTimeAccept, ControlKind::kPushButton, "ACCEPT / EXIT", 30, 178, 75, 20},
    {kSetTimeCancel, ControlKind::kPushButton, "CANCEL", 128, 178, 75, 20},
};
#undef TIME_ROW

constexpr platform::DialogTemplate kTemplate{
    link::DialogId::kSetTime, 233, 223, "Set Time / Date - 18", "System", 8, kControls};

QString Text(language::LanguageTexts& texts, unsigned number) {
  return QString::fromStdU16String(texts.Text(number));
}

// A clock that cannot be set is said so; the dialog stays open for another try or CANCEL.
constexpr const char* kClockNotSet = "The panel's clock could not be set.";

}  // namespace

SetTimeDialog::SetTimeDialog(QWidget* owner, language::LanguageTexts& texts, platform::Clock& clock)
    : platform::CeDialog(kTemplate, owner),
      texts_(texts),
      clock_(clock),
      values_(TimeDialogValues::FromLocalTime(clock.Now())) {
  // The language does not change while the dialog is open: its texts are set once.
  setCaption(Text(texts_, kTextSetTimeCaption));
  setControlText(kDateGroup, Text(texts_, kTextDate));
  setControlText(kMonthLabel, Text(texts_, kTextMonth));
  setControlText(kDayLabel, Text(texts_, kTextDate));
  setControlText(kYearLabel, Text(texts_, kTextYear));
  setControlText(kWeekdayLabel, Text(texts_, kTextDay));
  setControlText(kTimeGroup, Text(texts_, kTextTime));
  setControlText(kHourLabel, Text(texts_, kTextHour));
  setControlText(kMinuteLabel, Text(texts_, kTextMinute));
  setControlText(kAmPmLabel, Text(texts_, kTextAm) + "/" + Text(texts_, kTextPm));
  for (int up : {kMonthUp, kDayUp, kYearUp, kWeekdayUp, kHourUp, kMinuteUp}) {
    setControlText(up, Text(texts_, kTextUp));
  }
  for (int down : {kMonthDown, kDayDown, kYearDown, kWeekdayDown, kHourDown, kMinuteDown}) {
    setControlText(down, Text(texts_, kTextDown));
  }
  setControlText(kAmButton, Text(texts_, kTextAm));
  setControlText(kPmButton, Text(texts_, kTextPm));
  setControlText(kSetTimeCancel, Text(texts_, kTextCancel));
  setControlText(kSetTimeAccept, Text(texts_, kTextAccept));
  ShowValues();
  centreOverOwner();
}

void SetTimeDialog::ShowValues() {
  const auto number = [](int v) { return QString(" %1").arg(v); };
  if (values_.month >= 1 && values_.month <= 12) {
    setControlText(kMonthBox, Text(texts_, kTextJanuary + values_.month - 1));
  }
  setControlText(kDayBox, number(values_.day));
  setControlText(kYearBox, number(values_.year));
  setControlText(kWeekdayBox, Text(texts_, kTextSunday + values_.weekday));
  setControlText(kHourBox, number(values_.dialHour));
  setControlText(kMinuteBox, number(values_.minute));
  setControlText(kAmPmBox, Text(texts_, values_.am ? kTextAm : kTextPm));
}

void SetTimeDialog::Accept() {
  if (!clock_.SetLocalTime(values_.ToLocalTime(clock_.Now()))) {
    platform::ShowMessageBox(this, kClockNotSet, Text(texts_, kTextSetTimeCaption),
                             platform::BoxButtons::kOk, platform::BoxIcon::kError);
    return;
  }
  accept();
}

void SetTimeDialog::onCommand(int id) {
  struct Step {
    int button;
    TimeField field;
    int direction;
  };
  static constexpr Step kSteps[] = {
      {kMonthUp, TimeField::kMonth, 1},     {kMonthDown, TimeField::kMonth, -1},
      {kDayUp, TimeField::kDay, 1},         {kDayDown, TimeField::kDay, -1},
      {kYearUp, TimeField::kYear, 1},       {kYearDown, TimeField::kYear, -1},
      {kWeekdayUp, TimeField::kWeekday, 1}, {kWeekdayDown, TimeField::kWeekday, -1},
      {kHourUp, TimeField::kHour, 1},       {kHourDown, TimeField::kHour, -1},
      {kMinuteUp, TimeField::kMinute, 1},   {kMinuteDown, TimeField::kMinute, -1},
  };
  for (const Step& s : kSteps) {
    if (s.button == id) {
      values_.Step(s.field, s.direction);
      ShowValues();
    }
  }
  if (id == kAmButton || id == kPmButton) {
    values_.am = id == kAmButton;
    ShowValues();
  }
  if (id == kSetTimeAccept) Accept();
  if (id == kSetTimeCancel) reject();
  platform::CeDialog::onCommand(id);
}

kit::DialogMaker MakeSetTimeDialog;
std::unique_ptr<platform::CeDialog> MakeSetTimeDialog(QWidget* owner, kit::PanelContext& context) {
  return std::make_unique<SetTimeDialog>(owner, context.texts, context.clock);
}

}  // namespace kelvor::dialogs
