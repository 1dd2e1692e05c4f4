#pragma once
// Runs a node programmer as BootLoader's window does, on a fake clock: Service() as soon as a
// byte arrives on the simulated line or a wake-up the programmer asked for falls due, Tick()
// every 50 ms. The clock jumps from one of these to the next, so a test of minutes of the
// panel's time takes milliseconds.

#include <algorithm>
#include <functional>

#include "bootloader/upload/node_programmer.h"
#include "platform/clock.h"
#include "tools/dryer-sim/network/simulated_line.h"

namespace kelvor::testing {

class ProgrammerLoop {
 public:
  ProgrammerLoop(boot::NodeProgrammer& programmer, platform::FakeClock& clock,
                 const sim::SimulatedLine& line)
      : programmer_(programmer), clock_(clock), line_(line) {}

  // Whatever comes first: a byte on the line, a wake-up, or the tick.
  void Step() {
    const uint64_t now = clock_.MonotonicMillis();
    uint64_t at = std::max(nextTick_, now);
    for (const auto& next : {programmer_.wakeAtMillis(), line_.nextArrivalMillis()}) {
      if (next && *next > now) at = std::min(at, *next);
    }
    clock_.Advance(at - now);
    if (at < nextTick_) return programmer_.Service();
    ++ticks_;
    programmer_.Tick();
    // The window's timer: a tick that ran long is followed at once.
    nextTick_ = std::max(nextTick_ + boot::kTickMillis, clock_.MonotonicMillis());
  }

  // Steps until done() or limitMillis of the fake clock have passed; true when done() came true.
  bool RunUntil(const std::function<bool()>& done, uint64_t limitMillis = 3'600'000) {
    const uint64_t end = clock_.MonotonicMillis() + limitMillis;
    while (!done() && clock_.MonotonicMillis() < end) Step();
    return done();
  }

  uint64_t ticks() const { return ticks_; }

 private:
  boot::NodeProgrammer& programmer_;
  platform::FakeClock& clock_;
  const sim::SimulatedLine& line_;
  uint64_t nextTick_ = 0;
  uint64_t ticks_ = 0;
};

}  // namespace kelvor::testing
