#pragma once
// The animation of the dryer picture: which of its three frames every moving part shows. The
// 100 ms tick advances it from the status image; the picture only reads it.

#include <array>
#include <cstdint>

#include "panel/model/link/shared_bytes.h"

namespace kelvor::main_screen {

inline constexpr int kFrameCount = 3;

struct AnimationFrames {
  std::array<uint8_t, 6> fan{};  // [0] is fan/heater #1
  uint8_t topWheel = 0;
  uint8_t bottomWheel = 0;
  uint8_t hopper = 0;
  uint8_t rollA = 0;
  uint8_t rollB = 0;
  bool operator==(const AnimationFrames&) const = default;
};

class DryerAnimation {
 public:
  // One 100 ms tick: fans turn while their burner reports the fan turning, the top wheel while
  // the top conveyor runs (backwards through the frames), the bottom wheel while unloading (the
  // tower's hopper on every fifth of those ticks), the metering rolls on every third tick while
  // they turn, in opposite directions.
  void Advance(const link::SharedBytes& image);

  const AnimationFrames& frames() const { return frames_; }

 private:
  AnimationFrames frames_;
  uint32_t ticks_ = 0;
  uint32_t bottomWheelTicks_ = 0;
};

}  // namespace kelvor::main_screen
