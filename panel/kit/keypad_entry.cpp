/*
 * Turns key presses into entry values and tests finished timer and temperature entries against
 * their limits. Those two count their digits to decide whether the next one replaces the value,
 * extends it or is dropped. A temperature entry also keeps its exact deg F value until a key
 * changes it, so unit conversion cannot alter an untouched setting.
 */
#include "panel/kit/keypad_entry.h"

#include <limits>

#include "panel/model/link/units.h"

namespace kelvor::kit {
namespace {

// The first key of an opening, digit or DELETE, starts that part afresh.
void ClearOnFirstKey(bool& firstKeyPressed, int& part) {
  // The flag is shared by both pads, so after a key on one pad a DELETE on the other, still at its
  // opening 90, leaves 9 instead of clearing to 0.
  if (!firstKeyPressed) {
    firstKeyPressed = true;
    part = 0;
  }
}

}  // namespace

void TimerEntry::FirstDigit(int digit) {
  switch (firstCounter) {
    case 0:
      ClearOnFirstKey(firstKeyPressed, firstPart);
      firstPart = digit;
      if (digit != 0) firstCounter = 1;  // a leading 0 is no digit
      break;
    case 1:
      firstPart = firstPart * 10 + digit;
      firstCounter = 2;
      break;
    case 2:
      if (firstPart < 25) firstPart = firstPart * 10 + digit;  // at most 249
      firstCounter = 3;
      break;
    default:
      break;
  }
}

void TimerEntry::FirstDelete() {
  if (firstCounter == 0) ClearOnFirstKey(firstKeyPressed, firstPart);
  firstPart /= 10;
  if (firstCounter > 0) --firstCounter;
}

void TimerEntry::SecondDigit(int digit) {
  switch (secondCounter) {
    case 0:
      ClearOnFirstKey(firstKeyPressed, secondPart);
      secondPart = digit;
      if (digit != 0) secondCounter = 1;
      break;
    case 1:
      if (secondPart < 6) secondPart = secondPart * 10 + digit;  // at most 59
      secondCounter = 2;
      break;
    default:
      break;
  }
}

void TimerEntry::SecondDelete() {
  if (secondCounter == 0) ClearOnFirstKey(firstKeyPressed, secondPart);
  secondPart /= 10;
  if (secondCounter > 0) --secondCounter;
}

void TimerEntry::Default(int defaultFirst, int defaultSecond) {
  firstPart = defaultFirst;
  secondPart = defaultSecond;
  firstCounter = defaultFirst >= 100 ? 3 : defaultFirst >= 10 ? 2 : 1;
  secondCounter = defaultSecond >= 10 ? 1 : 0;
}

bool TimerEntryInRange(const TimerEntry& entry, const TimerLimits& limits) {
  // The parts are tested on their own because the total hides them: 0 and 300 would total the same
  // as 5 and 0.
  if (entry.firstPart < 0 || entry.firstPart > 255 || entry.secondPart < 0 ||
      entry.secondPart > 255) {
    return false;
  }
  const int t = entry.firstPart * 60 + entry.secondPart;
  const int maximum = limits.maximumFirst * 60 + limits.maximumSecond;
  const int minimum = limits.minimumFirst * 60 + limits.minimumSecond;
  // With limits 0:30 and 5:00 the total must lie in 30 to 300, so 4:45 = 285 passes although 45
  // exceeds the maximum's second part.
  return t <= maximum && t >= minimum;
}

TemperatureEntry::TemperatureEntry(int fahrenheit, bool siUnits)
    : entry_(siUnits ? link::DisplayCelsius(static_cast<int16_t>(fahrenheit)) : fahrenheit),
      si_(siUnits),
      exactFahrenheit_(fahrenheit) {}

void TemperatureEntry::Digit(int digit) {
  exactFahrenheit_.reset();
  switch (counter_) {
    case 0:
      firstKeyPressed_ = true;  // the entry is replaced anyway
      entry_ = digit;
      counter_ = 1;
      break;
    case 1:
      entry_ = entry_ * 10 + digit;
      counter_ = 2;
      break;
    default:
      // 12 then 5 gives 125; from 100 on, or below 0, a further digit is dropped, so typing ends
      // at 999 at most.
      if (entry_ >= 0 && entry_ < 100) entry_ = entry_ * 10 + digit;
      break;
  }
}

void TemperatureEntry::Delete() {
  exactFahrenheit_.reset();
  if (counter_ == 0 && !firstKeyPressed_) {
    firstKeyPressed_ = true;
    entry_ = 0;
  }
  entry_ /= 10;
  counter_ = counter_ == 1 ? 2 : 1;
}

void TemperatureEntry::Clear() {
  exactFahrenheit_.reset();
  entry_ = 0;
  counter_ = 0;
}

void TemperatureEntry::Default(int defaultFahrenheit) {
  exactFahrenheit_ = defaultFahrenheit;
  entry_ = si_ ? link::DisplayCelsius(static_cast<int16_t>(defaultFahrenheit)) : defaultFahrenheit;
  const int magnitude = entry_ < 0 ? -entry_ : entry_;
  // The counter makes the next digit act by the default's length: 160 gives 2 and takes no more
  // digits, 71 gives 1 and takes one more, 5 gives 0 and is replaced.
  counter_ = magnitude >= 100 ? 2 : magnitude >= 10 ? 1 : 0;
}

int TemperatureEntry::Fahrenheit() const {
  if (exactFahrenheit_) return *exactFahrenheit_;
  return si_ ? link::FahrenheitForCelsius(entry_) : entry_;
}

std::optional<int16_t> AcceptedFahrenheit(const TemperatureEntry& entry,
                                          const TemperatureLimits& limits) {
  int f = entry.Fahrenheit();
  // A limit in deg C is shown as its display conversion (160 deg F as 71 deg C), and that typed
  // back converts one or two degrees past it (161 deg F): it stands for the limit itself.
  if (entry.siUnits()) {
    // Only the displayed limit itself is pulled back: a typed 72 with a 160 deg F maximum shown as
    // 71 stays past it and is refused below.
    if (f > limits.maximum && entry.shown() == link::DisplayCelsius(limits.maximum)) {
      f = limits.maximum;
    }
    if (f < limits.minimum && entry.shown() == link::DisplayCelsius(limits.minimum)) {
      f = limits.minimum;
    }
  }
  if (f > limits.maximum || f < limits.minimum) return std::nullopt;
  if (f < std::numeric_limits<int16_t>::min() || f > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(f);
}

}  // namespace kelvor::kit

namespace kelvor::kit {

void MoistureEntry::Digit(int digit) {
  // Keys 1, 5, 5 give 1, 15 and 155, that is 15.5 %; the opening value counts as 0 for the first
  // key.
  const int next = (typed ? tenths : 0) * 10 + digit;
  typed = true;
  if (next > 999) return;  // a fourth digit is ignored
  tenths = next;
}

void MoistureEntry::Delete() {
  tenths = (typed ? tenths : 0) / 10;
  typed = true;
}

}  // namespace kelvor::kit
