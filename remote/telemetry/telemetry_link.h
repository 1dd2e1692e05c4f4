#pragma once
// The telemetry node on its broker connection: each session's last will is the node's death
// certificate, its birth goes out when the session is up, acknowledgements clear the spool,
// and commands to the node (a rebirth request) and its primary host's STATE are heard.

#include <cstdint>
#include <functional>

#include "remote/common/mqtt/mqtt_client.h"
#include "remote/telemetry/telemetry_node.h"

namespace kelvor::telemetry {

using WallClock = std::function<uint64_t()>;

class TelemetryLink {
 public:
  TelemetryLink(const remote::BrokerSettings& broker, const NodeSettings& settings, Spool& spool,
                WallClock clock);
  ~TelemetryLink();

  void Start() { client_.Start(); }
  // Publishes the death certificate (a clean stop sends no will) and closes the session.
  void Stop();

  TelemetryNode& node() { return node_; }

 private:
  WallClock clock_;
  remote::MqttClient* client_ptr_ = nullptr;
  TelemetryNode node_;
  remote::MqttClient client_;
};

}  // namespace kelvor::telemetry
