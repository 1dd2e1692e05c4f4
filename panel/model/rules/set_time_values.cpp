#include "panel/model/rules/set_time_values.h"

namespace kelvor::rules {
namespace {

// UP gives the low end when the old value is at or above the high end; DOWN gives the high end
// when the old value is at or below the low end.
int Wrap(int value, int direction, int low, int high) {
  if (direction > 0) return value >= high ? low : value + 1;
  return value <= low ? high : value - 1;
}

}  // namespace

TimeDialogValues TimeDialogValues::FromLocalTime(const platform::LocalTime& t) {
  TimeDialogValues v;
  v.year = t.year;
  v.month = t.month;
  v.day = t.day;
  v.minute = t.minute;
  v.am = t.hour < 12;
  v.dialHour = t.hour % 12 == 0 ? 12 : t.hour % 12;
  v.weekday = platform::DayOfWeek(t.year, t.month, t.day);
  return v;
}

void TimeDialogValues::Step(TimeField field, int direction) {
  switch (field) {
    case TimeField::kMonth:
      month = Wrap(month, direction, 1, 12);
      break;
    case TimeField::kDay:
      day = Wrap(day, direction, 1, platform::DaysInMonth(year, month));
      break;
    case TimeField::kYear:
      year = Wrap(year, direction, kFirstYear, kLastYear);
      break;
    case TimeField::kWeekday:
      weekday = Wrap(weekday, direction, 0, 6);
      break;
    case TimeField::kHour:
      dialHour = Wrap(dialHour, direction, 1, 12);
      break;
    case TimeField::kMinute:
      minute = Wrap(minute, direction, 0, 59);
      break;
  }
  const int days = platform::DaysInMonth(year, month);
  if (day > days) day = days;
  if (day < 1) day = 1;
}

int TimeDialogValues::hour() const {
  if (am) return dialHour == 12 ? 0 : dialHour;
  return dialHour == 12 ? 12 : dialHour + 12;
}

platform::LocalTime TimeDialogValues::ToLocalTime(const platform::LocalTime& now) const {
  return {year, month, day, hour(), minute, now.second};
}

}  // namespace kelvor::rules
