#pragma once
// The simulated dryer as the Display I/O board reports it: 331 bytes laid out like the status
// frame. Scenario values set it; change request frames from the panel write into it the way the
// board would, so that the next status frames echo the panel's settings.

#include <array>
#include <cstdint>
#include <span>

#include "tools/dryer-sim/board_model.h"
#include "tools/dryer-sim/scenario.h"

namespace kelvor::sim {

inline constexpr size_t kStatusFrameLength = 331;

class StatusModel {
 public:
  explicit StatusModel(const Scenario& scenario);
  // The board model works on this object's state.
  StatusModel(const StatusModel&) = delete;
  StatusModel& operator=(const StatusModel&) = delete;

  void Apply(const Assignment& a);

  // Takes every item of a change request frame (CRC already checked by the caller). Returns
  // false when the frame's items do not add up to its length.
  bool ApplyChangeRequest(std::span<const uint8_t> frame);

  // Runs the simulated dryer on to this time (milliseconds since the start).
  void AdvanceTo(uint64_t elapsedMillis) { board_.AdvanceTo(elapsedMillis); }
  BoardModel& board() { return board_; }

  // The next status frame: the dryer's values and a valid CRC.
  void BuildStatusFrame(std::span<uint8_t, kStatusFrameLength> out) const;

  uint8_t At(size_t offset) const { return state_[offset]; }
  const std::array<uint8_t, kStatusFrameLength>& state() const { return state_; }

  // The panel clock the last change request carried: minute, hour, day, month, year mod 100.
  const std::array<uint8_t, 5>& panelClock() const { return board_.clock(); }
  int clockUpdates() const { return board_.clockUpdates(); }

 private:
  std::array<uint8_t, kStatusFrameLength> state_{};
  BoardModel board_{state_};
};

}  // namespace kelvor::sim
