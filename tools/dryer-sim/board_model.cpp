#include "tools/dryer-sim/board_model.h"

namespace kelvor::sim {
namespace {

// Offsets of the status frame the board model works with.
constexpr size_t kFanHeaterCountIndex = 3;
constexpr size_t kDryingMode = 8;
constexpr size_t kHeatTimer = 9, kHeatSetpoint = 11;
constexpr size_t kCoolTimer = 14, kCoolSetpoint = 16;
constexpr size_t kUnloadTimer = 19, kUnloadSetpoint = 21;
constexpr size_t kLowHeatTimer = 252, kLowHeatSetpoint = 254;
constexpr size_t kOutOfGrainTimer = 24, kOutOfGrainSetpoint = 26;
constexpr size_t kPanelClock = 53;
constexpr size_t kMeteringRollMotion = 58;
constexpr size_t kPlenumSetpoint1 = 69, kPlenumTemperature1 = 81;  // #2..#6 two bytes lower each
constexpr size_t kGrainTemperature1 = 93;                          // 2 at 91, 3 at 89
constexpr size_t kGrainSetpoint = 149;
constexpr size_t kMeteringRollSpeeds = 156;  // high, medium, low
constexpr size_t kSelectedSpeed = 159;
constexpr size_t kTotalBushels = 164;
constexpr size_t kMotionA = 171, kMotionB = 172;
constexpr size_t kCapacity = 173;
constexpr size_t kDryerState = 188;
constexpr size_t kDischargedMoisture = 189;
constexpr size_t kDischargedGrainTemperature = 193;
constexpr size_t kMoistureSetpoint = 199;
constexpr size_t kBatchCounter = 221;
constexpr size_t kCalibrationCommand = 238;
constexpr size_t kPanelOptions = 266;
constexpr size_t kAutoStartState = 279, kAutoStartOptions = 280;
constexpr size_t kAutoStartTotal = 318, kAutoStartRemaining = 320;

constexpr uint8_t kRunning = 0x40;           // dryer state byte bit 6
constexpr uint8_t kNotLoading = 0x80;        // motion byte A bit 7: top conveyor stopped
constexpr uint8_t kUnloading = 0x40;         // motion byte A bit 6
constexpr uint8_t kUnloadRunning = 0x01;     // motion byte B bit 0
constexpr uint8_t kLoadCycle = 0x80;         // metering roll motion byte bit 7
constexpr uint8_t kClearTotal = 0x08;        // calibration command bit 3
constexpr uint8_t kPanelCommandBits = 0x03;  // panel options bits 0-1 act once
constexpr uint8_t kAutoStartActive = 0x01;
constexpr uint8_t kAutoStartRunning = 0x02;  // auto-start options bit 1
constexpr uint8_t kAutoStartFinished = 0x80;
constexpr uint8_t kStagedBatch = 1;

// A load runs this long, then the garner is full for the second figure.
constexpr uint32_t kLoadSeconds = 40;
constexpr uint32_t kFullSeconds = 80;
constexpr uint16_t kPlenumStep = 2;       // deg F per second
constexpr uint16_t kGrainStep = 1;        // deg F per second
constexpr uint16_t kMoistureStep = 1;     // tenths of a percent per second
constexpr uint16_t kGrainTenthsStep = 5;  // tenths of a deg F per second
constexpr uint8_t kFanHeaters[] = {1, 2, 3, 4, 6};

}  // namespace

uint16_t BoardModel::U16(size_t o, bool highFirst) const {
  return highFirst ? static_cast<uint16_t>(s_[o] << 8 | s_[o + 1])
                   : static_cast<uint16_t>(s_[o] | s_[o + 1] << 8);
}

void BoardModel::SetU16(size_t o, uint16_t v, bool highFirst) {
  s_[o + (highFirst ? 1 : 0)] = static_cast<uint8_t>(v);
  s_[o + (highFirst ? 0 : 1)] = static_cast<uint8_t>(v >> 8);
}

void BoardModel::SetMinSec(size_t o, uint32_t seconds) {
  const uint32_t minutes = seconds / 60;
  s_[o] = static_cast<uint8_t>(minutes > 255 ? 255 : minutes);
  s_[o + 1] = static_cast<uint8_t>(seconds % 60);
}

void BoardModel::ApplyItem(size_t offset, std::span<const uint8_t> data) {
  if (data.empty() || offset + data.size() > kDryerStateLength - 2) return;
  if (offset == kPanelClock && data.size() == clock_.size()) {
    for (size_t i = 0; i < clock_.size(); ++i) clock_[i] = data[i];
    clockSeconds_ = 0;
    ++clockUpdates_;
    return;
  }
  // Every setting takes the value at its offset; a timer restart item (9, 14, 19, 252) thereby
  // loads the timer's current value, which counts down from there. The speed block sets the
  // metering roll speeds as well as the knob speeds; the knob and the item that undoes it (160)
  // move the knob speeds 160-162 only.
  const bool autoStartWasActive = s_[kAutoStartState] & kAutoStartActive;
  for (size_t i = 0; i < data.size(); ++i) s_[offset + i] = data[i];
  if (offset == kAutoStartState) {
    // A start runs the whole auto-start time from its beginning; a stop ends it where it stands.
    const bool active = s_[kAutoStartState] & kAutoStartActive;
    if (active && !autoStartWasActive) {
      SetU16(kAutoStartRemaining, U16(kAutoStartTotal, false), false);
      s_[kAutoStartOptions] =
          static_cast<uint8_t>((s_[kAutoStartOptions] | kAutoStartRunning) & ~kAutoStartFinished);
    } else if (!active) {
      s_[kAutoStartOptions] &= static_cast<uint8_t>(~kAutoStartRunning);
    }
  } else if (offset == kSelectedSpeed && data.size() == 4) {
    for (size_t i = 0; i < 3; ++i) s_[kMeteringRollSpeeds + i] = data[1 + i];
  } else if (offset == kPanelOptions) {
    // The command bits are carried out once and never reported back as set.
    if (data[0] & kPanelCommandBits) {
      ++panelCommands_;
      lastPanelCommand_ = data[0] & kPanelCommandBits;
    }
    s_[kPanelOptions] = static_cast<uint8_t>(data[0] & ~kPanelCommandBits);
  } else if (offset == kCalibrationCommand && (data[0] & kClearTotal)) {
    for (size_t i = 0; i < 4; ++i) s_[kTotalBushels + i] = 0;
  }
}

void BoardModel::AdvanceTo(uint64_t elapsedMillis) {
  const uint64_t seconds = elapsedMillis / 1000;
  while (elapsedSeconds_ < seconds) {
    ++elapsedSeconds_;
    RunOneSecond();
  }
}

void BoardModel::TickClock() {
  if (clockUpdates_ == 0) return;  // the board keeps no time until the panel sets it
  if (++clockSeconds_ < 60) return;
  clockSeconds_ = 0;
  if (++clock_[0] < 60) return;
  clock_[0] = 0;
  if (++clock_[1] < 24) return;
  clock_[1] = 0;
  ++clock_[2];  // the day rolls over with the panel's next clock item
}

void BoardModel::MoveTowards(size_t o, uint16_t target, uint16_t step, bool highFirst) {
  const uint16_t v = U16(o, highFirst);
  if (v < target)
    SetU16(o, static_cast<uint16_t>(target - v < step ? target : v + step), highFirst);
  if (v > target)
    SetU16(o, static_cast<uint16_t>(v - target < step ? target : v - step), highFirst);
}

void BoardModel::RunBatchTimers() {
  if (s_[kDryingMode] != kStagedBatch) return;
  // Heat, low heat, cool, unload in turn; the first timer still running counts down.
  static constexpr size_t kTimers[] = {kHeatTimer, kLowHeatTimer, kCoolTimer, kUnloadTimer};
  for (size_t t : kTimers) {
    const uint32_t left = MinSec(t);
    if (left > 0) {
      SetMinSec(t, left - 1);
      return;
    }
  }
  // The batch is out: count it and load the timers for the next one.
  SetU16(kBatchCounter, static_cast<uint16_t>(U16(kBatchCounter, true) + 1), true);
  static constexpr size_t kPairs[][2] = {{kHeatTimer, kHeatSetpoint},
                                         {kLowHeatTimer, kLowHeatSetpoint},
                                         {kCoolTimer, kCoolSetpoint},
                                         {kUnloadTimer, kUnloadSetpoint}};
  for (const auto& p : kPairs) SetMinSec(p[0], MinSec(p[1]));
}

void BoardModel::RunLoadCycle() {
  const bool loading = !(s_[kMotionA] & kNotLoading);
  ++loadPhaseSeconds_;
  if (loading) {
    const uint32_t left = MinSec(kOutOfGrainTimer);
    if (left > 0) SetMinSec(kOutOfGrainTimer, left - 1);
    if (loadPhaseSeconds_ < kLoadSeconds) return;
    // The garner is full: the top conveyor stops and the out-of-grain timer is reloaded.
    s_[kMotionA] |= kNotLoading;
    s_[kMeteringRollMotion] &= static_cast<uint8_t>(~kLoadCycle);
    SetMinSec(kOutOfGrainTimer, MinSec(kOutOfGrainSetpoint));
  } else {
    if (loadPhaseSeconds_ < kFullSeconds) return;
    s_[kMotionA] &= static_cast<uint8_t>(~kNotLoading);
    s_[kMeteringRollMotion] |= kLoadCycle;
  }
  loadPhaseSeconds_ = 0;
}

void BoardModel::RunUnload() {
  s_[kMotionA] |= kUnloading;
  s_[kMotionB] |= kUnloadRunning;
  // The total is kept in bushel-seconds: every second adds the capacity in bushels per hour.
  uint32_t total = 0;
  for (size_t i = 0; i < 4; ++i) total |= static_cast<uint32_t>(s_[kTotalBushels + i]) << (8 * i);
  total += U16(kCapacity, true);
  for (size_t i = 0; i < 4; ++i) s_[kTotalBushels + i] = static_cast<uint8_t>(total >> (8 * i));
}

void BoardModel::RunAutoStart() {
  if (!(s_[kAutoStartState] & kAutoStartActive)) return;
  const uint16_t left = U16(kAutoStartRemaining, false);
  if (left > 0) SetU16(kAutoStartRemaining, static_cast<uint16_t>(left - 1), false);
  if (left <= 1) s_[kAutoStartOptions] |= kAutoStartFinished;
}

void BoardModel::RunOneSecond() {
  TickClock();
  // The auto-start counts down while the dryer is still standing: it is what starts it.
  RunAutoStart();
  if (!(s_[kDryerState] & kRunning)) {
    s_[kMotionA] = static_cast<uint8_t>((s_[kMotionA] | kNotLoading) & ~kUnloading);
    s_[kMotionB] &= static_cast<uint8_t>(~kUnloadRunning);
    return;
  }
  const uint8_t countIndex = s_[kFanHeaterCountIndex] < 5 ? s_[kFanHeaterCountIndex] : 4;
  for (size_t h = 0; h < kFanHeaters[countIndex]; ++h) {
    MoveTowards(kPlenumTemperature1 - 2 * h, U16(kPlenumSetpoint1 - 2 * h, false), kPlenumStep,
                false);
  }
  const uint16_t grainSetpoint = U16(kGrainSetpoint, false);
  if (grainSetpoint > 0) {
    for (size_t g = 0; g < 3; ++g)
      MoveTowards(kGrainTemperature1 - 2 * g, grainSetpoint, kGrainStep, false);
    MoveTowards(kDischargedGrainTemperature, static_cast<uint16_t>(grainSetpoint * 10),
                kGrainTenthsStep, true);
  }
  const uint16_t moistureSetpoint = U16(kMoistureSetpoint, true);
  if (moistureSetpoint > 0) MoveTowards(kDischargedMoisture, moistureSetpoint, kMoistureStep, true);
  RunBatchTimers();
  RunLoadCycle();
  RunUnload();
}

}  // namespace kelvor::sim
