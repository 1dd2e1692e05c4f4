/*
 * Parses server settings line by line into a ServerSettings that starts from its defaults, then
 * checks the fields against each other. Setters maps each key to a function that checks and stores
 * its value, so a new setting needs an entry there and no change to the parsing loop.
 * LoadServerSettings reads the file and puts its path before errors from ParseServerSettings.
 * CheckTlsFiles is a separate step on settings already parsed. Failures are written through
 * `error` without testing the pointer, so it must not be null.
 */
#include "remote/common/server_settings.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

namespace kelvor::remote {
namespace {

std::string Trimmed(std::string s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The whole text must be a number in range: "80x", "" and "+5" fail, and `out` then keeps its old
// value. For a uint16_t, 70000 already fails in from_chars, before the limits are compared.
template <typename T>
bool Number(const std::string& text, T& out, T lowest, T highest) {
  T v{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lowest || v > highest) {
    return false;
  }
  out = v;
  return true;
}

using Setter = std::function<bool(ServerSettings&, const std::string&)>;

// Captures the member pointer and limits by value, as the setter outlives this call inside the
// static map.
template <typename T>
Setter NumberSetter(T ServerSettings::*field, T lowest, T highest) {
  return
      [=](ServerSettings& s, const std::string& v) { return Number(v, s.*field, lowest, highest); };
}
template <typename T>
Setter ThrottleSetter(T ThrottlePolicy::*field, T lowest, T highest) {
  return [=](ServerSettings& s, const std::string& v) {
    return Number(v, s.throttle.*field, lowest, highest);
  };
}
Setter TextSetter(std::string ServerSettings::*field) {
  return [=](ServerSettings& s, const std::string& v) {
    s.*field = v;
    return true;
  };
}

const std::map<std::string, Setter>& Setters() {
  static const std::map<std::string, Setter> setters = {
      {"address", TextSetter(&ServerSettings::address)},
      {"port", NumberSetter<uint16_t>(&ServerSettings::port, 1, 65535)},
      {"tls",
       [](ServerSettings& s, const std::string& v) {
         if (v != "on" && v != "off") return false;
         s.tls = v == "on";
         return true;
       }},
      {"certificate", TextSetter(&ServerSettings::certificateFile)},
      {"key", TextSetter(&ServerSettings::keyFile)},
      {"users", TextSetter(&ServerSettings::usersFile)},
      {"sessions", TextSetter(&ServerSettings::sessionsFile)},
      {"session_hours",
       [](ServerSettings& s, const std::string& v) {
         int64_t hours = 0;
         // At most 720 hours (30 days); 12 is stored as 43200 seconds.
         if (!Number<int64_t>(v, hours, 1, 24 * 30)) return false;
         s.sessionSeconds = hours * 3600;
         return true;
       }},
      {"login_free_failures", ThrottleSetter<uint32_t>(&ThrottlePolicy::freeFailures, 1, 100)},
      {"login_delay_ms", ThrottleSetter<uint64_t>(&ThrottlePolicy::firstDelayMillis, 0, 60'000)},
      {"lockout_failures", ThrottleSetter<uint32_t>(&ThrottlePolicy::lockoutFailures, 1, 1000)},
      {"lockout_minutes",
       [](ServerSettings& s, const std::string& v) {
         uint64_t minutes = 0;
         if (!Number<uint64_t>(v, minutes, 1, 24 * 60)) return false;
         s.throttle.lockoutMillis = minutes * 60'000;
         return true;
       }},
  };
  return setters;
}

}  // namespace

bool IsLoopbackAddress(const std::string& address) {
  if (address == "localhost" || address == "::1") return true;
  in_addr v4{};
  return ::inet_pton(AF_INET, address.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

std::optional<ServerSettings> ParseServerSettings(const std::string& text, std::string* error) {
  ServerSettings s;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // '#' cuts the line wherever it stands, so no value can contain one. Without '#', find gives
    // npos and substr keeps the whole line.
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const size_t eq = line.find('=');
    const std::string key = Trimmed(line.substr(0, eq));
    const auto setter = Setters().find(key);
    // Without '=' the whole line becomes the key and is reported as unknown. This test must come
    // before the value is taken, because npos + 1 wraps to 0.
    if (eq == std::string::npos || setter == Setters().end()) {
      *error = "line " + std::to_string(number) + ": unknown setting \"" + key + "\"";
      return std::nullopt;
    }
    if (!setter->second(s, Trimmed(line.substr(eq + 1)))) {
      *error = "line " + std::to_string(number) + ": bad value for " + key;
      return std::nullopt;
    }
  }
  // These checks wait until the lines are all read, so the order of tls, address and the rest in
  // the file does not matter.
  if (!s.tls && !IsLoopbackAddress(s.address)) {
    *error = "plain HTTP (tls = off) is allowed on a loopback address only, not on " + s.address;
    return std::nullopt;
  }
  if (s.tls && (s.certificateFile.empty() || s.keyFile.empty())) {
    *error = "TLS needs a certificate and a key (settings certificate and key)";
    return std::nullopt;
  }
  if (s.usersFile.empty()) {
    *error = "no users file named (setting users)";
    return std::nullopt;
  }
  return s;
}

std::optional<ServerSettings> LoadServerSettings(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read the settings file " + path;
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto settings = ParseServerSettings(text.str(), error);
  if (!settings) *error = path + ": " + *error;
  return settings;
}

bool CheckTlsFiles(const ServerSettings& settings, std::string* error) {
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()),
                                                            &SSL_CTX_free);
  const auto fail = [&](const std::string& what) {
    char reason[256] = "";
    // Takes the oldest queued error; the rest are cleared below so that they are not blamed on a
    // later OpenSSL call.
    ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
    *error = what + " (" + reason + ")";
    ERR_clear_error();
    return false;
  };
  if (!context) return fail("TLS is not available");
  if (SSL_CTX_use_certificate_chain_file(context.get(), settings.certificateFile.c_str()) != 1) {
    return fail("cannot use the certificate " + settings.certificateFile);
  }
  // The certificate is loaded first, so OpenSSL already compares the key with it here and a
  // mismatched pair can fail at this step.
  if (SSL_CTX_use_PrivateKey_file(context.get(), settings.keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
    return fail("cannot use the key " + settings.keyFile + " with the certificate");
  }
  if (SSL_CTX_check_private_key(context.get()) != 1) {
    return fail("the key " + settings.keyFile + " does not belong to the certificate");
  }
  return true;
}

}  // namespace kelvor::remote
