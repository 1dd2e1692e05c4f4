/*
 * Issues, checks and ends login sessions, and formats and parses the cookie that carries their
 * tokens. Create makes a random token, files the session under the token's hash and returns the
 * token; Check and End hash what they are given and look that up. `lock_` covers both the map and
 * the file writes, so DropExpired and Save expect the caller to hold it. Load takes no lock
 * because it runs in the constructor, before others can use the store.
 */
#include "remote/common/sessions.h"

#include <sodium.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelvor::remote {
namespace {

constexpr size_t kTokenBytes = 32;

std::string Hex(const unsigned char* bytes, size_t n) {
  // sodium_bin2hex also writes a closing NUL, hence 65 characters for 32 bytes; pop_back leaves
  // the 64 digits.
  std::string out(n * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), bytes, n);
  out.pop_back();
  return out;
}

std::string TokenHash(std::string_view token) {
  std::array<unsigned char, crypto_generichash_BYTES> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return Hex(hash.data(), hash.size());
}

// Accepts just the form Hex produces, so uppercase digits fail. Turning bad tokens away here
// spares the hash and the lock.
bool WellFormedToken(std::string_view token) {
  if (token.size() != kTokenBytes * 2) return false;
  for (const char c : token) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

std::string SessionCookie(std::string_view token, int64_t maxAgeSeconds) {
  return std::string(kSessionCookieName) + "=" + std::string(token) +
         "; Path=/; Max-Age=" + std::to_string(maxAgeSeconds) +
         "; HttpOnly; Secure; SameSite=Strict";
}

std::string ExpiredSessionCookie() {
  return SessionCookie("", 0);
}

std::string SessionTokenFromCookies(std::string_view header) {
  while (!header.empty()) {
    const size_t end = header.find(';');
    std::string_view part = header.substr(0, end);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    const size_t eq = part.find('=');
    // The whole name must match, and the first match wins: "a=1; kelvor_session=abc" gives "abc".
    // The token's form is not checked here; SessionStore::Check does that.
    if (eq != std::string_view::npos && part.substr(0, eq) == kSessionCookieName) {
      return std::string(part.substr(eq + 1));
    }
    if (end == std::string_view::npos) break;
    header.remove_prefix(end + 1);
  }
  return {};
}

SessionStore::SessionStore(int64_t lifetimeSeconds, SecondsClock now, std::string file)
    : lifetime_(lifetimeSeconds), now_(std::move(now)), file_(std::move(file)) {
  if (sodium_init() < 0) std::fputs("sessions: libsodium failed to start\n", stderr);
  Load();
}

std::string SessionStore::Create(const std::string& user) {
  std::array<unsigned char, kTokenBytes> random{};
  randombytes_buf(random.data(), random.size());
  const std::string token = Hex(random.data(), random.size());
  std::lock_guard l(lock_);
  const int64_t now = now_();
  // Expired sessions go first, so a live one is evicted only when the store is full of live ones.
  DropExpired(now);
  if (sessions_.size() >= kSessionLimit) {
    // The session closest to its end goes first.
    auto oldest = sessions_.begin();
    for (auto it = sessions_.begin(); it != sessions_.end(); ++it) {
      if (it->second.expires < oldest->second.expires) oldest = it;
    }
    sessions_.erase(oldest);
  }
  sessions_[TokenHash(token)] = {user, now + lifetime_};
  Save();
  return token;
}

std::optional<std::string> SessionStore::Check(std::string_view token) {
  if (!WellFormedToken(token)) return std::nullopt;
  std::lock_guard l(lock_);
  const auto it = sessions_.find(TokenHash(token));
  if (it == sessions_.end()) return std::nullopt;
  // A session created at 1000 with a lifetime of 3600 works at 4599 and is gone at 4600. A check
  // does not extend it.
  if (it->second.expires <= now_()) {
    sessions_.erase(it);
    Save();
    return std::nullopt;
  }
  return it->second.user;
}

void SessionStore::End(std::string_view token) {
  if (!WellFormedToken(token)) return;
  std::lock_guard l(lock_);
  if (sessions_.erase(TokenHash(token)) > 0) Save();
}

void SessionStore::DropExpired(int64_t now) {
  std::erase_if(sessions_, [now](const auto& s) { return s.second.expires <= now; });
}

void SessionStore::Load() {
  if (file_.empty()) return;
  std::ifstream in(file_);
  std::string hash, user;
  int64_t expires = 0;
  const int64_t now = now_();
  // Whitespace separates the fields, so a user name must not contain any.
  while (in >> hash >> user >> expires) {
    if (hash.size() == crypto_generichash_BYTES * 2 && expires > now &&
        sessions_.size() < kSessionLimit) {
      sessions_[hash] = {user, expires};
    }
  }
}

void SessionStore::Save() const {
  if (file_.empty()) return;
  const std::string temporary = file_ + ".new";
  const mode_t old = ::umask(077);
  {
    // The inner block closes the stream before the rename, which then puts the new file in place
    // in one step.
    std::ofstream out(temporary, std::ios::trunc);
    for (const auto& [hash, s] : sessions_)
      out << hash << ' ' << s.user << ' ' << s.expires << '\n';
  }
  ::umask(old);
  std::error_code ec;
  std::filesystem::rename(temporary, file_, ec);
  if (ec)
    std::fprintf(stderr, "sessions: cannot write %s: %s\n", file_.c_str(), ec.message().c_str());
}

}  // namespace kelvor::remote
