/*
 * Shifts a base clock by a stored number of seconds. The constructor loads the offset, Now adds it
 * to the base time, and SetLocalTime stores a new one before using it; mutex_ guards offset_
 * between threads. MakePanelClock picks this clock or the system's own.
 */
#include "platform/offset_clock.h"

#include <cstdlib>
#include <cstring>

namespace kelvor::platform {

OffsetClock::OffsetClock(Clock& base, std::filesystem::path settingsFile)
    : base_(base), settings_(std::move(settingsFile)) {
  if (const auto seconds = settings_.QueryNumber(kClockOffsetValue)) {
    offset_ = *seconds;
  } else if (const auto bytes = settings_.QueryBinary(kClockOffsetValue);
             bytes && bytes->size() == 8) {
    uint64_t raw = 0;
    // Least significant byte first: 10 0E followed by six zero bytes is 0x0E10, or 3600 seconds;
    // eight FF bytes give -1.
    for (size_t i = 0; i < 8; ++i) raw |= static_cast<uint64_t>((*bytes)[i]) << (8 * i);
    offset_ = static_cast<int64_t>(raw);
    // Rewritten at once, so that a technician finds a number; the clock runs on without it.
    settings_.SetNumber(kClockOffsetValue, offset_);
  }
}

LocalTime OffsetClock::Now() const {
  const int64_t offset = offsetSeconds();
  return FromCivilSeconds(CivilSeconds(base_.Now()) + offset);
}

int64_t OffsetClock::offsetSeconds() const {
  std::lock_guard lock(mutex_);
  return offset_;
}

bool OffsetClock::SetLocalTime(const LocalTime& t) {
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
      t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59) {
    return false;
  }
  // With the base at 12:00:00 and t at 12:05:00 on the same day, 300 is stored.
  const int64_t offset = CivilSeconds(t) - CivilSeconds(base_.Now());
  if (!settings_.SetNumber(kClockOffsetValue, offset)) return false;
  std::lock_guard lock(mutex_);
  offset_ = offset;
  return true;
}

ClockMode ClockModeFromEnvironment() {
  const char* mode = std::getenv("KELVOR_CLOCK_MODE");
  return mode && std::strcmp(mode, "system") == 0 ? ClockMode::kSystem : ClockMode::kOffset;
}

std::unique_ptr<Clock> MakePanelClock(ClockMode mode, const std::filesystem::path& settingsFile) {
  // Static because the offset clock keeps only a reference to its base.
  static SystemClock system;
  if (mode == ClockMode::kSystem) return std::make_unique<SystemClock>();
  return std::make_unique<OffsetClock>(system, settingsFile);
}

}  // namespace kelvor::platform
