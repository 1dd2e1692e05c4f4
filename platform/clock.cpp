/*
 * Supplies the panel's time, calendar arithmetic and the text form of dates. PanelClock hands out
 * the installed clock or, without one, a system clock built on first use. CivilSeconds and
 * FromCivilSeconds convert between a local date and a plain count of seconds, with no time zone or
 * daylight saving in between. FakeClock moves its date on through NextSecond, which relies on
 * DaysInMonth, and FormatTimePicture works out the weekday from the date because LocalTime carries
 * none.
 */
#include "platform/clock.h"

#include <sys/time.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace kelvor::platform {
namespace {

// Not owned and guarded by no lock: an installed clock must outlive its use, and it should be set
// while no other thread asks for the clock.
Clock* gClock = nullptr;

// Names of the system's default (English) locale.
constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

bool ValidMonth(int month) {
  return month >= 1 && month <= 12;
}

// A name in full (4 or more letters of the picture) or its first three letters.
void AppendName(std::string& out, const char* name, size_t run) {
  out.append(name, run >= 4 ? std::string_view(name).size() : 3);
}

}  // namespace

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // Tested before the table is indexed, so an invalid month gives 31 and reads nothing out of
  // range.
  if (!ValidMonth(month)) return 31;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Sakamoto's rule, Gregorian calendar.
int DayOfWeek(int year, int month, int day) {
  static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (!ValidMonth(month)) return 0;
  // January and February count with the year before, which puts the leap day at the end of the
  // counted year. For 2015-10-03 the sum is 2015 + 503 - 20 + 5 + 6 + 3 = 2512, and 2512 % 7 = 6,
  // a Saturday.
  if (month < 3) year -= 1;
  const int d = (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
  return d < 0 ? d + 7 : d;
}

// Days from 1970-01-01 of a civil date and back (Howard Hinnant's algorithms).
namespace {
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // The year is taken to start in March, so the leap day comes last and month lengths follow one
  // formula. 1970-01-01 becomes year 1969, day 306, and the final subtraction brings it to 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
}  // namespace

int64_t CivilSeconds(const LocalTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

LocalTime FromCivilSeconds(int64_t seconds) {
  int64_t days = seconds / 86400;
  int64_t rest = seconds % 86400;
  // Division rounds towards zero, so a negative remainder borrows a day: -1 becomes day -1 with
  // 86399 seconds, which is 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March, so 10 and 11 are January and February, and the next line moves
  // those two into the following year.
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y,
          m,
          d,
          static_cast<int>(rest / 3600),
          static_cast<int>(rest % 3600 / 60),
          static_cast<int>(rest % 60)};
}

LocalTime SystemClock::Now() const {
  const time_t now = ::time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

uint64_t SystemClock::MonotonicMillis() const {
  using namespace std::chrono;
  // The steady clock does not jump when SetLocalTime changes the wall clock, so intervals stay
  // valid.
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SystemClock::Pause(uint32_t millis) {
  std::this_thread::sleep_for(std::chrono::milliseconds(millis));
}

bool SystemClock::SetLocalTime(const LocalTime& t) {
  tm local{};
  local.tm_year = t.year - 1900;
  local.tm_mon = t.month - 1;
  local.tm_mday = t.day;
  local.tm_hour = t.hour;
  local.tm_min = t.minute;
  local.tm_sec = t.second;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  local.tm_isdst = -1;
  const time_t when = mktime(&local);
  if (when == static_cast<time_t>(-1)) return false;
  timeval tv{when, 0};
  // Setting the time needs system privileges; without them the call fails and false is returned.
  return settimeofday(&tv, nullptr) == 0;
}

LocalTime NextSecond(LocalTime t) {
  if (++t.second < 60) return t;
  t.second = 0;
  if (++t.minute < 60) return t;
  t.minute = 0;
  if (++t.hour < 24) return t;
  t.hour = 0;
  // The length is looked up before month and year roll over: after 2023-02-28 the day becomes 29,
  // exceeds 28, and the date moves to March 1.
  if (++t.day <= DaysInMonth(t.year, t.month)) return t;
  t.day = 1;
  if (++t.month <= 12) return t;
  t.month = 1;
  ++t.year;
  return t;
}

void FakeClock::Advance(uint64_t millis) {
  std::lock_guard lock(mutex_);
  millis_ += millis;
  // The part below a second is carried between calls: two advances of 600 ms from a zero remainder
  // move the date by one second and leave 200 ms.
  subSecond_ += millis;
  while (subSecond_ >= 1000) {
    subSecond_ -= 1000;
    now_ = NextSecond(now_);
  }
}

Clock& PanelClock() {
  static SystemClock system;
  return gClock ? *gClock : system;
}

void SetPanelClock(Clock* clock) {
  // Passing null brings the system clock back.
  gClock = clock;
}

// Reads the picture in runs of one repeated letter, whose length selects the form: for October 3,
// 2015, "M" gives 10, "MMM" gives Oct and "MMMM" gives October.
std::string FormatTimePicture(std::string_view picture, const LocalTime& t) {
  std::string out;
  char buf[8];
  size_t i = 0;
  while (i < picture.size()) {
    const char c = picture[i];
    if (c == '\'') {
      // Quoted text is copied without its quotes, and an unclosed quote takes the rest of the
      // picture.
      const size_t end = picture.find('\'', i + 1);
      out.append(picture.substr(i + 1, end == std::string_view::npos ? end : end - i - 1));
      i = end == std::string_view::npos ? picture.size() : end + 1;
      continue;
    }
    size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == c) ++run;
    // Stays -1 when a case has written its own text or nothing, which skips the number output
    // below.
    int value = -1;
    switch (c) {
      // "yyy" is the four-digit year as well ("MMM dd',' yyy" gives "Oct 03, 2015").
      case 'y':
        value = run >= 3 ? t.year : t.year % 100;
        break;
      case 'M':
        if (run < 3) {
          value = t.month;
        } else if (ValidMonth(t.month)) {
          AppendName(out, kMonthNames[t.month - 1], run);
        }
        break;
      case 'd':
        if (run < 3) {
          value = t.day;
        } else if (ValidMonth(t.month)) {
          AppendName(out, kDayNames[DayOfWeek(t.year, t.month, t.day)], run);
        }
        break;
      case 'H':
        value = t.hour;
        break;
      case 'h':
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        value = t.hour % 12 == 0 ? 12 : t.hour % 12;
        break;
      case 'm':
        value = t.minute;
        break;
      case 's':
        value = t.second;
        break;
      case 't':
        out += t.hour < 12 ? "AM" : "PM";
        break;
      default:
        out.append(run, c);
        break;
    }
    if (value >= 0) {
      // The width of two is a minimum, so 3 becomes "03" while a four-digit year is printed in
      // full.
      std::snprintf(buf, sizeof buf, run >= 2 ? "%02d" : "%d", value);
      out += buf;
    }
    i += run;
  }
  return out;
}

}  // namespace kelvor::platform
