/*
 * Provides the simulator's clock, sleep and paced writing, with times in microseconds throughout.
 */
#include "tools/dryer-sim/wire.h"

#include <errno.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "common/line_settings.h"

namespace kelvor::sim {

uint64_t NowMicros() {
  using namespace std::chrono;
  // The steady clock is not moved by changes to the system time, so waits and elapsed times hold.
  return static_cast<uint64_t>(
      duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

void SleepUntilMicros(uint64_t when) {
  // A signal can end nanosleep early, so the time left is worked out again until the deadline has
  // passed.
  for (uint64_t now = NowMicros(); now < when; now = NowMicros()) {
    const uint64_t left = when - now;
    timespec ts{static_cast<time_t>(left / 1'000'000), static_cast<long>(left % 1'000'000) * 1000};
    nanosleep(&ts, nullptr);
  }
}

bool WriteAtLineRate(int fd, std::span<const uint8_t> bytes, bool pace) {
  // Small chunks keep the pacing within about 2.5 ms of the line.
  constexpr size_t kChunk = 8;
  const uint64_t start = NowMicros();
  size_t sent = 0;
  while (sent < bytes.size()) {
    const size_t n = pace ? std::min(kChunk, bytes.size() - sent) : bytes.size() - sent;
    const ssize_t w = ::write(fd, bytes.data() + sent, n);
    if (w < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, 100);
        continue;
      }
      return false;
    }
    sent += static_cast<size_t>(w);
    // Each deadline is counted from the start of the whole write, so delays in single chunks do
    // not add up.
    if (pace) SleepUntilMicros(start + line::WireTimeMicros(sent));
  }
  return true;
}

}  // namespace kelvor::sim
