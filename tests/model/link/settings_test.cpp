// The settings the operator edits: how each row's bytes read and are written, where they lie in
// the frame, what they may be set to, and what that is in deg C.
#include "panel/model/link/settings.h"

#include <gtest/gtest.h>

#include "panel/model/link/link_shared.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/units.h"

namespace kelvor::link {
namespace {

// The result is (F - 32) * 5 / 9 with the fraction dropped toward zero: 0 F is -17.8 and shows
// -17, 31 F is -0.6 and shows 0. The extreme rows need an intermediate wider than 16 bits, as
// 32735 * 5 is 163675.
TEST(DisplayConversion, TruncatesTowardZero) {
  const struct {
    int16_t fahrenheit, celsius;
  } cases[] = {
      {32, 0}, {212, 100}, {0, -17},  {-40, -40},       {33, 0},
      {31, 0}, {30, -1},   {180, 82}, {-32768, -18222}, {32767, 18186},
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayCelsius(c.fahrenheit), c.celsius) << c.fahrenheit;
  // A difference is scaled without the 32 degree offset: 15 * 5 / 9 is 8.3 and shows 8.
  EXPECT_EQ(DisplayCelsiusDifference(15), 8);
  EXPECT_EQ(DisplayCelsiusDifference(-15), -8);
}

// Because the display truncates, the way back cannot simply drop the fraction. 82 C is 179.6 F,
// and 179 F would show 81. Both 180 and 181 F show 82; the table fixes the choice at 181, and the
// limit tests further down depend on that choice.
TEST(DisplayConversion, TypedCelsiusComesBackAsTyped) {
  const struct {
    int celsius, fahrenheit;
  } cases[] = {
      {0, 32}, {10, 50}, {82, 181}, {-1, 29}, {-4, 24}, {-17, 0}, {120, 248}, {71, 161},
  };
  for (const auto& c : cases) EXPECT_EQ(FahrenheitForCelsius(c.celsius), c.fahrenheit) << c.celsius;
  // The table pins single results; this loop checks the round trip for each whole degree from -200
  // to 200, which covers the span that `CelsiusTypable` scans.
  for (int celsius = -200; celsius <= 200; ++celsius) {
    EXPECT_EQ(DisplayCelsius(static_cast<int16_t>(FahrenheitForCelsius(celsius))), celsius);
  }
}

// Put through the temperature rule, a difference of 15 would come out as -9 instead of 8, so the
// two rules must stay apart. Moisture tenths and unitless values read the same in both unit
// systems.
TEST(DisplayConversion, EachUnitRuleInBothUnitSystems) {
  const struct {
    UnitRule rule;
    int held, fahrenheitShown, siShown;
  } cases[] = {
      {UnitRule::kTemperature, 180, 180, 82},
      {UnitRule::kTemperature, -40, -40, -40},
      {UnitRule::kTemperatureDifference, 15, 15, 8},
      {UnitRule::kTemperatureDifference, -15, -15, -8},
      {UnitRule::kMoistureTenths, 155, 155, 155},
      {UnitRule::kNone, 480, 480, 480},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InShownUnits(c.rule, c.held, false), c.fahrenheitShown) << c.held;
    EXPECT_EQ(InShownUnits(c.rule, c.held, true), c.siShown) << c.held;
  }
}

// Each row is checked in both directions. 0x2C, 0x01 is 44 + 256 = 300, and 0xD8, 0xFF is 0xFFD8,
// which is -40 as a signed 16-bit value.
TEST(SettingEncoding, FahrenheitLowByteFirstSigned) {
  const struct {
    SettingBytes bytes;
    int16_t fahrenheit;
  } cases[] = {
      {{0xB4, 0x00}, 180}, {{0x2C, 0x01}, 300},    {{0xFF, 0xFF}, -1},
      {{0xD8, 0xFF}, -40}, {{0x00, 0x80}, -32768}, {{0xFF, 0x7F}, 32767},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeFahrenheit(c.bytes), c.fahrenheit);
    EXPECT_EQ(EncodeFahrenheit(c.fahrenheit), c.bytes) << c.fahrenheit;
  }
}

// The two bytes are independent unsigned numbers, first part first, so 255 stays 255. Carrying
// 5:75 into 6:15 would encode to other bytes than the dryer sent.
TEST(SettingEncoding, TimerFirstPartThenSecondPart) {
  const struct {
    SettingBytes bytes;
    TimerParts parts;
  } cases[] = {
      {{2, 15}, {2, 15}},
      {{0, 25}, {0, 25}},
      {{255, 0}, {255, 0}},
      {{5, 75}, {5, 75}},  // kept as the dryer sends it, not carried into the minutes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeTimer(c.bytes), c.parts);
    EXPECT_EQ(EncodeTimer(c.parts), c.bytes) << c.parts.first << ":" << c.parts.second;
  }
}

