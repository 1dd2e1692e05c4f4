#pragma once
// The working values of the set time and date dialog and their UP/DOWN steps. Plain C++: the
// steps and the clamping of the day are tested without a display.

#include "platform/clock.h"

namespace kelvor::rules {

enum class TimeField { kMonth, kDay, kYear, kWeekday, kHour, kMinute };

struct TimeDialogValues {
  int year = 2000;
  int month = 1;
  int day = 1;
  int dialHour = 12;  // 1..12
  bool am = true;
  int minute = 0;
  // 0 Sunday .. 6 Saturday: the date's at the opening, then stepped on its own. The clock takes
  // its day of the week from the date it is set to, so this one is shown and not kept.
  int weekday = 0;

  static TimeDialogValues FromLocalTime(const platform::LocalTime& t);

  // One UP (+1) or DOWN (-1) press; the value wraps at its ends and no other value moves with
  // it. A month or year step keeps the day within the new month's length (31 January, month UP:
  // 28 or 29 February); the day runs 1 to the month's length.
  void Step(TimeField field, int direction);

  // The hour of the day, 0..23, of the dial and the AM flag.
  int hour() const;

  // The time to set: the edited date, hour and minute with the seconds of `now` (the moment of
  // ACCEPT), so the clock does not fall back by as long as the dialog was open.
  platform::LocalTime ToLocalTime(const platform::LocalTime& now) const;
};

inline constexpr int kFirstYear = 2000;
inline constexpr int kLastYear = 2050;

}  // namespace kelvor::rules
