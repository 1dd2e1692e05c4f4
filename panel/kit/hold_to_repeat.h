#pragma once
// Held step buttons of three dialogs repeat: after five 100 ms ticks of holding, the held button
// sends its command on every tick, as a click would. Each dialog has a delay of its own and is
// looked at only while it is open.

#include <array>
#include <cstdint>
#include <span>

namespace kelvor::kit {

struct RepeatingDialog {
  int resource;
  std::span<const int> buttons;  // in the order they are examined: the first held one repeats
};

inline constexpr uint32_t kRepeatDelayTicks = 5;

class HoldToRepeat {
 public:
  // One 100 ms tick over the dialogs that are open.
  void Tick();
  uint32_t delay(size_t dialog) const { return delays_[dialog]; }

 private:
  // The first hold of the run waits as long as every later one.
  std::array<uint32_t, 3> delays_{kRepeatDelayTicks, kRepeatDelayTicks, kRepeatDelayTicks};
};

}  // namespace kelvor::kit
