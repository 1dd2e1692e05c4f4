#pragma once
// What the digits of the timer and temperature keypads do to the entry, and what ACCEPT makes of
// it. Plain C++ without a display: the keypad dialogs draw this state and feed it their keys.

#include <cstdint>
#include <optional>

#include "panel/model/link/settings.h"

namespace kelvor::kit {

// A time in two parts (minutes and seconds, or hours and minutes), typed on two digit pads.
// The first part takes up to three digits below 250, the second two digits below 60.
struct TimerEntry {
  int firstPart = 0;
  int secondPart = 0;
  int firstCounter = 0;          // digits typed into the first part, 0 to 3
  int secondCounter = 0;         // digits typed into the second part, 0 to 2
  bool firstKeyPressed = false;  // one flag for both pads: the first key clears only its part

  void FirstDigit(int digit);
  void FirstDelete();
  void SecondDigit(int digit);
  void SecondDelete();
  void Default(int defaultFirst, int defaultSecond);
};

struct TimerLimits {
  int minimumFirst, minimumSecond;
  int maximumFirst, maximumSecond;
  int defaultFirst, defaultSecond;
};

// The entry compared as first part x 60 + second part against the limits, and both parts fit
// their bytes.
bool TimerEntryInRange(const TimerEntry& entry, const TimerLimits& limits);

// A whole number of degrees, typed in deg C when the dryer shows SI units and always sent in
// deg F. Held signed: a setting below 32 deg F is a negative deg C value.
class TemperatureEntry {
 public:
  // The setting in deg F; in SI units the entry shows it converted at once.
  TemperatureEntry(int fahrenheit, bool siUnits);

  void Digit(int digit);
  void Delete();
  void Clear();
  void Default(int defaultFahrenheit);

  int shown() const { return entry_; }  // in the unit the keypad shows
  int counter() const { return counter_; }
  bool siUnits() const { return si_; }

  // The deg F value ACCEPT sends: the setting or default itself while the operator has typed
  // nothing since (converting to deg C and back can move it by one), else the typed value
  // converted so that its display conversion gives the typed deg C value back.
  int Fahrenheit() const;

 private:
  int entry_;
  int counter_ = 0;
  bool firstKeyPressed_ = false;
  bool si_;
  std::optional<int> exactFahrenheit_;
};

// In whole deg F, as the setting rows hold them.
using TemperatureLimits = link::SettingLimits;

// What ACCEPT stores, or nothing when the deg F value is outside the limits or outside the
// signed 16 bits the setting is held in.
std::optional<int16_t> AcceptedFahrenheit(const TemperatureEntry& entry,
                                          const TemperatureLimits& limits);

}  // namespace kelvor::kit

namespace kelvor::kit {

// A moisture value in tenths of a percent, typed on the moisture keypad: at most three digits
// (99.9 %); the first key starts the entry afresh.
struct MoistureEntry {
  int tenths = 0;
  bool typed = false;  // a digit or DELETE since the keypad opened

  void Digit(int digit);
  void Delete();
};

}  // namespace kelvor::kit
