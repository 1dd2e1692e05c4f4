// The status lines of the dryer picture's overlays, in English and metric units.
#include "panel/main_screen/dryer_status_lines.h"

#include <gtest/gtest.h>

namespace kelvor::main_screen {
namespace {

// Renders a text number as itself in angle brackets, so the expected strings show which text a
// line asked for and do not depend on its wording. Anything outside the brackets was added by the
// line itself.
std::u16string TextNumber(unsigned n) {
  return Format(u"<%d>", {Num(n)});
}

// Works on its own copy, so a test can check the same inputs in both units without switching the
// original to metric.
DryerPictureInputs Si(DryerPictureInputs in) {
  in.siUnits = true;
  return in;
}

// The running total is kept in bushel-seconds, so 3600 make one bushel and 3599 still show 0.
// Tonnes are whole numbers as well: 1000 bushels give 25. The last row is the largest 32-bit
// total, which has to pass through both conversions without wrapping.
TEST(DryerStatusLines, TotalsInBushelsAndTonnes) {
  const struct {
    uint32_t bushelSeconds;
    uint32_t bushels, tonnes;
  } cases[] = {
      {3599, 0, 0},
      {3600, 1, 0},
      {3600000, 1000, 25},
      {0xFFFFFFFF, 1193046, 30303},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TotalBushels(c.bushelSeconds), c.bushels) << c.bushelSeconds;
    EXPECT_EQ(TotalTonnes(c.bushelSeconds), c.tonnes) << c.bushelSeconds;
  }
  DryerPictureInputs in;
  // The field holds bushel-seconds in spite of its name: 3600000 / 3600 = 1000 bushels on the
  // line.
  in.totalBushels = 3600000;
  EXPECT_EQ(TotalLine(in, TextNumber), u"<283> 1000") << "283 names bushels";
  EXPECT_EQ(TotalLine(Si(in), TextNumber), u"<284> 25") << "284 names tonnes";
  // Unlike the total, the capacity is already in bushels and is printed without dividing by 3600.
  in.capacity = 1000;
  EXPECT_EQ(CapacityLine(in, TextNumber), u"<280> 1000");
  EXPECT_EQ(CapacityLine(Si(in), TextNumber), u"<279> 25");
  // Lines kept in English units whatever the panel shows keep the English labels too.
  EXPECT_EQ(TotalLine(InEnglishUnits(Si(in)), TextNumber), u"<283> 1000");
}

// Option bit 0x20 replaces three lines with text 281: the capacity, the total and the unload rate.
// All three inputs are given values, so a line that ignored the bit would show a number.
TEST(DryerStatusLines, CapacityUnavailableReplacesTheCapacityLines) {
  DryerPictureInputs in;
  in.meteringRollOptions = 0x20;
  in.capacity = 800;
  in.totalBushels = 7200;
  in.unloadRate = 425;
  for (const DryerPictureInputs& units : {in, Si(in)}) {
    EXPECT_EQ(CapacityLine(units, TextNumber), u"<281>");
    EXPECT_EQ(TotalLine(units, TextNumber), u"<281>");
    EXPECT_EQ(UnloadRateLine(units, TextNumber), u"<281>");
  }
}

// Both kinds of value arrive in tenths, but only moistures show the tenth. Temperatures drop it
// toward zero: 1234 is 123.4 and shows 123, and -15 is -1.5 and shows -1, not -2. The same -15 as
// a moisture keeps its sign and its tenth, -1.5%.
TEST(DryerStatusLines, TemperaturesAndMoisturesWithTheirSigns) {
  DryerPictureInputs in;
  in.dischargedGrainTemperature = 1234;
  EXPECT_EQ(DischargeGrainTemperatureLine(in), u"123 \u00B0F");
  EXPECT_EQ(DischargeGrainTemperatureLine(Si(in)), u"50 \u00B0C");
  in.dischargedGrainTemperature = -15;  // 0xFFF1 from the board
  EXPECT_EQ(DischargeGrainTemperatureLine(in), u"-1 \u00B0F");
  in.dischargedMoisture = -15;
  EXPECT_EQ(DischargedMoistureLine(in), u"-1.5%");
  in.dischargedMoisture = 152;
  EXPECT_EQ(DischargedMoistureLine(in), u"15.2%");
  in.moistureSetpoint = 155;
  EXPECT_EQ(SetpointLine(in, TextNumber), u"<288>: 15.5%");
}

TEST(DryerStatusLines, UnloadRateInTenthsOrOnATowerInHundredths) {
  DryerPictureInputs in;
  in.unloadRate = 425;
  EXPECT_EQ(UnloadRateLine(in, TextNumber), u"<282> 42.5");
  in.dryerFamily = 0x20;
  EXPECT_EQ(UnloadRateLine(in, TextNumber), u"<282> 4.25");
  // The largest 16-bit value must be divided as unsigned, 65535 / 100 = 655.35. Taken as signed,
  // the same bits would be -1.
  in.unloadRate = 0xFFFF;  // a rate is never negative
  EXPECT_EQ(UnloadRateLine(in, TextNumber), u"<282> 655.35");
}

// These temperatures are whole degrees, not tenths like the discharge temperature, and the unit
// follows without a space. The sensor selection is the index into the three readings.
TEST(DryerStatusLines, GrainTemperatureReadingBySensor) {
  DryerPictureInputs in;
  in.grainTemperature = {105, 110, 115};
  const std::u16string f = u"\u00B0F";
  for (uint8_t sensor : {0, 1, 2}) {
    in.grainSensorSelection = sensor;
    // The expected number follows the array above: sensor 2 gives 105 + 5 * 2 = 115.
    EXPECT_EQ(GrainTemperatureReading(in, TextNumber), Format(u"%d", {Num(105 + 5 * sensor)}) + f);
  }
  in.grainSensorSelection = 3;
  EXPECT_EQ(GrainTemperatureReading(in, TextNumber), u"<295>") << "no such sensor";
  in.grainSensorSelection = 0;
  // 105 °F is about 40.6 °C and the fraction is dropped, not rounded up to 41.
  EXPECT_EQ(GrainTemperatureReading(Si(in), TextNumber), u"40\u00B0C");
  // Family 0x04 gives the same text as an unknown sensor, although the selection is valid here.
  in.dryerFamily = 0x04;
  EXPECT_EQ(GrainTemperatureReading(in, TextNumber), u"<295>");
}

// In drying mode 0 the moisture control byte picks the text, and 0x00 and 0x06 share text 290. In
// modes 1 and 3 the same byte 0x04 gives a different text for each mode. The 3 SPEED wording is
// fixed in the line and does not go through the text lookup.
TEST(DryerStatusLines, MoistureControlLine) {
  const struct {
    uint8_t dryingMode, moistureControl;
    std::u16string text;
  } cases[] = {
      {0, 0x02, u"3 SPEED"}, {0, 0x84, u"<77>"},  {0, 0x03, u"<79>"},
      {0, 0x01, u"<265>"},   {0, 0x05, u"<289>"}, {0, 0x06, u"<290>"},
      {0, 0x00, u"<290>"},   {1, 0x04, u"<291>"}, {3, 0x04, u"<292>"},
  };
  for (const auto& c : cases) {
    DryerPictureInputs in;
    in.dryingMode = c.dryingMode;
    in.moistureControl = c.moistureControl;
    EXPECT_EQ(MoistureControlLine(in, TextNumber), c.text)
        << int(c.dryingMode) << " " << int(c.moistureControl);
  }
}

// Which byte decides depends on the drying mode. In mode 1 it is the dual mode, or with that at 0
// the moisture control; in mode 3 it is the control state. In mode 0, control 0x02 and 0x03 look
// at the discharge mode, where 3 is green for 0x03 but red for 0x02. Controls 0x01 and 0x05 turn
// red without bit 0x80. In these rows text 270 and red go together.
TEST(DryerStatusLines, ControlStateLine) {
  const struct {
    uint8_t dryingMode, moistureControl, dualMode, dischargeMode, criteria, control;
    std::u16string text;
    Rgb colour;
  } cases[] = {
      {1, 0x00, 0x30, 0, 0, 0, u"<264>", kGreen},    {1, 0x00, 0x20, 0, 0, 0, u"<265>", kGreen},
      {1, 0x00, 0x10, 0, 0, 0, u"<266>", kGreen},    {1, 0x00, 0x40, 0, 0, 0, u"<267>", kGreen},
      {1, 0x85, 0x00, 0, 0, 0, u"<268>", kGreen},    {0, 0xC1, 0x00, 0, 0, 0, u"<33>", kGreen},
      {0, 0x81, 0x00, 0, 0, 0, u"<269>", kGreen},    {0, 0x01, 0x00, 0, 0, 0, u"<270>", kRed},
      {0, 0x84, 0x00, 0, 0x80, 0, u"<271>", kGreen}, {0, 0x85, 0x00, 0, 0x80, 0, u"<34>", kGreen},
      {0, 0x84, 0x00, 0, 0x00, 0, u"<34>", kGreen},  {0, 0x05, 0x00, 0, 0x00, 0, u"<270>", kRed},
      {0, 0x02, 0x00, 6, 0, 0, u"<34>", kGreen},     {0, 0x02, 0x00, 3, 0, 0, u"<270>", kRed},
      {0, 0x03, 0x00, 3, 0, 0, u"<34>", kGreen},     {0, 0x03, 0x00, 5, 0, 0, u"<270>", kRed},
      {3, 0x03, 0x00, 0, 0, 0x00, u"<34>", kGreen},  {3, 0x03, 0x00, 0, 0, 0x02, u"<270>", kRed},
  };
  for (const auto& c : cases) {
    DryerPictureInputs in;
    in.dryingMode = c.dryingMode;
    in.moistureControl = c.moistureControl;
    in.dualMode = c.dualMode;
    in.dischargeMode = c.dischargeMode;
    in.dryingCriteria = c.criteria;
    in.controlState = c.control;
    const ColouredLine line = ControlStateLine(in, TextNumber);
    EXPECT_EQ(line.text, c.text) << int(c.dryingMode) << " " << int(c.moistureControl);
    EXPECT_EQ(line.colour, c.colour) << int(c.dryingMode) << " " << int(c.moistureControl);
  }
}

// The moisture control byte decides which other byte is read: 0x02 uses the discharge mode, 0x84
// and 0x85 the sub-state, and 0x03 the speed selection. Sub-state 4 gives text 272 for 0x84 but
// 274 for 0x04, so bit 0x80 has to be set for the sub-state to count. The row with 0x43 shows no
// speed at all.
TEST(DryerStatusLines, DischargeStateLine) {
  const struct {
    uint8_t moistureControl, dischargeMode, subState, selection, autoStart;
    std::u16string text;
  } cases[] = {
      {0x03, 0, 0, 0, 0x02, u"AS 62"}, {0x02, 5, 0, 0, 0, u"<272> 62"},
      {0x02, 6, 0, 0, 0, u"<274> 62"}, {0x02, 7, 0, 0, 0, u"<273> 62"},
      {0x84, 0, 4, 0, 0, u"<272> 62"}, {0x85, 0, 3, 0, 0, u"<275> 62"},
      {0x84, 0, 1, 0, 0, u"<276> 62"}, {0x84, 0, 0, 0, 0, u"<274> 62"},
      {0x84, 0, 2, 0, 0, u"<273> 62"}, {0x04, 0, 4, 0, 0, u"<274> 62"},
      {0x03, 0, 0, 2, 0, u"<272> 62"}, {0x03, 0, 0, 1, 0, u"<273> 62.7"},
      {0x43, 0, 0, 0, 0, u"<277>"},    {0x03, 0, 0, 0, 0, u"<278> 62"},
  };
  for (const auto& c : cases) {
    DryerPictureInputs in;
    in.meteringRollSpeed = 62;
    // Whole speed and tenths are separate inputs. The tenths are set for every row, so the rows
    // also prove that only control 0x03 with selection 1 shows 62.7 and the others stop at 62.
    in.meteringRollSpeedTenths = 7;
    in.moistureControl = c.moistureControl;
    in.dischargeMode = c.dischargeMode;
    in.dischargeSubState = c.subState;
    in.speedSelection = c.selection;
    in.autoStartOptions = c.autoStart;
    EXPECT_EQ(DischargeStateLine(in, TextNumber), c.text) << int(c.moistureControl);
  }
}

TEST(DryerStatusLines, SamplerAndBatchCounter) {
  DryerPictureInputs in;
  in.samplerState = 0x01;
  EXPECT_EQ(SamplerLine(in, TextNumber), u"") << "not enabled";
  // The state was already 0x01 while the line was empty, so option bit 0x80 alone makes the
  // sampler appear.
  in.samplerOptions = 0x80;
  EXPECT_EQ(SamplerLine(in, TextNumber), u"<285>");
  in.samplerState = 0x02;
  EXPECT_EQ(SamplerLine(in, TextNumber), u"<286>");
  in.samplerState = 0x00;
  EXPECT_EQ(SamplerLine(in, TextNumber), u"<287>");
  // The largest 16-bit count has to print as unsigned, not as -1.
  in.batchCounter = 65535;
  EXPECT_EQ(BatchCounterLine(in, TextNumber), u"<296> 65535");
}

}  // namespace
}  // namespace kelvor::main_screen
