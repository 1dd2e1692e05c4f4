#pragma once
// Signed-in sessions and the lockout of names that fail too often. A session is a random
// 256-bit token in an HttpOnly, Secure, SameSite=Strict cookie; it ends after its idle time.
// Every session also carries a token that forms must send back, so a request another site
// makes in the user's name is refused even where a browser ignores SameSite. Time comes from
// the caller (milliseconds), so tests set it.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace kelvor::remote {

struct SessionRules {
  uint64_t idleMs = 30 * 60'000;
  int failuresBeforeLockout = 5;
  uint64_t lockoutMs = 15 * 60'000;
};

struct Session {
  std::string user;
  std::string formToken;
  uint64_t lastUseMs = 0;
};

class Sessions {
 public:
  explicit Sessions(SessionRules rules = {}) : rules_(rules) {}

  bool LockedOut(const std::string& user, uint64_t nowMs);
  // After a sign-in attempt: a failure counts towards the lockout, a success clears it.
  void CountAttempt(const std::string& user, bool succeeded, uint64_t nowMs);
  // A new session's cookie token.
  std::string Open(const std::string& user, uint64_t nowMs);
  std::optional<Session> Find(const std::string& token, uint64_t nowMs);
  void Close(const std::string& token);

  static std::string CookieHeader(const std::string& name, const std::string& token);
  static std::string ClearingCookieHeader(const std::string& name);
  // The value of cookie `name` in a Cookie header; empty when absent.
  static std::string CookieValue(const std::string& header, const std::string& name);

 private:
  struct Failures {
    int count = 0;
    uint64_t lockedUntilMs = 0;
  };
  SessionRules rules_;
  std::mutex mutex_;
  std::map<std::string, Session> sessions_;
  std::map<std::string, Failures> failures_;
};

}  // namespace kelvor::remote
