// The digit state machines of the timer and temperature keypads, key by key.

#include "panel/kit/keypad_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvor::kit {
namespace {

// Keys as characters: 0-9 digits, 'D' DELETE; for the timer, lower-case letters a-j stand for
// the digits 0-9 of the right pad and 'X' for its DELETE.
kit::TimerEntry TypeTimer(int first, int second, const std::string& keys) {
  kit::TimerEntry e;
  e.firstPart = first;
  e.secondPart = second;
  for (char k : keys) {
    if (k >= '0' && k <= '9') e.FirstDigit(k - '0');
    if (k >= 'a' && k <= 'j') e.SecondDigit(k - 'a');
    if (k == 'D') e.FirstDelete();
    if (k == 'X') e.SecondDelete();
  }
  return e;
}

TEST(TimerEntry, DigitsDeletesAndBounds) {
  struct Case {
    int first, second;
    std::string keys;
    int wantFirst, wantSecond;
  } cases[] = {
      {12, 34, "", 12, 34},
      {12, 34, "300", 30, 34},    // 30 is not below 25: the third digit is
                                  // swallowed
      {12, 34, "249", 249, 34},   // the largest first part
      {12, 34, "2499", 249, 34},  // a fourth digit is swallowed
      {12, 34, "hf", 12, 7},      // 7 is not below 6: the second digit is swallowed
      {12, 34, "fj", 12, 59},     // the largest second part
      {12, 34, "D", 0, 34},       // the first DELETE clears its part, the other keeps its value
      {12, 34, "X", 12, 0},
      {12, 34, "005", 5, 34},  // a leading 0 is no digit
      {12, 34, "aab", 12, 1},
      {12, 34, "12D3", 13, 34},  // DELETE removes the last digit once
                                 // typing has begun
      {12, 34, "1D", 0, 34},
      {12, 34, "bcXX", 12, 0},
      {12, 34, "bcX", 12, 1},
  };
  for (const Case& c : cases) {
    const kit::TimerEntry e = TypeTimer(c.first, c.second, c.keys);
    EXPECT_EQ(e.firstPart, c.wantFirst) << c.keys;
    EXPECT_EQ(e.secondPart, c.wantSecond) << c.keys;
  }
}

TEST(TimerEntry, DefaultSetsCountersByItsDigits) {
  kit::TimerEntry e = TypeTimer(1, 2, "");
  e.Default(8, 30);
  EXPECT_EQ(e.firstPart, 8);
  EXPECT_EQ(e.secondPart, 30);
  e.FirstDigit(5);  // one-digit default: the counter is 1, the digit is appended
  EXPECT_EQ(e.firstPart, 85);
  e.SecondDigit(1);  // two-digit default: counter 1 and 30 is not below 6, so swallowed
  EXPECT_EQ(e.secondPart, 30);
}

TEST(TimerEntry, RangeIsOneNumberOfSeconds) {
  const kit::TimerLimits limits{0, 1, 10, 0, 1, 0};
  struct Case {
    int first, second;
    bool in;
  } cases[] = {{10, 1, false}, {0, 0, false}, {10, 0, true}, {0, 1, true}, {9, 59, true}};
  for (const Case& c : cases) {
    kit::TimerEntry e;
    e.firstPart = c.first;
    e.secondPart = c.second;
    EXPECT_EQ(kit::TimerEntryInRange(e, limits), c.in) << c.first << ":" << c.second;
  }
  kit::TimerEntry wide;
  wide.firstPart = 300;  // does not fit its byte, whatever the limits say
  EXPECT_FALSE(kit::TimerEntryInRange(wide, {0, 0, 999, 0, 0, 0}));
}

// Keys: 0-9 digits, 'D' DELETE, 'C' CLEAR, 'F' DEFAULT.
kit::TemperatureEntry TypeTemperature(int fahrenheit, bool si, int defaultValue,
                                      const std::string& keys) {
  kit::TemperatureEntry e(fahrenheit, si);
  for (char k : keys) {
    if (k >= '0' && k <= '9') e.Digit(k - '0');
    if (k == 'D') e.Delete();
    if (k == 'C') e.Clear();
    if (k == 'F') e.Default(defaultValue);
  }
  return e;
}

TEST(TemperatureEntry, DigitsAndKeys) {
  struct Case {
    int start;
    bool si;
    int defaultValue;
    std::string keys;
    int shown;
  } cases[] = {
      {180, false, 180, "", 180},      {180, false, 180, "2", 2},
      {180, false, 180, "200", 200},   {180, false, 180, "2005", 200},  // 200 is not below 100
      {180, false, 180, "00555", 555},  // leading zeros keep it below 100
      {180, false, 50, "FD0", 50},      // DELETE leaves 5 with counter 2, the 0 is appended
      {180, false, 5, "F7", 7},         // a one-digit default is replaced by the next digit
      {180, false, 180, "D", 0},        // the first DELETE clears
      {180, false, 180, "19D", 1},     {180, false, 180, "19C3", 3},
      {180, true, 180, "", 82},  // deg C from the opening, not from the first paint
      {20, true, 180, "", -6},   // below 32 deg F: negative, not 65519
      {180, true, 180, "F", 82},
  };
  for (const Case& c : cases) {
    const kit::TemperatureEntry e = TypeTemperature(c.start, c.si, c.defaultValue, c.keys);
    EXPECT_EQ(e.shown(), c.shown) << c.start << " " << c.keys;
  }
}

TEST(TemperatureEntry, AcceptChecksTheValueThatIsSent) {
  const kit::TemperatureLimits plenum{50, 250, 180};
  struct Case {
    int start;
    bool si;
    std::string keys;
    std::optional<int> sent;
  } cases[] = {
      {180, false, "251", std::nullopt},
      {180, false, "250", 250},
      {180, false, "50", 50},
      {180, false, "49", std::nullopt},
      {180, false, "", 180},
      {180, true, "82", 181},            // 179 plus the remainder's correction
      {180, true, "", 180},              // untouched: the setting itself, not 82 deg C back
      {180, true, "121", 250},           // the maximum as shown: 251 deg F would pass it
      {180, true, "122", std::nullopt},  // above what the maximum shows
      {180, true, "120", 248},
      {180, true, "9", std::nullopt},  // below what the minimum (10 deg C) shows
      {180, true, "10", 50},
      {180, true, "F", 180},          // the default itself
      {20, false, "", std::nullopt},  // below the minimum, even untouched
  };
  for (const Case& c : cases) {
    const kit::TemperatureEntry e = TypeTemperature(c.start, c.si, plenum.defaultValue, c.keys);
    const std::optional<int16_t> got = AcceptedFahrenheit(e, plenum);
    if (c.sent) {
      ASSERT_TRUE(got) << c.start << " " << c.keys;
      EXPECT_EQ(*got, *c.sent) << c.keys;
    } else {
      EXPECT_FALSE(got) << c.start << " " << c.keys;
    }
  }
}

TEST(TemperatureEntry, TypedCelsiusComesBackExactly) {
  for (int c = 0; c <= 999; ++c) {
    kit::TemperatureEntry e(0, true);
    e.Clear();
    if (c >= 100) e.Digit(c / 100);
    if (c >= 10) e.Digit(c / 10 % 10);
    e.Digit(c % 10);
    ASSERT_EQ(e.shown(), c);
    const int f = e.Fahrenheit();
    EXPECT_EQ((f - 32) * 5 / 9, c) << c;
  }
}

TEST(TemperatureEntry, ValueOutsideSixteenBitsIsRefused) {
  const kit::TemperatureLimits wide{-100000, 100000, 0};
  kit::TemperatureEntry e(0, false);
  EXPECT_TRUE(AcceptedFahrenheit(e, wide));
  kit::TemperatureEntry big(40000, false);
  EXPECT_FALSE(AcceptedFahrenheit(big, wide));
}

}  // namespace
}  // namespace kelvor::kit
