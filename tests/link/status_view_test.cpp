// The status view: a recorded image, laid out by the simulator as the board reports it, read
// back in the dryer's words.
#include "panel/link/status_view.h"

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
set 183 0x02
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
)";

// One accessor call and the value it must give. The function pointer takes only lambdas without
// captures, and the int64_t result lets flags, bytes, signed temperatures and the bushel total
// share one table; a true flag compares as 1.
struct ReadCase {
  const char* reading;
  int64_t (*read)(const StatusView&);
  int64_t expected;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is named by its accessor
// call instead of a dump of the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.reading;
}

class StatusViewReads : public ::testing::TestWithParam<ReadCase> {};

// The scenario becomes a model and the model is copied byte by byte into the shared image before
// the view reads it, so a wrong offset on either side shows up here. The whole frame is copied,
// not just the bytes the scenario sets: plenum setpoint 2 is left out of it and must read 0.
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

// The first argument is used twice: as text for the case's name and, after `v.`, as the call in
// the lambda. It must therefore be a member call on the view, such as PlenumSetpoint(4), and can't
// use local variables.
#define READ(expression, expected)                                                     \
  ReadCase {                                                                           \
#expression, [](const StatusView& v) -> int64_t { return v.expression; }, expected \
  }

// The count readings are indexes, one less than the count: the image's four fan/heaters read as 3
// and its two modules as 1.
INSTANTIATE_TEST_SUITE_P(Build, StatusViewReads,
                         ::testing::Values(READ(FanHeaterCountIndex(), 3),
                                           READ(ModuleCountIndex(), 1), READ(DryerFamily(), 0x22),
                                           READ(FamilyDescribedByModel(), true),
                                           READ(MeterRollByte(), 2), READ(FourInchRolls(), true),
                                           READ(GrainInverter(), true),
                                           READ(CycledSampler(), true)));

// Raw bytes are checked beside the readings that interpret them. MoistureControl() must return
// 0x84 whole, while ControlScheme() gives 4, which is that value without its top bit.
INSTANTIATE_TEST_SUITE_P(
    DryingMode, StatusViewReads,
    ::testing::Values(READ(DryingMode(), 1), READ(StagedBatch(), true), READ(DualModeByte(), 0x53),
                      READ(DualPlenumMode(), true), READ(BatchOnHold(), true),
                      READ(BatchMoistureCriterion(), true), READ(MoistureControl(), 0x84),
                      READ(ControlScheme(), 4), READ(AutomaticControl(), true),
                      READ(DryingCriteria(), 0x91), READ(PanelOptions(), 0xC0),
                      READ(GraphView(), true), READ(PlenumTemperatureManager(), 0x83)));

// The image has warning id 0 with node id 7 and a warning must still be present, so an id of zero
// can't be taken to mean that there is none.
INSTANTIATE_TEST_SUITE_P(
    DryerDoing, StatusViewReads,
    ::testing::Values(READ(DryerState(), 0x52), READ(DryerRunning(), true),
                      READ(GrainShutdown(), true), READ(ShutdownCountingDown(), true),
                      READ(ControlState(), 0x0E), READ(MediumSpeedForced(), true),
                      READ(LoadSwitchOn(), true), READ(LearningPeriodActive(), true),
                      READ(WarningId(), 0), READ(WarningNodeId(), 7), READ(WarningPresent(), true),
                      READ(MeteringRollOptions(), 0x30), READ(MeterRollReversed(), true),
                      READ(SensorShutdownSuspended(), true), READ(DataLoggerOn(), true)));

// Active and finished are separate answers: with the state at 0x81 the first must be true and the
// second false.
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

// Numbers 1 and 6 are the two ends of a six-entry array, where a reversed or shifted index shows.
// The flags of #6 are at byte 143 and those of #1 at 148, five higher. Bytes 100 and 101 hold
// different values, as do 130 and 131, so a reading that slips by one byte fails.
INSTANTIATE_TEST_SUITE_P(
    PerFanHeater, StatusViewReads,
    ::testing::Values(READ(BurnerDifferential(1), 12), READ(BurnerModeByte(6), 0x06),
                      READ(BurnerState(1), 0x07), READ(FanHeaterState(6), 0x02),
                      READ(FanHeaterFlags(1), 0x18), READ(FanHeaterFlags(6), 0x01),
                      READ(AirSwitchTestingLocked(), true)));

// The unload rates are stored high byte first, unlike the setpoints: 900 is 0x0384 and would read
// as 33795 with its bytes swapped. The bushel total is far beyond 16 bits, so a reading that drops
// its upper bytes fails.
INSTANTIATE_TEST_SUITE_P(
    GrainFlow, StatusViewReads,
    ::testing::Values(READ(BphMultiplier(), 3), READ(TotalBushelSeconds(), 156600000),
                      READ(MaximumUnloadRate(), 900), READ(MinimumUnloadRate(), 100),
                      READ(MeterRollMaximumOutput(), 200), READ(MeterRollMinimumOutput(), 20)));

#undef READ

}  // namespace
}  // namespace kelvor::link
