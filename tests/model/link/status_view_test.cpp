// The status view: a recorded image, laid out by the simulator as the board reports it, read
// back in the dryer's words.
#include "panel/model/link/status_view.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/dryer-sim/scenario.h"
#include "tools/dryer-sim/status_model.h"

namespace kelvor::link {
namespace {

// A staged batch two-module dryer with four fan/heaters, dual plenum, auto-start running.
constexpr const char* kRecordedImage = R"(
set fan_heater_count_index 3
set module_count_index 1
set drying_mode 1
set 257 0x53
set moisture_control 0x84
set 224 0x91
set 266 0xC0
set 50 0x83
set dryer_state 0x52
set 179 0x0E
set 52 12
set warning_id 0
set warning_node_id 7
set 49 0x30
set 289 0x01
set auto_start_state 0x81
set 280 0x46
set 285 9
set 225 0x22
set 183 0x06
set 293 0x80
set plenum_setpoint_1 180
set plenum_setpoint_4 65496
set plenum_setpoint_6 150
set plenum_temperature_2 176
set 260 160 u16le
set 258 140 u16le
set grain_temperature_setpoint 115
set 151 120 u16le
set 153 65526 u16le
set 184 2
set 100 12
set 101 0x06
set 130 0x07
set 131 0x02
set 148 0x18
set 143 0x01
set 163 3
set total_bushels 156600000
set 206 900 u16be
set 208 100 u16be
set 236 200
set 237 20
set 5 2
set 6 1
set 7 4
set 9 12
set 10 34
set 13 0x01
set 28 0x01
set 171 0x40
set 172 0x01
set 168 0x08
set 169 0x04
set 292 0x02
set 118 0x20
set 271 0x01
set 290 300 u16le
set 320 95 u16le
set 318 600 u16le
set 304 10 u16le
set 306 500 u16le
set 322 42 u16le
set 281 155 u16le
set grain_temperature_1 112
set grain_temperature_3 65535
set incoming_moisture 245
set discharged_moisture 148
set discharged_grain_temperature 1034
set incoming_grain_temperature 65036
set capacity 1240
set unload_rate 512
set batch_counter 7
set 247 60 u16be
set 249 40 u16be
set metering_roll_speed 48
set 223 5
set 58 0x0C
set 201 2
set 220 3
set 202 9
set metering_roll_high_speed 90
set metering_roll_medium_speed 60
set metering_roll_low_speed 30
set metering_roll_speed_selection 2
)";

// One accessor paired with the value it must give back from the recorded image. Flags, raw bytes
// and signed temperatures share a single table because results are widened to int64_t, where false
// and true become 0 and 1 and a negative setpoint such as -40 keeps its sign.
struct ReadCase {
  // Text of the accessor call, used to label a failure. READ fills it with a string literal, which
  // lives for the whole program, so the pointer needs no owner.
  const char* reading;
  // A plain function pointer, so the lambda behind it cannot capture; whatever it reads must come
  // from the view argument or from constants.
  int64_t (*read)(const StatusView&);
  // Has the type that read returns, so the comparison never mixes signed with unsigned.
  int64_t expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Without it a failing case would be reported as a dump of the struct's bytes instead
// of, say, PlenumSetpoint(4).
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.reading;
}

// Holds no state: each case parses the scenario and builds its own image, so cases can run alone
// or in any order.
class StatusViewReads : public ::testing::TestWithParam<ReadCase> {};

// Takes the values through both directions: the scenario text goes into the simulator's model, its
// bytes are copied one by one over the full frame length, and the view decodes them. The assertion
// has to come before the dereference, since a scenario that fails to parse leaves nothing to build
// the model from. For example, plenum_setpoint_4 is written as 65496 and must come back as 65496 -
// 65536 = -40.
TEST_P(StatusViewReads, TheRecordedImage) {
  std::string error;
  const auto scenario = sim::ParseScenario(kRecordedImage, &error);
  ASSERT_TRUE(scenario) << error;
  const sim::StatusModel model(*scenario);
  SharedBytes image;
  for (size_t i = 0; i < kStatusFrameLength; ++i) image.Set(i, model.At(i));
  const StatusView view(image);
  EXPECT_EQ(GetParam().read(view), GetParam().expected);
}

// The expression is used twice, once as text and once pasted after "v.", so it must begin with a
// StatusView member; chains such as TimerAt(...).minutes work too. The spelled-out int64_t return
// type converts bools and narrower integers, and lets the lambda become the pointer type that
// ReadCase stores.
#define READ(expression, expected)                                                     \
  ReadCase {                                                                           \
#expression, [](const StatusView& v) -> int64_t { return v.expression; }, expected \
  }

// The count readings give the stored index, not the quantity: 3 stands for the four fan/heaters of
// this image and 1 for its two modules. Test names are built from the first argument and a case's
// position, so inserting a case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Build, StatusViewReads,
                         ::testing::Values(READ(FanHeaterCountIndex(), 3),
                                           READ(ModuleCountIndex(), 1), READ(DryerFamily(), 0x22),
                                           READ(FamilyDescribedByModel(), true),
                                           READ(MeterRollByte(), 6), READ(FourInchRolls(), true),
                                           READ(GrainInverter(), true),
                                           READ(CycledSampler(), true)));

