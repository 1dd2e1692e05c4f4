/*
 * Keeps sessions and failed sign-ins in two maps under one mutex, and builds and parses the cookie
 * that carries the session token. Open does not look at the lockout: the caller must ask LockedOut
 * and report each outcome through CountAttempt. On later requests CookieValue extracts the token
 * and Find looks it up and renews the session.
 */
#include "remote/common/login/sessions.h"

#include <sodium.h>

namespace kelvor::remote {
namespace {

std::string RandomToken() {
  unsigned char bytes[32];
  randombytes_buf(bytes, sizeof bytes);
  char hex[sizeof bytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

}  // namespace

bool Sessions::LockedOut(const std::string& user, uint64_t nowMs) {
  std::lock_guard lock(mutex_);
  const auto it = failures_.find(user);
  return it != failures_.end() && nowMs < it->second.lockedUntilMs;
}

void Sessions::CountAttempt(const std::string& user, bool succeeded, uint64_t nowMs) {
  std::lock_guard lock(mutex_);
  if (succeeded) {
    failures_.erase(user);
    return;
  }
  Failures& failures = failures_[user];
  // With the default of 5, the fifth failure starts the lockout and puts the count back to 0, so
  // the next lockout takes another five.
  if (++failures.count >= rules_.failuresBeforeLockout) {
    failures.count = 0;
    failures.lockedUntilMs = nowMs + rules_.lockoutMs;
  }
}

std::string Sessions::Open(const std::string& user, uint64_t nowMs) {
  if (sodium_init() < 0) return {};
  std::lock_guard lock(mutex_);
  const std::string token = RandomToken();
  sessions_[token] = {user, RandomToken(), nowMs};
  return token;
}

std::optional<Session> Sessions::Find(const std::string& token, uint64_t nowMs) {
  std::lock_guard lock(mutex_);
  const auto it = sessions_.find(token);
  if (it == sessions_.end()) return std::nullopt;
  // A time before the last use also ends the session; testing it first keeps the unsigned
  // subtraction from wrapping. Idle for exactly idleMs still passes.
  if (nowMs < it->second.lastUseMs || nowMs - it->second.lastUseMs > rules_.idleMs) {
    sessions_.erase(it);
    return std::nullopt;
  }
  it->second.lastUseMs = nowMs;
  return it->second;
}

void Sessions::Close(const std::string& token) {
  std::lock_guard lock(mutex_);
  sessions_.erase(token);
}

std::string Sessions::CookieHeader(const std::string& name, const std::string& token) {
  return name + "=" + token + "; Path=/; HttpOnly; Secure; SameSite=Strict";
}

std::string Sessions::ClearingCookieHeader(const std::string& name) {
  // The path must match CookieHeader's, or the browser would keep the old cookie.
  return name + "=; Path=/; HttpOnly; Secure; SameSite=Strict; Max-Age=0";
}

std::string Sessions::CookieValue(const std::string& header, const std::string& name) {
  size_t at = 0;
  while (at < header.size()) {
    while (at < header.size() && (header[at] == ' ' || header[at] == ';')) ++at;
    const size_t end = header.find(';', at);
    const std::string pair = header.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const auto equals = pair.find('=');
    // Only the first equals sign splits a pair: looking for sid in "a=1; sid=x=y" skips a=1 and
    // returns x=y.
    if (equals != std::string::npos && pair.compare(0, equals, name) == 0 && equals == name.size())
      return pair.substr(equals + 1);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return {};
}

}  // namespace kelvor::remote
