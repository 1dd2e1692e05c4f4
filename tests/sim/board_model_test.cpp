// The simulated Display I/O board: what it does with each change request item, and the dryer
// it runs, advanced by elapsed time only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/crc16.h"
#include "tools/dryer-sim/status_model.h"

namespace kelvor::sim {
namespace {

using Bytes = std::vector<uint8_t>;

// A scenario that does not parse is recorded as a failure and replaced by an empty one, so the
// test goes on without reading an empty optional.
Scenario Parse(const std::string& text) {
  std::string error;
  auto s = ParseScenario(text, &error);
  EXPECT_TRUE(s) << error;
  return s ? *s : Scenario{};
}

// A change request frame with its CRC around the given items.
Bytes Frame(uint8_t items, Bytes body) {
  // Four bytes are added to the items: length, item count and two of CRC. The length byte counts
  // the whole frame, so a single one-byte item (code, count, value) gives 8. The body may have at
  // most 251 bytes, or the length no longer fits its byte.
  Bytes f(body.size() + 4, 0);
  f[0] = static_cast<uint8_t>(f.size());
  f[1] = items;
  std::copy(body.begin(), body.end(), f.begin() + 2);
  // The length passed leaves out the two CRC bytes at the end.
  AppendFrameCrc(f.data(), f.size() - 2);
  return f;
}

// An item is the code, high byte first, then the number of data bytes, then the data. The state
// lists pairs of offset and expected value.
struct ItemCase {
  const char* what;
  std::string scenario;
  Bytes item;
  std::vector<std::pair<size_t, uint8_t>> state;  // the dryer's bytes afterwards
};

TEST(BoardModel, TakesEachItemTheWayTheBoardDoes) {
  // The code is also the offset of the first byte: 0x0045 is 69 and 0x010D is 269. The speed block
  // at 159 also copies its last three bytes to 156 to 158, which the shorter block at 160 must not
  // do. Panel options lose bits 0 and 1, so 0x83 is kept as 0x80. The total of 7200 is 0x1C20,
  // nonzero in both bytes checked, so the zeros prove the clearing.
  const ItemCase cases[] = {
      {"a setting at its offset", "", {0x00, 0x45, 2, 0xC8, 0x00}, {{69, 0xC8}, {70, 0}}},
      {"second code page", "", {0x01, 0x0D, 2, 10, 0}, {{269, 10}, {270, 0}}},
      {"heat timer restart loads the current value",
       "set heat_timer 3:00",
       {0x00, 0x09, 2, 60, 0},
       {{9, 60}, {10, 0}}},
      {"low heat timer restart", "", {0x00, 0xFC, 2, 20, 30}, {{252, 20}, {253, 30}}},
      {"panel options: the commands are not echoed", "", {0x01, 0x0A, 1, 0x83}, {{266, 0x80}}},
      {"speed block sets the speeds",
       "",
       {0x00, 0x9F, 4, 2, 90, 50, 20},
       {{159, 2}, {160, 90}, {161, 50}, {162, 20}, {156, 90}, {157, 50}, {158, 20}}},
      {"opening speeds set the knob speeds and leave the setpoints",
       "set 156 80\nset 157 50\nset 158 20\n",
       {0x00, 0xA0, 3, 70, 45, 15},
       {{160, 70}, {161, 45}, {162, 15}, {156, 80}, {157, 50}, {158, 20}}},
      {"clear total",
       "set total_bushels 7200",
       {0x00, 0xEE, 1, 0x08},
       {{164, 0}, {165, 0}, {238, 0x08}}},
      {"panel clock is not a status value",
       "",
       {0x00, 0x35, 5, 7, 14, 25, 12, 15},
       {{53, 0}, {57, 0}}},
  };
  for (const ItemCase& c : cases) {
    // Each case gets a new dryer, so no item sees the effects of another.
    StatusModel model(Parse(c.scenario));
    ASSERT_TRUE(model.ApplyChangeRequest(Frame(1, c.item))) << c.what;
    for (auto [o, v] : c.state) EXPECT_EQ(model.At(o), v) << c.what << " offset " << o;
  }
}

TEST(BoardModel, PanelClockAndCommandsAreCounted) {
  StatusModel model(Scenario{});
  // Two items in one frame: five clock bytes for code 53 and one byte of panel options. Of 0x81
  // only bit 0 is a command, so 0x01 is what gets recorded.
  model.ApplyChangeRequest(Frame(2, {0x00, 0x35, 5, 7, 14, 25, 12, 15, 0x01, 0x0A, 1, 0x81}));
  EXPECT_EQ(model.panelClock(), (std::array<uint8_t, 5>{7, 14, 25, 12, 15}));
  EXPECT_EQ(model.clockUpdates(), 1);
  EXPECT_EQ(model.board().panelCommands(), 1);
  EXPECT_EQ(model.board().lastPanelCommand(), 0x01);
  model.AdvanceTo(60'000);  // the board keeps the time from there
  EXPECT_EQ(model.panelClock()[0], 8);
}

TEST(BoardModel, ItemsThatDoNotAddUpAreRefused) {
  StatusModel model(Scenario{});
  // The frame announces two items but holds one.
  EXPECT_FALSE(model.ApplyChangeRequest(Frame(2, {0x00, 0x03, 1, 2})));
  // Code 0x0148 is 328, the last status offset before the CRC, so the second of the two bytes
  // would land outside.
  EXPECT_FALSE(model.ApplyChangeRequest(Frame(1, {0x01, 0x48, 2, 1, 2})));  // beyond the frame
}

// The start values lie on both sides of their setpoints, plenum #1 below and plenum #2 above, so
// movement in each direction can be seen. Tests may append further set lines, and a later line
// replaces an earlier one for the same value.
constexpr const char* kRunning = R"(
set dryer_state 0x40
set fan_heater_count_index 1
set plenum_setpoint_1 180
set plenum_setpoint_2 150
set plenum_temperature_1 170
set plenum_temperature_2 160
set plenum_temperature_3 100
set grain_temperature_setpoint 105
set grain_temperature_1 100
set moisture_setpoint 155
set discharged_moisture 160
set capacity 900
set motion_a 0xE0
set out_of_grain_setpoint 8:00
set out_of_grain_timer 8:00
)";

TEST(BoardModel, RunningDryerMovesTowardsItsSetpoints) {
  StatusModel model(Parse(kRunning));
  // The model moves in whole seconds, so 999 ms must change nothing.
  model.AdvanceTo(999);  // less than a second: nothing yet
  EXPECT_EQ(model.At(81), 170);
  model.AdvanceTo(3000);
  // Three seconds at 2 F a second: 170 + 6 = 176, and for plenum #2 160 - 6 = 154. Grain
  // temperature and moisture move by one a second, to 103 and 157.
  EXPECT_EQ(model.At(81), 176) << "plenum #1 rises 2 F a second";
  EXPECT_EQ(model.At(79), 154) << "plenum #2 falls towards 150";
  EXPECT_EQ(model.At(77), 100) << "no third fan/heater";
  EXPECT_EQ(model.At(93), 103);
  EXPECT_EQ(model.At(189) << 8 | model.At(190), 157);
  // The total has its low byte first, unlike the moisture above, which has its high byte first.
  const uint32_t total = model.At(164) | model.At(165) << 8 | model.At(166) << 16;
  EXPECT_EQ(total, 3u * 900) << "bushel-seconds";
  // Plenum #1 needs only five seconds to reach 180, so the rest of the minute shows that it does
  // not overshoot.
  model.AdvanceTo(60'000);
  EXPECT_EQ(model.At(81), 180) << "settles at the setpoint";
  EXPECT_EQ(model.At(79), 150);
  EXPECT_EQ(model.At(189) << 8 | model.At(190), 155);
  model.AdvanceTo(30'000);  // time never runs backwards
  EXPECT_EQ(model.At(81), 180);
}

TEST(BoardModel, SameTimesGiveTheSameDryer) {
  StatusModel a(Parse(kRunning)), b(Parse(kRunning));
  // The last step below 400'000 is 1142 * 350 = 399'700, the time b jumps to. A step of 350 ms is
  // less than a second, so the model has to carry the remainder: dropping it at each step would
  // leave a standing still.
  for (uint64_t t = 0; t < 400'000; t += 350) a.AdvanceTo(t);
  b.AdvanceTo(399'700);
  EXPECT_EQ(a.state(), b.state());
}

TEST(BoardModel, LoadCyclesRunTheOutOfGrainTimer) {
  StatusModel model(Parse(kRunning));
  model.AdvanceTo(80'000);  // the garner stays full for 80 s, then a load starts
  // Bit 7 of byte 171 is clear while the conveyor turns, whereas the load cycle bit in byte 58 is
  // set during the load.
  EXPECT_EQ(model.At(171) & 0x80, 0) << "top conveyor turning";
  EXPECT_EQ(model.At(58) & 0x80, 0x80) << "load cycle bit";
  model.AdvanceTo(110'000);
  // Bytes 24 and 25 are minutes and seconds. The load began at 80 s, so at 110 s the timer has run
  // 30 seconds, from 8:00 to 7:30.
  EXPECT_EQ(model.At(24) * 60 + model.At(25), 8 * 60 - 30);
  model.AdvanceTo(120'000);  // the load ends after 40 s
  EXPECT_EQ(model.At(171) & 0x80, 0x80);
  EXPECT_EQ(model.At(58) & 0x80, 0);
  EXPECT_EQ(model.At(24) * 60 + model.At(25), 8 * 60) << "reloaded at the setpoint";
  EXPECT_EQ(model.At(171) & 0x40, 0x40) << "unloading all along";
  EXPECT_EQ(model.At(172) & 0x01, 0x01);
}

TEST(BoardModel, StoppedDryerStandsStill) {
  // The appended line comes after the running state of the shared scenario and overrides it. In
  // 200 seconds a running dryer would have settled and begun a load.
  StatusModel model(Parse(std::string(kRunning) + "set dryer_state 0x00\n"));
  model.AdvanceTo(200'000);
  EXPECT_EQ(model.At(81), 170);
  EXPECT_EQ(model.At(164), 0);
  EXPECT_EQ(model.At(171) & 0x40, 0) << "not unloading";
}

TEST(BoardModel, StagedBatchTimersRunInTurn) {
  StatusModel model(Parse(R"(
set dryer_state 0x40
set drying_mode 1
set heat_timer 0:05
set heat_timer_setpoint 0:05
set cool_timer 0:03
set cool_timer_setpoint 0:03
set unload_timer 0:02
set unload_timer_setpoint 0:02
)"));
  // Heat takes 5 seconds, cool 3 and unload 2. Each timer must stand at its full value until the
  // one before reaches zero: cool still shows 3 at 5 s, and unload 2 at 8 s.
  model.AdvanceTo(5000);
  EXPECT_EQ(model.At(10), 0);
  EXPECT_EQ(model.At(15), 3) << "cool waits for heat";
  model.AdvanceTo(8000);
  EXPECT_EQ(model.At(15), 0);
  EXPECT_EQ(model.At(20), 2);
  model.AdvanceTo(11'000);  // unload done, then the next batch
  // The timers end after 10 seconds in all. One second later the batch is counted and heat is back
  // at its setpoint of 5.
  EXPECT_EQ(model.At(222), 1) << "batch counter";
  EXPECT_EQ(model.At(10), 5);
}

TEST(BoardModel, AutoStartRunsDownAndReportsItsEnd) {
  StatusModel model(Parse(R"(
set dryer_state 0x40
set auto_start_state 0x01
set auto_start_remaining 3
set auto_start_options 0x40
)"));
  model.AdvanceTo(2000);
  // Three seconds less two. The end is reported only when the count reaches zero, by bit 7 added
  // to 0x40.
  EXPECT_EQ(model.At(320), 1);
  EXPECT_EQ(model.At(280), 0x40);
  model.AdvanceTo(3000);
  EXPECT_EQ(model.At(280), 0xC0) << "auto-start finished";
}

TEST(BoardModel, PanelStartsAndStopsTheAutoStartOfAStandingDryer) {
  StatusModel model(Parse(R"(
set auto_start_total 600
set auto_start_remaining 0
set auto_start_options 0xC0
)"));
  // Code page 1, code 23: the auto-start state byte with bit 0 set.
  ASSERT_TRUE(model.ApplyChangeRequest(Frame(1, {0x01, 0x17, 1, 0x01})));
  // The low byte comes first: 600 is 0x58 at offset 320 and 0x02 at 321. The count was 0, so
  // starting must load it from the total.
  EXPECT_EQ(model.At(320) | model.At(321) << 8, 600) << "starts from the whole total";
  // From 0xC0 bit 7 is cleared and bit 1 set, which gives 0x42; stopping clears bit 1 again and
  // leaves 0x40.
  EXPECT_EQ(model.At(280), 0x42) << "running, no longer finished";
  model.AdvanceTo(5000);
  EXPECT_EQ(model.At(320) | model.At(321) << 8, 595) << "counts down while the dryer stands";
  ASSERT_TRUE(model.ApplyChangeRequest(Frame(1, {0x01, 0x17, 1, 0x00})));
  EXPECT_EQ(model.At(280), 0x40);
  // Three more seconds would bring the count to 592 if the stop had not taken effect.
  model.AdvanceTo(8000);
  EXPECT_EQ(model.At(320) | model.At(321) << 8, 595) << "stopped where it stood";
}

}  // namespace
}  // namespace kelvor::sim