// MoistureControl returns the whole byte 0x84, while ControlScheme must leave out its top bit and
// give 4.
INSTANTIATE_TEST_SUITE_P(
    DryingMode, StatusViewReads,
    ::testing::Values(READ(DryingMode(), 1), READ(StagedBatch(), true), READ(DualModeByte(), 0x53),
                      READ(DualPlenumMode(), true), READ(BatchOnHold(), true),
                      READ(BatchMoistureCriterion(), true), READ(MoistureControl(), 0x84),
                      READ(ControlScheme(), 4), READ(AutomaticControl(), true),
                      READ(DryingCriteria(), 0x91), READ(PanelOptions(), 0xC0),
                      READ(GraphView(), true), READ(PlenumTemperatureManager(), 0x83)));

// WarningPresent is expected to be true although the warning id is 0, because the node id is 7; a
// zero id alone does not mean that there is no warning. Raw bytes are read beside the flags, so a
// failure shows whether the byte or its interpretation is wrong.
INSTANTIATE_TEST_SUITE_P(
    DryerDoing, StatusViewReads,
    ::testing::Values(READ(DryerState(), 0x52), READ(DryerRunning(), true),
                      READ(GrainShutdown(), true), READ(ShutdownCountingDown(), true),
                      READ(ControlState(), 0x0E), READ(MediumSpeedForced(), true),
                      READ(LoadSwitchOn(), true), READ(LearningPeriodActive(), true),
                      READ(WarningId(), 0), READ(WarningNodeId(), 7), READ(WarningPresent(), true),
                      READ(MeteringRollOptions(), 0x30), READ(MeterRollReversed(), true),
                      READ(SensorShutdownSuspended(), true), READ(DataLoggerOn(), true)));

// AutoStartFinished is the one reading here expected to be false, so a flag test that accepts any
// nonzero byte would be caught by it.
INSTANTIATE_TEST_SUITE_P(
    AutoStart, StatusViewReads,
    ::testing::Values(READ(AutoStartState(), 0x81), READ(AutoStartActive(), true),
                      READ(AutoStartOptions(), 0x46), READ(AutoStartAvailable(), true),
                      READ(AutoStartFinished(), false), READ(AutoStartGrain(), 9)));

// Setpoints are 16 bits low byte first and signed; six-entry arrays hold #6 lowest.
INSTANTIATE_TEST_SUITE_P(
    Temperatures, StatusViewReads,
    ::testing::Values(READ(PlenumSetpoint(1), 180), READ(PlenumSetpoint(4), -40),
                      READ(PlenumSetpoint(6), 150), READ(PlenumSetpoint(2), 0),
                      READ(PlenumTemperature(2), 176), READ(PlenumLowSetpoint(), 160),
                      READ(Plenum2LowSetpoint(), 140), READ(GrainTemperatureSetpoint(), 115),
                      READ(GrainHighSetpoint(), 120), READ(GrainLowSetpoint(), -10),
                      READ(GrainTemperatureSensorSelection(), 2)));

// Pairs of first and sixth entries pin down the reversed order of the arrays: FanHeaterFlags(6) is
// byte 143 and FanHeaterFlags(1) is byte 148, so entry n sits at 149 - n. Entry 6 is readable
// although this dryer has four fan/heaters.
INSTANTIATE_TEST_SUITE_P(
    PerFanHeater, StatusViewReads,
    ::testing::Values(READ(BurnerDifferential(1), 12), READ(BurnerModeByte(6), 0x06),
                      READ(BurnerState(1), 0x07), READ(FanHeaterState(6), 0x02),
                      READ(FanHeaterFlags(1), 0x18), READ(FanHeaterFlags(6), 0x01),
                      READ(AirSwitchTestingLocked(), true)));