// 400 is 0x0190 and fills both bytes. Read in the wrong order, even 200 would turn into 0xC800,
// which is 51200.
TEST(SettingEncoding, TenthsInEitherByteOrder) {
  const struct {
    SettingEncoding encoding;
    SettingBytes bytes;
    int tenths;
  } cases[] = {
      {SettingEncoding::kTenthsHighFirst, {0x00, 0xC8}, 200},
      {SettingEncoding::kTenthsHighFirst, {0x01, 0x90}, 400},
      {SettingEncoding::kTenthsLowFirst, {0xC8, 0x00}, 200},
      {SettingEncoding::kTenthsLowFirst, {0x90, 0x01}, 400},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeTenths(c.encoding, c.bytes), c.tenths);
    EXPECT_EQ(EncodeTenths(c.encoding, c.tenths), c.bytes) << c.tenths;
  }
}

// The lowest and highest value the operator can type in deg C that lands inside the limits.
struct TypedCelsiusRange {
  int lowest, highest;
  // `EXPECT_EQ` compares whole ranges through this operator.
  bool operator==(const TypedCelsiusRange&) const = default;
};
// Tries each whole degree from -100 to 200 as the keypad entry and keeps the outermost ones that
// pass. The start values are inverted so that the first passing degree sets both ends; if none
// passes, the range stays at 1000 and -1000 and matches no row.
TypedCelsiusRange CelsiusTypable(const SettingDescriptor& setting) {
  TypedCelsiusRange range{1000, -1000};
  for (int celsius = -100; celsius <= 200; ++celsius) {
    // The limits are held in deg F, so the typed degree is converted before it is tested.
    if (!InLimits(setting, FahrenheitForCelsius(celsius))) continue;
    range.lowest = std::min(range.lowest, celsius);
    range.highest = std::max(range.highest, celsius);
  }
  return range;
}

// The limit shown in deg C and the highest degree that can be typed may differ by one. The grain
// setpoint's maximum of 160 F shows as 71 C, but a typed 71 becomes 161 F and is refused, so 70 is
// the highest entry. Whoever changes a limit has to work out both columns again.
TEST(SettingRows, TemperaturesWithTheirPlacesAndLimitsInBothUnits) {
  using namespace status;
  const struct {
    const SettingDescriptor& setting;
    size_t offset;
    SettingLimits fahrenheit;
    int shownMinimumC, shownMaximumC;
    TypedCelsiusRange typable;
  } cases[] = {
      {kPlenumSetpoint1Setting,
       PerFanHeater(kPlenumSetpoints, 1, 2),
       {50, 250, 180},
       10,
       121,
       {10, 120}},
      {kPlenumSetpoint2Setting,
       PerFanHeater(kPlenumSetpoints, 2, 2),
       {50, 250, 180},
       10,
       121,
       {10, 120}},
      {kPlenumSetpoint3Setting,
       PerFanHeater(kPlenumSetpoints, 3, 2),
       {50, 250, 180},
       10,
       121,
       {10, 120}},
      {kPlenumSetpoint4Setting,
       PerFanHeater(kPlenumSetpoints, 4, 2),
       {50, 250, 180},
       10,
       121,
       {10, 120}},
      {kPlenumSetpoint5Setting,
       PerFanHeater(kPlenumSetpoints, 5, 2),
       {50, 250, 180},
       10,
       121,
       {10, 120}},
      {kPlenumSetpoint6Setting,
       PerFanHeater(kPlenumSetpoints, 6, 2),
       {50, 250, 180},
       10,
       121,
       {10, 120}},
      {kPlenumLowSetpointSetting, kPlenumLowSetpoint, {50, 250, 180}, 10, 121, {10, 120}},
      {kPlenum2LowSetpointSetting, kPlenum2LowSetpoint, {50, 250, 180}, 10, 121, {10, 120}},
      {kGrainTemperatureSetpointSetting,
       kGrainTemperatureSetpoint,
       {50, 160, 105},
       10,
       71,
       {10, 70}},
      {kGrainHighSetpointSetting, kGrainHighSetpoint, {50, 180, 120}, 10, 82, {10, 81}},
      {kGrainLowSetpointSetting, kGrainLowSetpoint, {50, 180, 105}, 10, 82, {10, 81}},
      {kMaximumGrainTemperatureSetting,
       kMaximumGrainTemperature,
       {100, 200, 150},
       37,
       93,
       {37, 92}},
  };
  for (const auto& c : cases) {
    const SettingDescriptor& s = c.setting;
    // The six plenum setpoints share their limits, so the offset is what tells which row failed.
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(s.encoding, SettingEncoding::kFahrenheitLowFirst);
    EXPECT_EQ(s.unit, UnitRule::kTemperature);
    EXPECT_EQ(s.keypad, KeypadKind::kTemperature);
    EXPECT_EQ(StatusOffsetOf(s), c.offset);
    EXPECT_EQ(s.limits.minimum, c.fahrenheit.minimum);
    EXPECT_EQ(s.limits.maximum, c.fahrenheit.maximum);
    EXPECT_EQ(s.limits.defaultValue, c.fahrenheit.defaultValue);
    // The default has to be a value the operator could enter, and one step beyond either limit is
    // refused.
    EXPECT_TRUE(InLimits(s, s.limits.defaultValue));
    EXPECT_FALSE(InLimits(s, s.limits.minimum - 1));
    EXPECT_FALSE(InLimits(s, s.limits.maximum + 1));
    EXPECT_EQ(InShownUnits(s.unit, s.limits.minimum, true), c.shownMinimumC);
    EXPECT_EQ(InShownUnits(s.unit, s.limits.maximum, true), c.shownMaximumC);
    EXPECT_EQ(CelsiusTypable(s), c.typable);
  }
}

