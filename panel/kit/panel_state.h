#pragma once
// State of the main screen that only the window thread uses.

#include <array>
#include <cstdint>

namespace kelvor::kit {

struct PanelState {
  // Chooses the graph over the status chart in continuous flow.
  uint8_t graphView = 0;
  // The auto-start state byte as the 175 ms timer last saw it.
  bool layoutStateRemembered = false;
  uint8_t layoutAutoStartState = 0;
  // Blinking texts: a counter 0..7, the phase bit cleared at 0 and set at 3.
  uint32_t blinkCounter = 0;
  uint8_t blinkPhase = 0;
  // Asked for by the hardware setup: repaint the grain and plenum windows about 4.4 s later.
  uint8_t delayedRedrawRequest = 0;
  uint32_t delayedRedrawCountdown = 25;
  // Counts 100 ms ticks for the cable marker of the connection-lost view (every third tick).
  uint32_t tick100Count = 0;
  // Per batch timer (heat, low heat, cool, unload): ticks its button still has to be held before
  // the panel offers to restart the timer.
  std::array<uint32_t, 4> batchHoldCounters{1, 1, 1, 1};
  // A batch timer restart question is waiting for its answer: no other is asked meanwhile.
  uint8_t batchRestartAsking = 0;
  // The end-of-auto-start message has been shown in this run.
  uint8_t autoStartFinishedShown = 0;
  // The warning whose help the warning help dialog shows: copied from the status image by the
  // warning window's help button, or set from a row by the shutdown history.
  uint8_t helpNodeId = 0;
  uint8_t helpWarningId = 0;
  // The shutdown history opened the warning help: the warning clearing does not close it.
  uint8_t helpOpenedByHistory = 0;
  // The frame 0..6 of the rear-discharge picture sequence in the warning help.
  uint8_t helpPictureFrame = 0;
  // The unload parameters' warning that the maximum rate must be above the minimum has been
  // shown while stepping in this run.
  uint8_t unloadRateWarningShown = 0;
};

inline constexpr uint32_t kDelayedRedrawTicks = 25;

}  // namespace kelvor::kit
