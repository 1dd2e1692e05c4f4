#pragma once
// The panel's clock where the program may not set the machine's clock (the demo, a desktop,
// tests): the operator's setting is kept as an offset from the machine's clock in the panel's
// registry and applied to every local time the panel reads. The machine's clock is never
// touched. Which clock the panel runs on is chosen at start (KELVOR_CLOCK_MODE, see README).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/clock.h"
#include "platform/registry.h"

namespace kelvor::platform {

// The registry value holding the offset: signed seconds as a plain number. Earlier panels wrote
// it as eight bytes, little-endian; such a value is read once and written anew as a number.
inline constexpr const char* kClockOffsetValue = "CLOCK_OFFSET_SECONDS";

class OffsetClock final : public Clock {
 public:
  // Reads the stored offset of `settingsFile` (none: 0) and applies it to `base`.
  OffsetClock(Clock& base, std::filesystem::path settingsFile);

  LocalTime Now() const override;
  uint64_t MonotonicMillis() const override { return base_.MonotonicMillis(); }
  void Pause(uint32_t millis) override { base_.Pause(millis); }
  // Stores the new offset first; false (and the clock unchanged) when it cannot be stored.
  bool SetLocalTime(const LocalTime& t) override;

  int64_t offsetSeconds() const;

 private:
  Clock& base_;
  RegistryKey settings_;
  mutable std::mutex mutex_;
  int64_t offset_ = 0;
};

enum class ClockMode { kOffset, kSystem };

// KELVOR_CLOCK_MODE=system sets the machine's clock (a panel whose program may do so);
// anything else, or nothing, keeps the persistent offset.
ClockMode ClockModeFromEnvironment();

// The clock the panel program runs on in that mode: the system clock, or an offset clock over
// it kept in `settingsFile`.
std::unique_ptr<Clock> MakePanelClock(ClockMode mode, const std::filesystem::path& settingsFile);

}  // namespace kelvor::platform
