#pragma once
// Failed logins, per client address: after a few failures each further attempt must wait
// longer (it is refused unchecked until then), and after repeated failures the address is
// locked out for a while. A success clears the address. Time comes from the caller's clock.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace kelvor::remote {

struct ThrottlePolicy {
  uint32_t freeFailures = 3;         // failures before the slowdown starts
  uint64_t firstDelayMillis = 1000;  // doubled with each further failure
  uint64_t longestDelayMillis = 30'000;
  uint32_t lockoutFailures = 5;  // failures within the window that lock the address
  uint64_t windowMillis = 15 * 60'000;
  uint64_t lockoutMillis = 15 * 60'000;
};

class LoginThrottle {
 public:
  using MillisClock = std::function<uint64_t()>;
  // Addresses remembered at most; beyond, the one quiet longest is forgotten.
  static constexpr size_t kAddressLimit = 4096;

  LoginThrottle(ThrottlePolicy policy, MillisClock now);

  enum class Verdict { kAllowed, kSlowedDown, kLockedOut };
  struct Decision {
    Verdict verdict = Verdict::kAllowed;
    uint64_t retryAfterMillis = 0;
  };
  // Before checking a password from `address`.
  Decision Check(const std::string& address);
  void Failed(const std::string& address);
  void Succeeded(const std::string& address);

 private:
  struct Entry {
    uint32_t failures = 0;  // within the window
    uint64_t firstFailure = 0;
    uint64_t notBefore = 0;  // slowdown
    uint64_t lockedUntil = 0;
    uint64_t lastSeen = 0;
  };
  void ForgetOneIfFull();

  ThrottlePolicy policy_;
  MillisClock now_;
  std::map<std::string, Entry> entries_;
};

}  // namespace kelvor::remote
