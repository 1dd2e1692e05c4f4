/*
 * Steps the picture frames of the dryer's moving parts, once per Advance call, from the motion
 * bits in the status image. A part whose bits are off keeps its frame and goes on from there.
 */
#include "panel/main_screen/dryer_animation.h"

#include "panel/main_screen/status_bits.h"
#include "panel/model/link/status_view.h"

namespace kelvor::main_screen {
namespace {

using namespace status;

void Forward(uint8_t& frame) {
  frame = static_cast<uint8_t>((frame % kFrameCount + 1) % kFrameCount);
}
// Adding kFrameCount before taking one off lets frame 0 wrap to the last frame.
void Back(uint8_t& frame) {
  frame = static_cast<uint8_t>((frame % kFrameCount + kFrameCount - 1) % kFrameCount);
}

}  // namespace

void DryerAnimation::Advance(const link::SharedBytes& image) {
  ++ticks_;
  const link::StatusView dryer(image);
  for (size_t n = 0; n < frames_.fan.size(); ++n) {
    if (dryer.BurnerState(static_cast<int>(n) + 1) & kFanTurning) Forward(frames_.fan[n]);
  }
  const uint8_t motionA = dryer.MotionByteA();
  if (!(motionA & kTopConveyorStopped)) Back(frames_.topWheel);
  if (dryer.UnloadingRunning() || (motionA & kUnloading)) {
    Forward(frames_.bottomWheel);
    // The hopper moves on every fifth unloading tick; the count isn't reset when unloading stops.
    if (++bottomWheelTicks_ % 5 == 0) Forward(frames_.hopper);
  }
  const uint8_t rolls = dryer.MeteringRollMotion();
  // The rolls step on every third tick, in opposite directions.
  if (ticks_ % 3 == 0 && (rolls & kMeteringRollsTurning)) {
    if (rolls & kMeteringRollsForward) {
      Forward(frames_.rollA);
      Back(frames_.rollB);
    } else {
      Forward(frames_.rollB);
      Back(frames_.rollA);
    }
  }
}

}  // namespace kelvor::main_screen
