#pragma once
// Login sessions of a remote program: a random token in a cookie that the page cannot read
// (HttpOnly), that goes only over TLS (Secure) and only with requests from the page itself
// (SameSite=Strict), and that expires. The store keeps a hash of each token, never the token,
// so a copy of its file lets nobody in; the file lets sessions outlive a restart.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace kelvor::remote {

inline constexpr std::string_view kSessionCookieName = "kelvor_session";

// "kelvor_session=TOKEN; Path=/; Max-Age=N; HttpOnly; Secure; SameSite=Strict".
std::string SessionCookie(std::string_view token, int64_t maxAgeSeconds);
// The same cookie emptied and expired, for a logout.
std::string ExpiredSessionCookie();
// The session token in a Cookie header; empty when there is none.
std::string SessionTokenFromCookies(std::string_view cookieHeader);

class SessionStore {
 public:
  using SecondsClock = std::function<int64_t()>;
  static constexpr size_t kSessionLimit = 1024;

  // `file` empty: sessions live in memory only.
  SessionStore(int64_t lifetimeSeconds, SecondsClock now, std::string file = {});

  // A new session of `user`; its token (64 hex digits).
  std::string Create(const std::string& user);
  // The user of a live session; nullopt for an unknown, malformed or expired token.
  std::optional<std::string> Check(std::string_view token);
  void End(std::string_view token);
  int64_t lifetimeSeconds() const { return lifetime_; }

 private:
  struct Session {
    std::string user;
    int64_t expires = 0;
  };
  void DropExpired(int64_t now);
  void Load();
  void Save() const;

  int64_t lifetime_;
  SecondsClock now_;
  std::string file_;
  std::mutex lock_;
  std::map<std::string, Session> sessions_;  // by token hash; guarded by lock_
};

}  // namespace kelvor::remote