// The unload rates are stored high byte first: 900 is 0x03 then 0x84, and the swapped order would
// read 33795. The bushel total is far beyond 16 bits and comes back undivided.
INSTANTIATE_TEST_SUITE_P(
    GrainFlow, StatusViewReads,
    ::testing::Values(READ(BphMultiplier(), 3), READ(TotalBushelSeconds(), 156600000),
                      READ(MaximumUnloadRate(), 900), READ(MinimumUnloadRate(), 100),
                      READ(MeterRollMaximumOutput(), 200), READ(MeterRollMinimumOutput(), 20)));

// Needs a prefix different from Build, since two instantiations of one suite cannot share a name.
// The tower readings keep their bits in place: 0x08 is expected, not a bit number.
INSTANTIATE_TEST_SUITE_P(MoreBuild, StatusViewReads,
                         ::testing::Values(READ(FuelIndex(), 2), READ(LoadSystemIndex(), 1),
                                           READ(DryerLengthIndex(), 4),
                                           READ(DataLoggerFitted(), true),
                                           READ(TowerIndicator(), 0x08), READ(TowerArrow(), 0x04),
                                           READ(SamplerOptions(), 0x80),
                                           READ(SamplerState(), 0x02)));

// Timers: a minutes byte then a seconds byte; bit 0 of a state byte while running.
INSTANTIATE_TEST_SUITE_P(Timers, StatusViewReads,
                         ::testing::Values(READ(TimerAt(status::kHeatTimerValue).minutes, 12),
                                           READ(TimerAt(status::kHeatTimerValue).seconds, 34),
                                           READ(TimerSeconds(status::kHeatTimerValue), 754),
                                           READ(HeatTimerRunning(), true),
                                           READ(LowHeatTimerRunning(), false),
                                           READ(TimerRunning(status::kOutOfGrainTimerState), true),
                                           READ(TimerRunning(status::kCoolTimerState), false)));

// ShutDown is true here while DryerRunning is true for the same image, so neither may be derived
// as the opposite of the other. The centering timer is low byte first: 300 is 0x2C then 0x01.
INSTANTIATE_TEST_SUITE_P(
    Motion, StatusViewReads,
    ::testing::Values(READ(MotionByteA(), 0x40), READ(MotionByteB(), 0x01),
                      READ(TopConveyorStopped(), false), READ(UnloadingRunning(), true),
                      READ(AlarmActive(), true), READ(ShutDown(), true),
                      READ(AutoCentering(), true), READ(AutoCenteringTimer(), 300),
                      READ(GrainBelowSetpointWatched(), false), READ(LearningPeriodMinutes(), 12),
                      READ(MeteringRollMotion(), 0x0C), READ(DischargeMode(), 2),
                      READ(DischargeSubState(), 3), READ(LongTermStatus(), 9)));

// StartOffset(1) at 304 and EndOffset(6) at 306 are neighbours: one array ends with its first
// entry and the next begins with its sixth, two bytes each. AutoStartMoisture is low byte first,
// unlike the grain moistures; swapped, 155 would read 39680.
INSTANTIATE_TEST_SUITE_P(
    AutoStartTimes, StatusViewReads,
    ::testing::Values(READ(AutoStartLineShown(), true), READ(AutoStartStatusText(), true),
                      READ(AutoStartRemainingTime(), 95), READ(AutoStartTotalTime(), 600),
                      READ(AutoStartStartOffset(1), 10), READ(AutoStartEndOffset(6), 500),
                      READ(AutoStartUnloadingStart(), 42), READ(AutoStartMoisture(), 155)));

// Moistures and flow are 16 bits high byte first; grain temperatures low byte first, signed.
INSTANTIATE_TEST_SUITE_P(
    Grain, StatusViewReads,
    ::testing::Values(READ(DryerGrainTemperature(1), 112), READ(DryerGrainTemperature(3), -1),
                      READ(DryerGrainTemperature(2), 0), READ(GrainHighSetpointApplies(), true),
                      READ(IncomingMoisture(), 245), READ(DischargedMoisture(), 148),
                      READ(DischargedGrainTemperatureTenths(), 1034),
                      READ(IncomingGrainTemperatureTenths(), -500), READ(Capacity(), 1240),
                      READ(UnloadRate(), 512), READ(BatchCounter(), 7),
                      READ(FirstBatchPercentage(), 60), READ(SecondBatchPercentage(), 40),
                      READ(MeteringRollSpeed(), 48), READ(MeteringRollSpeedTenths(), 5),
                      READ(MeteringRollHighSpeed(), 90), READ(MeteringRollMediumSpeed(), 60),
                      READ(MeteringRollLowSpeed(), 30), READ(MeteringRollSpeedSelection(), 2)));

#undef READ

}  // namespace
}  // namespace kelvor::link
