#include "remote/telemetry/telemetry_node.h"

#include <algorithm>

namespace kelvor::telemetry {
namespace {

using sparkplug::DataType;
using sparkplug::Metric;
using sparkplug::MetricValue;
using sparkplug::Payload;

constexpr char kBdSeq[] = "bdSeq";
constexpr char kRebirth[] = "Node Control/Rebirth";
constexpr char kSampleNumber[] = "Telemetry/Sample";
constexpr char kAlarmEvent[] = "Alarm/Event";
constexpr char kAlarmText[] = "Alarm/Text";
constexpr char kWarningMetric[] = "Alarm/Warning";
constexpr char kWarningNodeMetric[] = "Alarm/Warning Node";

size_t IndexOf(const std::string& name) {
  const auto metrics = DryerMetrics();
  for (size_t i = 0; i < metrics.size(); ++i)
    if (metrics[i].name == name) return i;
  return metrics.size();
}

Metric Make(std::string name, DataType type, uint64_t nowMs, MetricValue value) {
  Metric metric;
  metric.name = std::move(name);
  metric.type = type;
  metric.timestamp = nowMs;
  metric.value = std::move(value);
  return metric;
}

}  // namespace

TelemetryNode::TelemetryNode(NodeSettings settings, telemetry::Spool& spool,
                             PublishFunction publish)
    : settings_(std::move(settings)),
      spool_(spool),
      publish_(std::move(publish)),
      filter_(DryerMetrics()),
      host_(settings_.primaryHost) {}

std::string TelemetryNode::Topic(sparkplug::MessageType type) const {
  return sparkplug::TopicName({settings_.group, type, settings_.node});
}

uint64_t TelemetryNode::NextSeq() {
  const uint64_t seq = seq_;
  seq_ = (seq_ + 1) % 256;
  return seq;
}

Metric TelemetryNode::MetricAt(size_t index, uint64_t nowMs) const {
  const MetricDefinition& definition = DryerMetrics()[index];
  Metric metric = Make(definition.name, definition.type, nowMs, values_[index]);
  metric.unit = definition.unit;
  return metric;
}

remote::WillMessage TelemetryNode::NextWill() {
  std::lock_guard lock(mutex_);
  bdSeq_ = spool_.Next(kBdSeq) % 256;
  return {Topic(sparkplug::MessageType::kDeath), DeathPayload(0)};
}

std::string TelemetryNode::DeathPayload(uint64_t nowMs) const {
  Payload death;
  death.timestamp = nowMs;
  death.metrics.push_back(
      Make(kBdSeq, DataType::kUInt64, nowMs, MetricValue{static_cast<int64_t>(bdSeq_)}));
  return sparkplug::EncodePayload(death);
}

void TelemetryNode::OnConnected(uint64_t nowMs) {
  std::lock_guard lock(mutex_);
  connected_ = true;
  seq_ = 0;
  online_ = false;
  inFlight_.clear();
  lastOffered_ = 0;
  host_.OnSession();
  if (haveReading_ && host_.MayPublish()) {
    PublishBirth(nowMs);
    Pump();
  }
}

void TelemetryNode::OnDisconnected() {
  std::lock_guard lock(mutex_);
  connected_ = false;
  online_ = false;
  inFlight_.clear();
  lastOffered_ = 0;
}

void TelemetryNode::PublishBirth(uint64_t nowMs) {
  Payload birth;
  birth.timestamp = nowMs;
  birth.seq = NextSeq();
  birth.metrics.push_back(
      Make(kBdSeq, DataType::kUInt64, nowMs, MetricValue{static_cast<int64_t>(bdSeq_)}));
  birth.metrics.push_back(Make(kRebirth, DataType::kBoolean, nowMs, MetricValue{false}));
  for (size_t i = 0; i < values_.size(); ++i) birth.metrics.push_back(MetricAt(i, nowMs));
  // The alarm metrics are born empty, so that a host knows their names and types.
  birth.metrics.push_back(Make(kSampleNumber, DataType::kUInt64, nowMs, MetricValue{}));
  birth.metrics.push_back(Make(kAlarmEvent, DataType::kString, nowMs, MetricValue{}));
  birth.metrics.push_back(Make(kAlarmText, DataType::kString, nowMs, MetricValue{}));
  if (publish_(Topic(sparkplug::MessageType::kBirth), sparkplug::EncodePayload(birth)) < 0) return;
  filter_.Reset(values_);
  if (!online_) sessionStartMs_ = nowMs;
  online_ = true;
}

void TelemetryNode::PublishChanges(uint64_t nowMs) {
  const std::vector<size_t> changed = filter_.Changes(values_);
  if (changed.empty()) return;
  Payload data;
  data.timestamp = nowMs;
  data.seq = NextSeq();
  for (size_t index : changed) data.metrics.push_back(MetricAt(index, nowMs));
  publish_(Topic(sparkplug::MessageType::kData), sparkplug::EncodePayload(data));
}

std::vector<Metric> TelemetryNode::AlarmMetrics(const std::string& event, uint64_t nowMs,
                                                const std::string& text) const {
  std::vector<Metric> metrics;
  metrics.push_back(Make(kAlarmEvent, DataType::kString, nowMs, MetricValue{event}));
  metrics.push_back(MetricAt(IndexOf(kWarningMetric), nowMs));
  metrics.push_back(MetricAt(IndexOf(kWarningNodeMetric), nowMs));
  if (!text.empty())
    metrics.push_back(Make(kAlarmText, DataType::kString, nowMs, MetricValue{text}));
  return metrics;
}

void TelemetryNode::OnReading(const DryerReading& reading, uint64_t nowMs,
                              const std::optional<ShutdownRecord>& shutdown) {
  std::lock_guard lock(mutex_);
  const bool first = !haveReading_;
  values_ = ReadMetrics(reading);
  haveReading_ = true;

  const auto warning = std::get<int64_t>(values_[IndexOf(kWarningMetric)]);
  if (lastWarning_ && *lastWarning_ != warning) {
    Spool(SpoolKind::kAlarm, nowMs, AlarmMetrics(warning != 0 ? "warning" : "cleared", nowMs, {}));
  } else if (!lastWarning_ && warning != 0) {
    Spool(SpoolKind::kAlarm, nowMs, AlarmMetrics("warning", nowMs, {}));
  }
  lastWarning_ = warning;
  if (shutdown) Spool(SpoolKind::kAlarm, nowMs, AlarmMetrics("shutdown", nowMs, shutdown->text));

  if (first || nowMs < lastSampleMs_ || nowMs - lastSampleMs_ >= settings_.samplePeriodMs) {
    // A clock set back starts the period again rather than stopping the samples.
    lastSampleMs_ = nowMs;
    // The number and the sample commit together, so that the numbers a host sees have no gap
    // that a kill could have made.
    spool_.Begin();
    std::vector<Metric> sample;
    sample.push_back(Make(kSampleNumber, DataType::kUInt64, nowMs,
                          MetricValue{static_cast<int64_t>(spool_.Next(kSampleNumber))}));
    for (size_t i = 0; i < values_.size(); ++i) sample.push_back(MetricAt(i, nowMs));
    Spool(SpoolKind::kSample, nowMs, std::move(sample));
    spool_.Commit();
  }

  if (connected_ && !online_ && host_.MayPublish()) PublishBirth(nowMs);
  if (online_) {
    PublishChanges(nowMs);
    Pump();
  }
}

void TelemetryNode::Spool(SpoolKind kind, uint64_t nowMs, std::vector<Metric> metrics) {
  Payload payload;
  payload.timestamp = nowMs;
  payload.metrics = std::move(metrics);
  spool_.Append(kind, nowMs, sparkplug::EncodePayload(payload));
}

void TelemetryNode::Pump() {
  if (!online_ || inFlight_.size() >= settings_.inFlight) return;
  for (SpoolRecord& record : spool_.After(lastOffered_, settings_.inFlight - inFlight_.size())) {
    const std::string_view bytes = record.payload;
    auto payload = sparkplug::DecodePayload(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!payload) {
      // Not ours to send: a record cut by a failing disk. It is dropped, not retried for ever.
      spool_.Remove(record.id);
      lastOffered_ = record.id;
      continue;
    }
    const bool historical = record.takenMs < sessionStartMs_;
    for (Metric& metric : payload->metrics) metric.historical = historical;
    payload->seq = NextSeq();
    const int mid =
        publish_(Topic(sparkplug::MessageType::kData), sparkplug::EncodePayload(*payload));
    if (mid < 0) return;
    inFlight_[mid] = record.id;
    lastOffered_ = record.id;
  }
}

void TelemetryNode::OnDelivered(int messageId) {
  std::lock_guard lock(mutex_);
  const auto it = inFlight_.find(messageId);
  if (it == inFlight_.end()) return;
  spool_.Remove(it->second);
  inFlight_.erase(it);
  Pump();
}

void TelemetryNode::OnCommand(const std::string& payload, uint64_t nowMs) {
  const auto command = sparkplug::DecodePayload(
      std::span(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()));
  if (!command) return;
  const bool rebirth = std::any_of(command->metrics.begin(), command->metrics.end(), [](auto& m) {
    return m.name == kRebirth && m.value == MetricValue{true};
  });
  if (!rebirth) return;
  std::lock_guard lock(mutex_);
  if (!haveReading_ || !connected_ || !host_.MayPublish()) return;
  PublishBirth(nowMs);
}

std::string TelemetryNode::HostStateTopic() const {
  return host_.named() ? sparkplug::HostStateTopic(host_.hostId()) : std::string();
}

bool TelemetryNode::OnHostState(const std::string& payload, uint64_t nowMs) {
  std::lock_guard lock(mutex_);
  switch (host_.OnState(payload)) {
    case PrimaryHost::Change::kCameOnline:
      if (connected_ && haveReading_ && !online_) {
        PublishBirth(nowMs);
        Pump();
      }
      return false;
    case PrimaryHost::Change::kWentOffline:
      if (!online_) return false;
      publish_(Topic(sparkplug::MessageType::kDeath), DeathPayload(nowMs));
      online_ = false;
      return true;
    case PrimaryHost::Change::kNone:
      return false;
  }
  return false;
}

}  // namespace kelvor::telemetry
