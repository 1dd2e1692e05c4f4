#pragma once
// Waits for something another thread or process does (a peer's answer, a thread's cycle),
// checking often and giving up after a generous limit, so a test never depends on a fixed delay.
// The limit is only reached by a test that fails: a loaded machine (many test programs at once,
// each with its broker, TLS handshakes and database) may take seconds for what takes
// milliseconds alone.

#include <chrono>
#include <thread>

namespace kelvor::testing {

template <typename Predicate>
bool WaitUntil(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace kelvor::testing
