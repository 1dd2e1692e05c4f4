/*
 * Tracks failed logins per address and answers whether the next attempt may go ahead. The caller
 * asks Check first, then reports the outcome through Failed or Succeeded; Check itself changes
 * nothing.
 */
#include "remote/common/login_throttle.h"

#include <algorithm>

namespace kelvor::remote {

LoginThrottle::LoginThrottle(ThrottlePolicy policy, MillisClock now)
    : policy_(policy), now_(std::move(now)) {}

LoginThrottle::Decision LoginThrottle::Check(const std::string& address) {
  const auto it = entries_.find(address);
  if (it == entries_.end()) return {};
  const uint64_t now = now_();
  const Entry& e = it->second;
  if (now < e.lockedUntil) return {Verdict::kLockedOut, e.lockedUntil - now};
  if (now < e.notBefore) return {Verdict::kSlowedDown, e.notBefore - now};
  return {};
}

void LoginThrottle::Failed(const std::string& address) {
  const uint64_t now = now_();
  // Making room comes before entries_[address] inserts, so the map stays within kAddressLimit and
  // the new entry cannot be the one forgotten.
  if (entries_.find(address) == entries_.end()) ForgetOneIfFull();
  Entry& e = entries_[address];
  if (e.failures > 0 && now - e.firstFailure > policy_.windowMillis) e.failures = 0;
  if (e.failures == 0) e.firstFailure = now;
  ++e.failures;
  e.lastSeen = now;
  if (e.failures >= policy_.lockoutFailures) {
    e.lockedUntil = now + policy_.lockoutMillis;
    e.failures = 0;
    return;
  }
  if (e.failures >= policy_.freeFailures) {
    // With the defaults, the third failure sets a wait of 1000 ms and the fourth 2000 ms; the
    // fifth has already locked the address above. The cap of 20 keeps the shift count below the
    // type's width under policies with more failures.
    const uint32_t doublings = std::min<uint32_t>(e.failures - policy_.freeFailures, 20);
    e.notBefore = now + std::min(policy_.firstDelayMillis << doublings, policy_.longestDelayMillis);
  }
}

void LoginThrottle::Succeeded(const std::string& address) {
  entries_.erase(address);
}

void LoginThrottle::ForgetOneIfFull() {
  if (entries_.size() < kAddressLimit) return;
  const uint64_t now = now_();
  // A locked address is kept over one merely slowed down, so that a flood of new addresses
  // does not unlock an attacker.
  auto victim = entries_.end();
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    const bool locked = now < it->second.lockedUntil;
    if (locked) continue;
    if (victim == entries_.end() || it->second.lastSeen < victim->second.lastSeen) victim = it;
  }
  // When all are locked, the first in map order goes, since one must.
  if (victim == entries_.end()) victim = entries_.begin();
  entries_.erase(victim);
}

}  // namespace kelvor::remote
