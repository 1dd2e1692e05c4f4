#pragma once
// The settings the operator edits on a keypad, one row each: the change request that carries
// it (and so its place in the status image), how its two bytes hold the value, what it may be
// set to, how it is shown and which keypad edits it. Screens name the row; the keypads, the
// windows and the setup dialogs take the limits, the byte order and the unit rule from it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "panel/model/link/change_requests.h"
#include "panel/model/link/units.h"

namespace kelvor::link {

enum class SettingEncoding : uint8_t {
  kFahrenheitLowFirst,  // signed 16-bit whole deg F, low byte first
  kTwoPartTimer,        // minutes then seconds (or hours then minutes), a byte each
  kTenthsHighFirst,     // 16-bit tenths, high byte first
  kTenthsLowFirst,      // 16-bit tenths, low byte first
};

enum class KeypadKind : uint8_t { kTemperature, kTimer, kMoisture };

// In the setting's value: whole deg F, tenths, or for a timer first part x 60 + second part.
struct SettingLimits {
  int minimum;
  int maximum;
  int defaultValue;  // what DEFAULT types; the moisture keypad has no DEFAULT key
};

struct SettingDescriptor {
  ChangeRequest request;
  SettingEncoding encoding;
  SettingLimits limits;
  UnitRule unit;
  KeypadKind keypad;
};

using SettingBytes = std::array<uint8_t, 2>;

// A timer's two bytes as the keypad edits them.
struct TimerParts {
  int first;   // minutes (or hours)
  int second;  // seconds (or minutes)
  bool operator==(const TimerParts&) const = default;
};

// One decode and one encode per encoding. A value outside the encoding's bytes is cut to them.
int16_t DecodeFahrenheit(SettingBytes bytes);
SettingBytes EncodeFahrenheit(int16_t fahrenheit);
TimerParts DecodeTimer(SettingBytes bytes);
SettingBytes EncodeTimer(TimerParts parts);
int DecodeTenths(SettingEncoding encoding, SettingBytes bytes);
SettingBytes EncodeTenths(SettingEncoding encoding, int tenths);

// A timer limit in the setting's value as its two parts, and back.
constexpr TimerParts TimerPartsOf(int value) {
  return {value / 60, value % 60};
}
constexpr int TimerValueOf(TimerParts parts) {
  return parts.first * 60 + parts.second;
}

bool InLimits(const SettingDescriptor& setting, int value);

// Where the setting's bytes lie in the status image (and in the outgoing values).
size_t StatusOffsetOf(const SettingDescriptor& setting);

// The setting's bytes as an edit starts from them: what the panel is sending while its request
// is pending (the operator's last change, not yet echoed), else what the dryer holds.
SettingBytes StartingBytes(const LinkShared& shared, const SettingDescriptor& setting);
// What the dryer holds.
SettingBytes ImageBytes(const SharedBytes& image, const SettingDescriptor& setting);

// A dialog's ACCEPT: raises the setting with `value` where it differs from what the dryer holds.
void RaiseSettingIfChanged(LinkShared& shared, const SettingDescriptor& setting,
                           SettingBytes value);

// A setting with the limits of another: the moisture control button's grain keypads edit the
// grain high and low setpoints inside the grain temperature setpoint's limits.
constexpr SettingDescriptor WithLimitsOf(SettingDescriptor setting,
                                         const SettingDescriptor& limitsFrom) {
  setting.limits = limitsFrom.limits;
  return setting;
}

namespace setting_rows {

constexpr SettingDescriptor Temperature(ChangeRequest request, SettingLimits limits) {
  return {request, SettingEncoding::kFahrenheitLowFirst, limits, UnitRule::kTemperature,
          KeypadKind::kTemperature};
}
constexpr SettingDescriptor Timer(ChangeRequest request, TimerParts minimum, TimerParts maximum,
                                  TimerParts defaultValue) {
  return {request,
          SettingEncoding::kTwoPartTimer,
          {TimerValueOf(minimum), TimerValueOf(maximum), TimerValueOf(defaultValue)},
          UnitRule::kNone,
          KeypadKind::kTimer};
}
constexpr SettingDescriptor Moisture(ChangeRequest request, SettingEncoding encoding) {
  return {request, encoding, {50, 400, 0}, UnitRule::kMoistureTenths, KeypadKind::kMoisture};
}

constexpr SettingLimits kPlenum{50, 250, 180};

}  // namespace setting_rows

// ---- Temperatures, whole deg F ----
inline constexpr SettingDescriptor kPlenumSetpoint1Setting =
    setting_rows::Temperature(ChangeRequest::kPlenumSetpoint1, setting_rows::kPlenum);
inline constexpr SettingDescriptor kPlenumSetpoint2Setting =
    setting_rows::Temperature(ChangeRequest::kPlenumSetpoint2, setting_rows::kPlenum);
inline constexpr SettingDescriptor kPlenumSetpoint3Setting =
    setting_rows::Temperature(ChangeRequest::kPlenumSetpoint3, setting_rows::kPlenum);
inline constexpr SettingDescriptor kPlenumSetpoint4Setting =
    setting_rows::Temperature(ChangeRequest::kPlenumSetpoint4, setting_rows::kPlenum);
inline constexpr SettingDescriptor kPlenumSetpoint5Setting =
    setting_rows::Temperature(ChangeRequest::kPlenumSetpoint5, setting_rows::kPlenum);
inline constexpr SettingDescriptor kPlenumSetpoint6Setting =
    setting_rows::Temperature(ChangeRequest::kPlenumSetpoint6, setting_rows::kPlenum);
inline constexpr SettingDescriptor kPlenumLowSetpointSetting =
    setting_rows::Temperature(ChangeRequest::kPlenumLowSetpoint, setting_rows::kPlenum);
inline constexpr SettingDescriptor kPlenum2LowSetpointSetting =
    setting_rows::Temperature(ChangeRequest::kPlenum2LowSetpoint, setting_rows::kPlenum);
inline constexpr SettingDescriptor kGrainTemperatureSetpointSetting =
    setting_rows::Temperature(ChangeRequest::kGrainTemperatureSetpoint, {50, 160, 105});
inline constexpr SettingDescriptor kGrainHighSetpointSetting =
    setting_rows::Temperature(ChangeRequest::kGrainHighSetpoint, {50, 180, 120});
inline constexpr SettingDescriptor kGrainLowSetpointSetting =
    setting_rows::Temperature(ChangeRequest::kGrainLowSetpoint, {50, 180, 105});
inline constexpr SettingDescriptor kMaximumGrainTemperatureSetting =
    setting_rows::Temperature(ChangeRequest::kMaximumGrainTemperature, {100, 200, 150});

// ---- Timers, minutes and seconds ----
inline constexpr SettingDescriptor kLoadStartupDelaySetting =
    setting_rows::Timer(ChangeRequest::kLoadStartupDelaySetpoint, {0, 1}, {10, 0}, {1, 0});
inline constexpr SettingDescriptor kOutOfGrainTimerSetting =
    setting_rows::Timer(ChangeRequest::kOutOfGrainTimerSetpoint, {0, 0}, {30, 0}, {8, 0});
inline constexpr SettingDescriptor kFanDelaySetting =
    setting_rows::Timer(ChangeRequest::kFanDelaySetpoint, {0, 1}, {0, 25}, {0, 3});
inline constexpr SettingDescriptor kCoolDownTimerSetting =
    setting_rows::Timer(ChangeRequest::kCoolDownTimerSetpoint, {0, 0}, {60, 0}, {0, 0});
inline constexpr SettingDescriptor kUnloadCleanoutDelaySetting =
    setting_rows::Timer(ChangeRequest::kUnloadCleanoutDelaySetpoint, {0, 0}, {10, 0}, {1, 0});
inline constexpr SettingDescriptor kHeatTimerSetting =
    setting_rows::Timer(ChangeRequest::kHeatTimerSetpoint, {0, 0}, {200, 0}, {60, 0});
inline constexpr SettingDescriptor kLowHeatTimerSetting =
    setting_rows::Timer(ChangeRequest::kLowHeatTimerSetpoint, {0, 0}, {200, 0}, {60, 0});
inline constexpr SettingDescriptor kCoolTimerSetting =
    setting_rows::Timer(ChangeRequest::kCoolTimerSetpoint, {0, 0}, {60, 0}, {20, 0});
inline constexpr SettingDescriptor kUnloadTimerSetting =
    setting_rows::Timer(ChangeRequest::kUnloadTimerSetpoint, {0, 0}, {60, 0}, {10, 0});
// Hours and minutes.
inline constexpr SettingDescriptor kMaximumBatchTimeSetting =
    setting_rows::Timer(ChangeRequest::kMaximumBatchTime, {0, 0}, {255, 0}, {255, 0});

// ---- Moistures, tenths of a percent ----
inline constexpr SettingDescriptor kMoistureSetpointSetting =
    setting_rows::Moisture(ChangeRequest::kMoistureSetpoint, SettingEncoding::kTenthsHighFirst);
inline constexpr SettingDescriptor kAutoStartMoistureSetting =
    setting_rows::Moisture(ChangeRequest::kAutoStartMoisture, SettingEncoding::kTenthsLowFirst);

// Every row above, for the checks that cover them all.
std::span<const SettingDescriptor> EditedSettings();

}  // namespace kelvor::link
