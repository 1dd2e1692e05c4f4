/*
 * Converts the edited settings between their two raw bytes and numbers, and links each row to its
 * change request. An edit reads its starting bytes, decodes them, checks the number against the
 * row's limits and encodes it again for the raise. The codecs are pure; the byte order comes from
 * the row's encoding, the place in the image from its request.
 */
#include "panel/model/link/settings.h"

#include "panel/model/link/link_shared.h"

namespace kelvor::link {
namespace {

// A row added to the header must be added here by hand, or checks that walk this list miss it.
constexpr SettingDescriptor kEditedSettings[] = {
    kPlenumSetpoint1Setting,   kPlenumSetpoint2Setting,     kPlenumSetpoint3Setting,
    kPlenumSetpoint4Setting,   kPlenumSetpoint5Setting,     kPlenumSetpoint6Setting,
    kPlenumLowSetpointSetting, kPlenum2LowSetpointSetting,  kGrainTemperatureSetpointSetting,
    kGrainHighSetpointSetting, kGrainLowSetpointSetting,    kMaximumGrainTemperatureSetting,
    kLoadStartupDelaySetting,  kOutOfGrainTimerSetting,     kFanDelaySetting,
    kCoolDownTimerSetting,     kUnloadCleanoutDelaySetting, kHeatTimerSetting,
    kLowHeatTimerSetting,      kCoolTimerSetting,           kUnloadTimerSetting,
    kMaximumBatchTimeSetting,  kMoistureSetpointSetting,    kAutoStartMoistureSetting,
};

// The unsigned cast wraps negatives to two's complement: -10 becomes 0xFFF6, stored as F6 FF.
SettingBytes LowFirst(int value) {
  const auto u = static_cast<uint16_t>(value);
  return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8)};
}

}  // namespace

// The cast to 16 bits restores the sign: F6 FF gives 0xFFF6, which is -10.
int16_t DecodeFahrenheit(SettingBytes bytes) {
  return static_cast<int16_t>(bytes[0] | bytes[1] << 8);
}

SettingBytes EncodeFahrenheit(int16_t fahrenheit) {
  return LowFirst(fahrenheit);
}

TimerParts DecodeTimer(SettingBytes bytes) {
  return {bytes[0], bytes[1]};
}

SettingBytes EncodeTimer(TimerParts parts) {
  return {static_cast<uint8_t>(parts.first), static_cast<uint8_t>(parts.second)};
}

// Any encoding but high first is read as low first. High first, 00 9B is 155, or 15.5 %.
int DecodeTenths(SettingEncoding encoding, SettingBytes bytes) {
  if (encoding == SettingEncoding::kTenthsHighFirst) return bytes[0] << 8 | bytes[1];
  return bytes[1] << 8 | bytes[0];
}

SettingBytes EncodeTenths(SettingEncoding encoding, int tenths) {
  const SettingBytes lowFirst = LowFirst(tenths);
  if (encoding == SettingEncoding::kTenthsHighFirst) return {lowFirst[1], lowFirst[0]};
  return lowFirst;
}

// Both ends are allowed; a timer must first be turned into its single value by TimerValueOf.
bool InLimits(const SettingDescriptor& setting, int value) {
  return value >= setting.limits.minimum && value <= setting.limits.maximum;
}

size_t StatusOffsetOf(const SettingDescriptor& setting) {
  return EntryOf(setting.request).sourceOffset;
}

SettingBytes ImageBytes(const SharedBytes& image, const SettingDescriptor& setting) {
  const size_t offset = StatusOffsetOf(setting);
  return {image.Get(offset), image.Get(offset + 1)};
}

SettingBytes StartingBytes(const LinkShared& shared, const SettingDescriptor& setting) {
  SettingBytes bytes{};
  ReadStartingValue(shared, setting.request, bytes);
  return bytes;
}

void RaiseSettingIfChanged(LinkShared& shared, const SettingDescriptor& setting,
                           SettingBytes value) {
  RaiseIfChanged(shared, setting.request, value);
}

// The span views a static array, so it stays valid for the whole run.
std::span<const SettingDescriptor> EditedSettings() {
  return kEditedSettings;
}

}  // namespace kelvor::link
