// The working values of the set time and date dialog: steps, wraps and the day kept valid.
#include "panel/model/rules/set_time_values.h"

#include <gtest/gtest.h>

namespace kelvor::rules {
namespace {

using platform::LocalTime;

// Each row goes in as an hour of the day and must come back out of hour() unchanged, so the dial
// and the am flag together lose nothing. The rows sit on the edges: 0 and 12 both show 12 on the
// dial and differ only in am, just as 11 and 23 both show 11.
TEST(SetTimeValues, OpeningPutsTheHourOnATwelveHourDial) {
  struct Case {
    int hour, dial;
    bool am;
  };
  const Case cases[] = {{0, 12, true},   {1, 1, true},   {11, 11, true},
                        {12, 12, false}, {13, 1, false}, {23, 11, false}};
  for (const Case& c : cases) {
    const auto v = TimeDialogValues::FromLocalTime({2026, 5, 4, c.hour, 15, 30});
    EXPECT_EQ(v.dialHour, c.dial) << c.hour;
    EXPECT_EQ(v.am, c.am) << c.hour;
    EXPECT_EQ(v.hour(), c.hour) << "back unchanged";
  }
}

// The fields are set directly, without FromLocalTime, so hour() is tested alone. Twelve on the
// dial counts as hour 0 of its half day: 0 with am, 0 + 12 = 12 with pm.
TEST(SetTimeValues, DialTwelveWithAmIsMidnightAndWithPmNoon) {
  TimeDialogValues v;
  v.dialHour = 12;
  v.am = true;
  EXPECT_EQ(v.hour(), 0);
  v.am = false;
  EXPECT_EQ(v.hour(), 12);
  // am is still false from the lines above, so this is 11 + 12 = 23.
  v.dialHour = 11;
  EXPECT_EQ(v.hour(), 23);
}

TEST(SetTimeValues, StepsWrapAtBothEnds) {
  struct Case {
    const char* name;
    TimeField field;
    int direction;
    LocalTime start;
    LocalTime expected;
  };
  // A wrap carries nothing into the next field: 9:59 with the minute up is 9:00, and December up
  // stays in 2026. The hour steps on the dial and leaves am alone, so 11 pm up becomes dial 12,
  // still pm, which is hour 12 and not 0. The day wraps at the length of its own month, 30 in
  // April.
  const Case cases[] = {
      {"minute 59 up", TimeField::kMinute, 1, {2026, 5, 4, 9, 59, 0}, {2026, 5, 4, 9, 0, 0}},
      {"minute 0 down", TimeField::kMinute, -1, {2026, 5, 4, 9, 0, 0}, {2026, 5, 4, 9, 59, 0}},
      {"hour 12 up", TimeField::kHour, 1, {2026, 5, 4, 12, 0, 0}, {2026, 5, 4, 13, 0, 0}},
      {"hour 11 pm up", TimeField::kHour, 1, {2026, 5, 4, 23, 0, 0}, {2026, 5, 4, 12, 0, 0}},
      {"hour 1 am down", TimeField::kHour, -1, {2026, 5, 4, 1, 0, 0}, {2026, 5, 4, 0, 0, 0}},
      {"month 12 up", TimeField::kMonth, 1, {2026, 12, 4, 9, 0, 0}, {2026, 1, 4, 9, 0, 0}},
      {"month 1 down", TimeField::kMonth, -1, {2026, 1, 4, 9, 0, 0}, {2026, 12, 4, 9, 0, 0}},
      {"year 2050 up", TimeField::kYear, 1, {2050, 5, 4, 9, 0, 0}, {2000, 5, 4, 9, 0, 0}},
      {"year 2000 down", TimeField::kYear, -1, {2000, 5, 4, 9, 0, 0}, {2050, 5, 4, 9, 0, 0}},
      {"day 31 up", TimeField::kDay, 1, {2026, 1, 31, 9, 0, 0}, {2026, 1, 1, 9, 0, 0}},
      {"day 1 down in april", TimeField::kDay, -1, {2026, 4, 1, 9, 0, 0}, {2026, 4, 30, 9, 0, 0}},
      {"day 30 up in april", TimeField::kDay, 1, {2026, 4, 30, 9, 0, 0}, {2026, 4, 1, 9, 0, 0}},
      {"weekday up leaves the date",
       TimeField::kWeekday,
       1,
       {2027, 2, 3, 9, 0, 0},
       {2027, 2, 3, 9, 0, 0}},
      {"weekday down leaves the date",
       TimeField::kWeekday,
       -1,
       {2024, 3, 1, 9, 0, 0},
       {2024, 3, 1, 9, 0, 0}},
  };
  for (const Case& c : cases) {
    auto v = TimeDialogValues::FromLocalTime(c.start);
    v.Step(c.field, c.direction);
    // ToLocalTime takes the seconds from its argument, here an empty one, which is why the
    // expected times end in 0. Comparing the whole value also catches a step that moves a second
    // field.
    EXPECT_EQ(v.ToLocalTime({}), c.expected) << c.name;
  }
}

// The day of the week starts at the date's and steps on its own, 0 (Sunday) to 6 (Saturday).
TEST(SetTimeValues, WeekdayStepsOnItsOwn) {
  struct Case {
    const char* name;
    LocalTime start;
    TimeField field;
    int direction;
    int weekday;
  };
  // Only a weekday step moves the weekday. With the date stepped, 3 Feb becomes 4 Feb, a Thursday,
  // and the weekday still reads 3.
  const Case cases[] = {
      {"Wednesday 3 Feb 2027, DAY up", {2027, 2, 3}, TimeField::kWeekday, 1, 4},
      {"Wednesday, DAY down", {2027, 2, 3}, TimeField::kWeekday, -1, 2},
      {"Saturday 6 Feb 2027, DAY up", {2027, 2, 6}, TimeField::kWeekday, 1, 0},
      {"Sunday 7 Feb 2027, DAY down", {2027, 2, 7}, TimeField::kWeekday, -1, 6},
      {"Wednesday, DATE up", {2027, 2, 3}, TimeField::kDay, 1, 3},
      {"Wednesday, MONTH up", {2027, 2, 3}, TimeField::kMonth, 1, 3},
  };
  for (const Case& c : cases) {
    auto v = TimeDialogValues::FromLocalTime(c.start);
    v.Step(c.field, c.direction);
    EXPECT_EQ(v.weekday, c.weekday) << c.name;
  }
}

// The day never passes the month's length, whatever is stepped.
TEST(SetTimeValues, MonthEndAndLeapYearClampTheDay) {
  struct Case {
    const char* name;
    LocalTime start;
    TimeField field;
    int direction;
    int year, month, day;
  };
  // A month or year step lowers a day that the new month lacks: 31 Jan up gives 29 Feb in 2024 and
  // 28 Feb in 2026. The clamp goes by the year after its wrap, so 29 Feb 2000 down lands in 2050,
  // no leap year, on the 28th. A day step wraps instead: 28 Feb goes on to 29 in 2024 but back to
  // 1 in 2026.
  const Case cases[] = {
      {"31 Jan, month up, leap year", {2024, 1, 31}, TimeField::kMonth, 1, 2024, 2, 29},
      {"31 Jan, month up, common year", {2026, 1, 31}, TimeField::kMonth, 1, 2026, 2, 28},
      {"31 Mar, month down", {2026, 3, 31}, TimeField::kMonth, -1, 2026, 2, 28},
      {"31 May, month up to June", {2026, 5, 31}, TimeField::kMonth, 1, 2026, 6, 30},
      {"31 Jan, month down to Dec", {2026, 1, 31}, TimeField::kMonth, -1, 2026, 12, 31},
      {"29 Feb 2024, year up", {2024, 2, 29}, TimeField::kYear, 1, 2025, 2, 28},
      {"29 Feb 2000, year down", {2000, 2, 29}, TimeField::kYear, -1, 2050, 2, 28},
      {"29 Feb 2048, year up", {2048, 2, 29}, TimeField::kYear, 1, 2049, 2, 28},
      {"28 Feb 2024, day up", {2024, 2, 28}, TimeField::kDay, 1, 2024, 2, 29},
      {"29 Feb 2024, day up", {2024, 2, 29}, TimeField::kDay, 1, 2024, 2, 1},
      {"28 Feb 2026, day up", {2026, 2, 28}, TimeField::kDay, 1, 2026, 2, 1},
      {"1 Feb 2026, day down", {2026, 2, 1}, TimeField::kDay, -1, 2026, 2, 28},
  };
  for (const Case& c : cases) {
    auto v = TimeDialogValues::FromLocalTime(c.start);
    v.Step(c.field, c.direction);
    EXPECT_EQ(v.year, c.year) << c.name;
    EXPECT_EQ(v.month, c.month) << c.name;
    EXPECT_EQ(v.day, c.day) << c.name;
  }
}

// Date, hour and minute come from the dialog and only the second from the argument: opened at
// 9:10:05 and accepted at 9:11:42, the result is 9:10:42.
TEST(SetTimeValues, AcceptTakesTheSecondsOfTheMomentOfAccept) {
  const auto v = TimeDialogValues::FromLocalTime({2026, 5, 4, 9, 10, 5});
  EXPECT_EQ(v.ToLocalTime({2026, 5, 4, 9, 11, 42}), (LocalTime{2026, 5, 4, 9, 10, 42}));
}

}  // namespace
}  // namespace kelvor::rules
