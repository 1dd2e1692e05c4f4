/*
 * Turns two key/value maps into one checked BrokerSettings. The steps run in order, since the TLS
 * choice decides the default port and whether a CA file is required. The first failed check sets
 * `error` and yields nullopt, so a caller does not get half-filled settings.
 */
#include "remote/common/mqtt/broker_settings.h"

#include <charconv>

namespace kelvor::remote {
std::optional<int> IntSetting(const KeyValues& values, const std::string& key, int fallback,
                              int low, int high) {
  const auto it = values.find(key);
  if (it == values.end()) return fallback;
  int number = 0;
  const char* end = it->second.data() + it->second.size();
  const auto [ptr, ec] = std::from_chars(it->second.data(), end, number);
  // from_chars stops at the first character it cannot use, so `ptr != end` turns away "30s"; an
  // empty value fails through `ec`.
  if (ec != std::errc() || ptr != end || number < low || number > high) return std::nullopt;
  return number;
}

std::optional<BrokerSettings> BrokerSettingsFrom(const KeyValues& settings,
                                                 const KeyValues& credentials, std::string& error) {
  BrokerSettings broker;
  broker.host = ValueOr(settings, "broker_host", broker.host);
  const std::string tls = ValueOr(settings, "tls", "on");
  if (tls != "on" && tls != "off") {
    error = "tls must be on or off";
    return std::nullopt;
  }
  broker.tls = tls == "on";
  // `broker.tls` must be set by now: without broker_port the port is 8883 with TLS and 1883
  // without.
  const auto port = IntSetting(settings, "broker_port", broker.tls ? 8883 : 1883, 1, 65535);
  const auto keepAlive = IntSetting(settings, "keepalive", broker.keepAliveSeconds, 5, 65535);
  const auto reconnect = IntSetting(settings, "reconnect", broker.reconnectSeconds, 1, 3600);
  if (!port || !keepAlive || !reconnect) {
    error = "broker_port, keepalive or reconnect out of range";
    return std::nullopt;
  }
  broker.port = *port;
  broker.keepAliveSeconds = *keepAlive;
  broker.reconnectSeconds = *reconnect;
  broker.caFile = ValueOr(settings, "ca_file");
  if (broker.tls && broker.caFile.empty()) {
    error = "tls needs ca_file (the authority that signed the broker's certificate)";
    return std::nullopt;
  }
  broker.user = ValueOr(credentials, "user");
  broker.password = ValueOr(credentials, "password");
  broker.certFile = ValueOr(credentials, "cert_file");
  broker.keyFile = ValueOr(credentials, "key_file");
  // True when exactly one of the two is empty; both empty means no client certificate.
  if (broker.certFile.empty() != broker.keyFile.empty()) {
    error = "cert_file and key_file go together";
    return std::nullopt;
  }
  return broker;
}

}  // namespace kelvor::remote
