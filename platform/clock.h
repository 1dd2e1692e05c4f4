#pragma once
// Local time, monotonic time and pauses, behind one object so that tests can set the date,
// jump forward and run a program's pauses in no time.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace kelvor::platform {

struct LocalTime {
  int year = 2000;  // four digits
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const LocalTime&) const = default;
};

// Days in a month of a year (Gregorian leap years); the month is 1..12.
int DaysInMonth(int year, int month);

// Day of the week of a date, 0 = Sunday; the month is 1..12.
int DayOfWeek(int year, int month, int day);

// Seconds from 1 January 1970 of a local time read as if it were UTC, and back: the arithmetic
// of the offset clock, free of time zones and daylight saving.
int64_t CivilSeconds(const LocalTime& t);
LocalTime FromCivilSeconds(int64_t seconds);

// The same local time one second later, carried through minutes, days, months and years.
LocalTime NextSecond(LocalTime t);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;
  virtual uint64_t MonotonicMillis() const = 0;
  // Blocks the calling thread for the pause (a fake clock just advances).
  virtual void Pause(uint32_t millis) = 0;
  // Sets the local date and time; false when the system refuses.
  virtual bool SetLocalTime(const LocalTime& t) = 0;
};

class SystemClock final : public Clock {
 public:
  LocalTime Now() const override;
  uint64_t MonotonicMillis() const override;
  void Pause(uint32_t millis) override;
  bool SetLocalTime(const LocalTime& t) override;
};

// A clock that a test sets and advances. The link thread and the history writer read it while
// the test's thread advances it, so its state is guarded.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(LocalTime start = {}) : now_(start) {}
  LocalTime Now() const override {
    std::lock_guard lock(mutex_);
    return now_;
  }
  uint64_t MonotonicMillis() const override {
    std::lock_guard lock(mutex_);
    return millis_;
  }
  void Pause(uint32_t millis) override { Advance(millis); }
  bool SetLocalTime(const LocalTime& t) override {
    std::lock_guard lock(mutex_);
    now_ = t;
    return true;
  }
  void Advance(uint64_t millis);

 private:
  mutable std::mutex mutex_;
  LocalTime now_;
  uint64_t millis_ = 0;
  uint64_t subSecond_ = 0;
};

// The clock of this process (a SystemClock unless a test installs another).
Clock& PanelClock();
void SetPanelClock(Clock* clock);

// Formats a time with a CE date or time picture: yy yyy yyyy M MM MMM MMMM d dd ddd dddd H HH h
// hh m mm s ss tt in the system's default (English) locale, and text in single quotes taken
// literally ("yy'_'MM'_'dd'_'" gives "15_12_25_", "MMM dd',' yyy" gives "Oct 03, 2015").
std::string FormatTimePicture(std::string_view picture, const LocalTime& t);

}  // namespace kelvor::platform
