#pragma once
// The settings of a remote program's HTTP server, from a file of "key = value" lines ('#'
// starts a comment): where it listens, its certificate, its users and sessions, the login
// throttle. Plain HTTP is allowed on a loopback address only.

#include <cstdint>
#include <optional>
#include <string>

#include "remote/common/login_throttle.h"

namespace kelvor::remote {

struct ServerSettings {
  std::string address = "127.0.0.1";
  uint16_t port = 8443;
  bool tls = true;
  std::string certificateFile;  // PEM, the chain
  std::string keyFile;          // PEM
  std::string usersFile;
  std::string sessionsFile;  // empty: sessions in memory only
  int64_t sessionSeconds = 12 * 3600;
  ThrottlePolicy throttle;
};

// 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackAddress(const std::string& address);

// nullopt and why for an unknown key, a bad value, or plain HTTP on an address others can reach.
std::optional<ServerSettings> ParseServerSettings(const std::string& text, std::string* error);
std::optional<ServerSettings> LoadServerSettings(const std::string& path, std::string* error);

// Whether the certificate and key can be read and belong together; why not.
bool CheckTlsFiles(const ServerSettings& settings, std::string* error);

}  // namespace kelvor::remote
