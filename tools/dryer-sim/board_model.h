#pragma once
// What the Display I/O board and the dryer behind it do with the state that the status frames
// report: the settings that a change request frame carries, and a simple running dryer whose
// timers, temperatures, moisture, load and unload cycles and bushel total move with time.
// Time is handed in (milliseconds since the start), so the same calls give the same frames.

#include <array>
#include <cstdint>
#include <span>

namespace kelvor::sim {

inline constexpr size_t kDryerStateLength = 331;

class BoardModel {
 public:
  explicit BoardModel(std::array<uint8_t, kDryerStateLength>& state) : s_(state) {}

  // One item of a change request frame: the setting at `offset` takes `data`.
  void ApplyItem(size_t offset, std::span<const uint8_t> data);

  // Runs the dryer on to `elapsedMillis`; time never runs backwards.
  void AdvanceTo(uint64_t elapsedMillis);

  // The clock the panel last set: minute, hour, day, month, year mod 100.
  const std::array<uint8_t, 5>& clock() const { return clock_; }
  int clockUpdates() const { return clockUpdates_; }
  // The one-shot commands of the panel options byte (bits 0 and 1) the board has acted on.
  int panelCommands() const { return panelCommands_; }
  uint8_t lastPanelCommand() const { return lastPanelCommand_; }

 private:
  void RunOneSecond();
  void TickClock();
  void MoveTowards(size_t valueOffset, uint16_t target, uint16_t step, bool highFirst);
  void RunBatchTimers();
  void RunLoadCycle();
  void RunUnload();
  void RunAutoStart();
  uint16_t U16(size_t o, bool highFirst) const;
  void SetU16(size_t o, uint16_t v, bool highFirst);
  uint32_t MinSec(size_t o) const { return s_[o] * 60u + s_[o + 1]; }
  void SetMinSec(size_t o, uint32_t seconds);

  std::array<uint8_t, kDryerStateLength>& s_;
  std::array<uint8_t, 5> clock_{};
  int clockUpdates_ = 0;
  int panelCommands_ = 0;
  uint8_t lastPanelCommand_ = 0;
  uint64_t elapsedSeconds_ = 0;
  uint32_t clockSeconds_ = 0;  // seconds into the current minute of the panel's clock
  uint32_t loadPhaseSeconds_ = 0;
};

}  // namespace kelvor::sim
