#include "remote/telemetry/telemetry_link.h"

namespace kelvor::telemetry {

TelemetryLink::TelemetryLink(const remote::BrokerSettings& broker, const NodeSettings& settings,
                             Spool& spool, WallClock clock)
    : clock_(std::move(clock)),
      node_(settings, spool,
            [this](const std::string& topic, const std::string& payload) {
              return client_ptr_ ? client_ptr_->Publish(topic, payload) : -1;
            }),
      client_(broker, {
                          .will = [this] { return node_.NextWill(); },
                          .connected =
                              [this] {
                                client_.Subscribe(node_.Topic(sparkplug::MessageType::kCommand));
                                if (const std::string state = node_.HostStateTopic();
                                    !state.empty())
                                  client_.Subscribe(state);
                                node_.OnConnected(clock_());
                              },
                          .disconnected = [this] { node_.OnDisconnected(); },
                          .delivered = [this](int mid) { node_.OnDelivered(mid); },
                          .subscribed = {},
                          .message =
                              [this](const std::string& topic, const std::string& payload) {
                                if (topic != node_.HostStateTopic())
                                  node_.OnCommand(payload, clock_());
                                else if (node_.OnHostState(payload, clock_()))
                                  client_.Reconnect();
                              },
                      }) {
  client_ptr_ = &client_;
}

TelemetryLink::~TelemetryLink() {
  Stop();
}

void TelemetryLink::Stop() {
  client_.Publish(node_.Topic(sparkplug::MessageType::kDeath), node_.DeathPayload(clock_()));
  client_.Stop();
}

}  // namespace kelvor::telemetry