// The limits are compared as two parts, because a row keeps each limit as a single number that
// `TimerPartsOf` splits. What the parts count depends on the row: the heat timer holds minutes and
// seconds, the maximum batch time hours and minutes.
TEST(SettingRows, TimersWithTheirPlacesAndLimits) {
  using namespace status;
  const struct {
    const SettingDescriptor& setting;
    size_t offset;
    TimerParts minimum, maximum, defaultValue;
  } cases[] = {
      {kLoadStartupDelaySetting, kLoadStartupDelaySetpoint, {0, 1}, {10, 0}, {1, 0}},
      {kOutOfGrainTimerSetting, kOutOfGrainTimerSetpoint, {0, 0}, {30, 0}, {8, 0}},
      {kFanDelaySetting, kFanDelaySetpoint, {0, 1}, {0, 25}, {0, 3}},
      {kCoolDownTimerSetting, kCoolDownTimerSetpoint, {0, 0}, {60, 0}, {0, 0}},
      {kUnloadCleanoutDelaySetting, kUnloadCleanoutDelaySetpoint, {0, 0}, {10, 0}, {1, 0}},
      {kHeatTimerSetting, kHeatTimerSetpoint, {0, 0}, {200, 0}, {60, 0}},
      {kLowHeatTimerSetting, kLowHeatTimerSetpoint, {0, 0}, {200, 0}, {60, 0}},
      {kCoolTimerSetting, kCoolTimerSetpoint, {0, 0}, {60, 0}, {20, 0}},
      {kUnloadTimerSetting, kUnloadTimerSetpoint, {0, 0}, {60, 0}, {10, 0}},
      {kMaximumBatchTimeSetting, kMaximumBatchTime, {0, 0}, {255, 0}, {255, 0}},
  };
  for (const auto& c : cases) {
    const SettingDescriptor& s = c.setting;
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(s.encoding, SettingEncoding::kTwoPartTimer);
    EXPECT_EQ(s.unit, UnitRule::kNone);
    EXPECT_EQ(s.keypad, KeypadKind::kTimer);
    EXPECT_EQ(StatusOffsetOf(s), c.offset);
    EXPECT_EQ(TimerPartsOf(s.limits.minimum), c.minimum);
    EXPECT_EQ(TimerPartsOf(s.limits.maximum), c.maximum);
    EXPECT_EQ(TimerPartsOf(s.limits.defaultValue), c.defaultValue);
    // A timer has no unit to convert, so its limit must come through unchanged when SI units are
    // shown.
    EXPECT_EQ(InShownUnits(s.unit, s.limits.maximum, true), s.limits.maximum);
  }
}

