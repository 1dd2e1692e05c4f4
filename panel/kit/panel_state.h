#pragma once
// What more than one screen of the panel shares, used by the window thread only. What one window
// (or the ticks alone) keeps lives in that window; only what two of them read or write together
// is here, each with who shares it.

#include <cstdint>

namespace kelvor::kit {

inline constexpr uint32_t kDelayedRedrawTicks = 25;

// Blinking texts of the status bar and of the warning window, which must blink together: one
// counter 0..7 of the 175 ms tick, the phase cleared at 0 and set at 3.
struct Blink {
  uint32_t counter = 0;
  uint8_t phase = 0;

  // One 175 ms tick; true when it set or cleared the phase.
  bool Step() {
    counter = (counter + 1) % 8;
    if (counter != 0 && counter != 3) return false;
    phase = counter == 3 ? 1 : 0;
    return true;
  }
};

// Asked for by the hardware setup, counted by the 175 ms tick: repaint the grain and plenum
// windows about 4.4 s later.
struct DelayedRedraw {
  uint8_t request = 0;
  uint32_t countdown = kDelayedRedrawTicks;

  void Ask() {
    request = 1;
    countdown = kDelayedRedrawTicks;
  }
  // One 175 ms tick; true when the repaint is due.
  bool Step() {
    if (!request) return false;
    if (countdown > 0) --countdown;
    if (countdown != 0) return false;
    request = 0;
    countdown = kDelayedRedrawTicks;
    return true;
  }
};

struct PanelState {
  // Chooses the graph over the status chart in continuous flow: the view selection window sets
  // it, the main window shows the view it names.
  uint8_t graphView = 0;
  Blink blink;
  DelayedRedraw delayedRedraw;
  // The warning whose help the warning help dialog shows: copied from the status image by the
  // warning window's help button, or set from a row by the shutdown history, before the dialog
  // is made.
  uint8_t helpNodeId = 0;
  uint8_t helpWarningId = 0;
  // The shutdown history opened the warning help: the warning clearing does not close it.
  uint8_t helpOpenedByHistory = 0;
  // The unload parameters' warning that the maximum rate must be above the minimum has been
  // shown while stepping in this run; it outlives the dialog, which is made at every opening.
  uint8_t unloadRateWarningShown = 0;
};

}  // namespace kelvor::kit
