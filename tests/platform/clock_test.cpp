/*
 * Formats times by Windows-style picture strings and checks the clock that tests move by hand. The
 * formatter is a plain function of picture and time, while FakeClock keeps a calendar time and a
 * millisecond count that advance together.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace kelvor::platform {
namespace {

// Text in single quotes is copied as it stands. Case matters: MM is the month and mm the minute,
// HH gives 14 where h gives 2.
TEST(TimePicture, FileNameStampsAndDisplayForms) {
  const LocalTime t{2015, 12, 25, 14, 7, 9};
  EXPECT_EQ(FormatTimePicture("yy'_'MM'_'dd'_'", t), "15_12_25_");
  EXPECT_EQ(FormatTimePicture("HH'_'mm'_'ss", t), "14_07_09");
  EXPECT_EQ(FormatTimePicture("M/d/yyyy", t), "12/25/2015");
  EXPECT_EQ(FormatTimePicture("h:mm tt", t), "2:07 PM");
}

// Three y's give all four digits of the year. On the 12-hour clock hour 0 reads 12 AM and hour 12
// reads 12 PM.
TEST(TimePicture, MonthAndDayNamesAndTheThreeLetterYear) {
  struct Case {
    const char* picture;
    LocalTime time;
    const char* text;
  };
  const Case cases[] = {
      {"MMM dd',' yyy", {2015, 10, 3, 7, 5, 0}, "Oct 03, 2015"},
      {"h':'mm tt", {2015, 10, 3, 7, 5, 0}, "7:05 AM"},
      {"h':'mm tt", {2015, 10, 3, 0, 0, 0}, "12:00 AM"},
      {"h':'mm tt", {2015, 10, 3, 12, 30, 0}, "12:30 PM"},
      {"MMMM d, yyyy", {2016, 2, 29, 0, 0, 0}, "February 29, 2016"},
      {"dddd  MMM dd',' yyy", {2026, 12, 18, 0, 0, 0}, "Friday  Dec 18, 2026"},
      {"ddd", {2000, 1, 1, 0, 0, 0}, "Sat"},
      {"ddd", {2024, 3, 1, 0, 0, 0}, "Fri"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTimePicture(c.picture, c.time), c.text) << c.picture;
}

TEST(FakeClock, AdvanceCarriesAcrossMidnightAndYearEnd) {
  FakeClock clock({2015, 12, 31, 23, 59, 59});
  // 999 ms stay within the second; one more completes it and carries through to the new year.
  clock.Advance(999);
  EXPECT_EQ(clock.Now().second, 59);
  clock.Advance(1);
  const LocalTime t = clock.Now();
  EXPECT_EQ(t.year, 2016);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(clock.MonotonicMillis(), 1000u);
  FakeClock leap({2016, 2, 28, 23, 59, 59});
  // Pause moves the fake time just as Advance does; 2016 is a leap year, so February 28 is
  // followed by the 29th.
  leap.Pause(1000);
  EXPECT_EQ(leap.Now().day, 29);
}

}  // namespace
}  // namespace kelvor::platform
