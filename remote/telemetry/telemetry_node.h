#pragma once
// The dryer as a Sparkplug B edge node. Every reading of the panel updates the live values: the
// birth certificate carries them all, each data message what moved. Alarms (a warning appearing
// or clearing, a shutdown) and a full sample every sample period go through the spool: they
// are sent in the order taken, each with its own time stamp, flagged historical when sent in a
// later session than the one they were taken in, and removed from the spool once the broker
// has acknowledged them. The death certificate is the session's last will. With a primary host
// named, all of this waits until that host says it is online (see primary_host.h); when it goes
// offline the node says goodbye and asks for a new session, whose birth waits for the host again.
//
// Thread use: readings come from the stream thread, the session callbacks from the MQTT
// thread; one lock serialises them, and publishing only queues in the client, so neither waits
// on the network.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "remote/common/mqtt/mqtt_client.h"
#include "remote/common/sparkplug/host_state.h"
#include "remote/common/sparkplug/topic.h"
#include "remote/telemetry/change_filter.h"
#include "remote/telemetry/primary_host.h"
#include "remote/telemetry/spool.h"

namespace kelvor::telemetry {

struct NodeSettings {
  std::string group;
  std::string node;
  uint64_t samplePeriodMs = 60'000;
  size_t inFlight = 16;  // spooled records sent and not yet acknowledged
  std::string primaryHost = sparkplug::kDefaultHostId;  // empty: publish without waiting
};

// What a reading carries beyond the status image: a shutdown the panel recorded.
struct ShutdownRecord {
  std::string text;  // the history record as the panel shows it
};

// Publishes a message; returns the message id, or -1 when no session is up.
using PublishFunction = std::function<int(const std::string& topic, const std::string& payload)>;

class TelemetryNode {
 public:
  TelemetryNode(NodeSettings settings, Spool& spool, PublishFunction publish);

  // A reading of the panel at `nowMs` (UTC milliseconds).
  void OnReading(const DryerReading& reading, uint64_t nowMs,
                 const std::optional<ShutdownRecord>& shutdown = std::nullopt);

  // The death certificate of the next session; its birth/death sequence number advances.
  remote::WillMessage NextWill();
  void OnConnected(uint64_t nowMs);
  void OnDisconnected();
  void OnDelivered(int messageId);
  // A command to the node: "Node Control/Rebirth" asks for a new birth certificate.
  void OnCommand(const std::string& payload, uint64_t nowMs);
  // The primary host's STATE. True when the session is to end: the host went away after the
  // node's birth, and what the broker acknowledges from here on would reach nobody.
  bool OnHostState(const std::string& payload, uint64_t nowMs);
  // The STATE topic to subscribe to; empty without a primary host.
  std::string HostStateTopic() const;
  // The death certificate a clean stop publishes itself (a will is only sent on a lost link).
  std::string DeathPayload(uint64_t nowMs) const;

  std::string Topic(sparkplug::MessageType type) const;

 private:
  uint64_t NextSeq();
  void PublishBirth(uint64_t nowMs);
  void PublishChanges(uint64_t nowMs);
  void Spool(SpoolKind kind, uint64_t nowMs, std::vector<sparkplug::Metric> metrics);
  void Pump();
  sparkplug::Metric MetricAt(size_t index, uint64_t nowMs) const;
  std::vector<sparkplug::Metric> AlarmMetrics(const std::string& event, uint64_t nowMs,
                                              const std::string& text) const;

  NodeSettings settings_;
  telemetry::Spool& spool_;
  PublishFunction publish_;
  ChangeFilter filter_;
  PrimaryHost host_;

  std::mutex mutex_;
  std::vector<sparkplug::MetricValue> values_;
  bool haveReading_ = false;
  bool connected_ = false;
  bool online_ = false;          // birth certificate sent in this session
  uint64_t sessionStartMs_ = 0;  // the birth's time: what was taken before it is historical
  uint64_t seq_ = 0;
  uint64_t bdSeq_ = 0;
  uint64_t lastSampleMs_ = 0;
  int64_t lastOffered_ = 0;
  std::map<int, int64_t> inFlight_;  // message id -> spool record
  std::optional<int64_t> lastWarning_;
};

}  // namespace kelvor::telemetry
