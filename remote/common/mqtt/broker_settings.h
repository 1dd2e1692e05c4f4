#pragma once
// How a program reaches the broker: from its settings file (address, TLS, keep-alive) and its
// private credentials file (user and password, or a client certificate and key).

#include <optional>
#include <string>

#include "remote/common/mqtt/credentials_file.h"

namespace kelvor::remote {

struct BrokerSettings {
  std::string host = "127.0.0.1";
  int port = 8883;
  bool tls = true;  // plain MQTT only where the settings say `tls = off`
  std::string caFile;
  std::string certFile;
  std::string keyFile;
  std::string user;
  std::string password;
  std::string clientId;
  int keepAliveSeconds = 30;
  int reconnectSeconds = 2;
};

// `settings` holds broker_host, broker_port, tls, ca_file, keepalive, reconnect; `credentials`
// holds user, password, cert_file, key_file. nullopt with `error` for a value out of range or
// a TLS connection without a CA file.
std::optional<BrokerSettings> BrokerSettingsFrom(const KeyValues& settings,
                                                 const KeyValues& credentials, std::string& error);

// A whole number from `values` at `key`, `fallback` when absent; nullopt when not a number in
// [low, high].
std::optional<int> IntSetting(const KeyValues& values, const std::string& key, int fallback,
                              int low, int high);

}  // namespace kelvor::remote