// The two moistures lie in opposite byte orders in the frame, which is why the encoding belongs to
// the row and not to the unit.
TEST(SettingRows, MoisturesInTenthsWithTheirByteOrder) {
  using namespace status;
  const struct {
    const SettingDescriptor& setting;
    size_t offset;
    SettingEncoding encoding;
  } cases[] = {
      {kMoistureSetpointSetting, kMoistureSetpoint, SettingEncoding::kTenthsHighFirst},
      {kAutoStartMoistureSetting, kAutoStartMoisture, SettingEncoding::kTenthsLowFirst},
  };
  for (const auto& c : cases) {
    const SettingDescriptor& s = c.setting;
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(s.encoding, c.encoding);
    EXPECT_EQ(s.unit, UnitRule::kMoistureTenths);
    EXPECT_EQ(s.keypad, KeypadKind::kMoisture);
    EXPECT_EQ(StatusOffsetOf(s), c.offset);
    // Limits are in tenths and inclusive: 50 is 5.0 and 400 is 40.0, while 49 and 401 are refused.
    EXPECT_TRUE(InLimits(s, 50));
    EXPECT_TRUE(InLimits(s, 400));
    EXPECT_FALSE(InLimits(s, 49));
    EXPECT_FALSE(InLimits(s, 401));
    EXPECT_EQ(InShownUnits(s.unit, 155, true), 155);
  }
}

TEST(SettingRows, EveryRowIsATwoByteItemFromTheOutgoingValues) {
  // The 24 rows are the 12 temperatures, 10 timers and 2 moistures tested above. A setting added
  // to the list fails here until the count is raised, which is the moment to give it a row in one
  // of those tables.
  EXPECT_EQ(EditedSettings().size(), 24u);
  for (const SettingDescriptor& s : EditedSettings()) {
    const ChangeRequestEntry& entry = EntryOf(s.request);
    SCOPED_TRACE(entry.code);
    // `SettingBytes` carries two bytes, so a request of another width could not be an edited
    // setting.
    EXPECT_EQ(entry.bytes, 2u);
    EXPECT_EQ(entry.source, DataSource::kOutgoing);
  }
}

// The keypad's start: the panel's pending value over the dryer's, each in the row's byte order.
TEST(SettingRows, StartFromThePendingValueElseTheDryers) {
  LinkShared shared;
  shared.image.SetU16HighFirst(status::kMoistureSetpoint, 155);
  EXPECT_EQ(DecodeTenths(kMoistureSetpointSetting.encoding,
                         StartingBytes(shared, kMoistureSetpointSetting)),
            155);
  // Raising a request fills the outgoing value and leaves the image alone. The keypad therefore
  // starts from 180 afterwards, while the image still reads 155 as {0, 155}, high byte first.
  RaiseChangeRequest(shared, kMoistureSetpointSetting.request,
                     EncodeTenths(kMoistureSetpointSetting.encoding, 180));
  EXPECT_EQ(DecodeTenths(kMoistureSetpointSetting.encoding,
                         StartingBytes(shared, kMoistureSetpointSetting)),
            180);
  EXPECT_EQ(ImageBytes(shared.image, kMoistureSetpointSetting), (SettingBytes{0, 155}));
}

TEST(SettingRows, RaisedOnlyWhereTheValueDiffersFromTheDryers) {
  LinkShared shared;
  shared.image.SetU16LowFirst(status::kMaximumGrainTemperature, 150);
  // 150 is what the image already holds, so accepting it unchanged must not cause a request.
  RaiseSettingIfChanged(shared, kMaximumGrainTemperatureSetting, EncodeFahrenheit(150));
  EXPECT_FALSE(IsChangeRequestPending(shared, kMaximumGrainTemperatureSetting.request));
  RaiseSettingIfChanged(shared, kMaximumGrainTemperatureSetting, EncodeFahrenheit(160));
  EXPECT_TRUE(IsChangeRequestPending(shared, kMaximumGrainTemperatureSetting.request));
  uint8_t sent[2]{};
  // What is queued is the new value in the row's byte order: 160 fits in the low byte, which comes
  // first.
  ReadOutgoing(shared, kMaximumGrainTemperatureSetting.request, sent);
  EXPECT_EQ(sent[0], 160);
  EXPECT_EQ(sent[1], 0);
}

// The request comes from the first argument and the limits from the second: the grain high
// setpoint's own 180 and 120 give way to 160 and 105.
TEST(SettingRows, MoistureButtonKeepsTheGrainSetpointsLimits) {
  const SettingDescriptor limited =
      WithLimitsOf(kGrainHighSetpointSetting, kGrainTemperatureSetpointSetting);
  EXPECT_EQ(limited.request, ChangeRequest::kGrainHighSetpoint);
  EXPECT_EQ(limited.limits.maximum, 160);
  EXPECT_EQ(limited.limits.defaultValue, 105);
}

}  // namespace
}  // namespace kelvor::link
