/*
 * Decodes the group's Sparkplug messages and keeps a DryerState per node. Apply checks topic and
 * payload, sets the online flag from births, deaths and data, and lets ApplyMetrics update the
 * live values and fill Ingested with history rows and alarms. A metric may come with an alias
 * alone, so data depends on the table that the dryer's last birth filled. Nothing here locks;
 * callers must keep their calls apart.
 */
#include "remote/fleet/fleet_state.h"

#include <algorithm>

namespace kelvor::fleet {
namespace {

using sparkplug::MessageType;
using sparkplug::MetricValue;

// Cuts off a fraction, so 3.7 gives 3; a value that is not a number gives nothing rather than 0.
std::optional<int64_t> WholeOf(const MetricValue& value) {
  const auto number = sparkplug::NumericValue(value);
  if (!number) return std::nullopt;
  return static_cast<int64_t>(*number);
}

}  // namespace

std::optional<double> DryerState::Number(const std::string& name) const {
  const auto it = metrics.find(name);
  if (it == metrics.end()) return std::nullopt;
  return sparkplug::NumericValue(it->second.value);
}

FleetState::FleetState(std::string group) : group_(std::move(group)) {}

// Rows and alarm fields are gathered over the whole payload and judged after the loop, since the
// metrics that decide about them, Telemetry/Sample and Alarm/Event, may stand anywhere in it.
void FleetState::ApplyMetrics(DryerState& dryer, sparkplug::Payload& payload, bool birth,
                              Ingested& out) {
  std::optional<std::string> event;
  bool sample = false;
  std::vector<HistoryRow> rows;
  Alarm alarm;
  alarm.node = dryer.node;
  alarm.timestamp = payload.timestamp;
  for (sparkplug::Metric& m : payload.metrics) {
    if (m.name.empty() && m.alias) {
      const auto it = dryer.aliases.find(*m.alias);
      if (it == dryer.aliases.end()) continue;  // an alias no birth named
      m.name = it->second;
    }
    if (birth && m.alias) dryer.aliases[*m.alias] = m.name;
    if (m.name == metric::kBdSeq || m.name == metric::kRebirth) continue;
    MetricState& state = dryer.metrics[m.name];
    // A metric that comes without its type takes the one learned earlier.
    if (m.type == sparkplug::DataType::kUnknown) m.type = state.type;
    // An equal time stamp still replaces the value: with 5000 stored, 5000 is taken and 4000 is
    // not. A metric passed over here can still become a history row or part of an alarm below.
    if (!m.historical && m.timestamp >= state.timestamp) {
      state.value = m.value;
      state.timestamp = m.timestamp;
      if (!m.unit.empty()) state.unit = m.unit;
      if (m.type != sparkplug::DataType::kUnknown) state.type = m.type;
    }
    if (m.name == metric::kAlarmEvent) {
      if (const auto* text = std::get_if<std::string>(&m.value)) event = *text;
      // The event metric's own time is used, so an alarm sent late keeps its time and
      // HistoryStore::Record can recognise it when it comes again.
      alarm.timestamp = m.timestamp;
      alarm.historical = m.historical;
    } else if (m.name == metric::kAlarmText) {
      if (const auto* text = std::get_if<std::string>(&m.value)) alarm.text = *text;
    } else if (m.name == metric::kWarning) {
      alarm.warning = static_cast<int>(WholeOf(m.value).value_or(0));
    } else if (m.name == metric::kSample) {
      sample = true;
    } else if (m.name == metric::kWarningNode) {
      alarm.warningNode = static_cast<int>(WholeOf(m.value).value_or(0));
    }
    // A null may have emptied the live value above, but it leaves nothing to store.
    if (std::holds_alternative<std::monostate>(m.value)) continue;
    HistoryRow row{dryer.node,
                   m.name,
                   m.timestamp ? m.timestamp : payload.timestamp,
                   sparkplug::NumericValue(m.value),
                   {}};
    if (const auto* text = std::get_if<std::string>(&m.value)) row.text = *text;
    rows.push_back(std::move(row));
  }
  // The history keeps the dryers' periodic samples; live changes only move the live view.
  if (sample) out.history.insert(out.history.end(), rows.begin(), rows.end());
  if (!event) return;
  if (*event == "warning")
    alarm.event = AlarmEvent::kWarning;
  else if (*event == "cleared")
    alarm.event = AlarmEvent::kCleared;
  else if (*event == "shutdown")
    alarm.event = AlarmEvent::kShutdown;
  else
    return;
  out.alarms.push_back(alarm);
}

Ingested FleetState::Apply(const std::string& topicName, const std::string& bytes, uint64_t nowMs) {
  Ingested out;
  const auto topic = sparkplug::ParseTopic(topicName);
  // Commands are passed over without counting as refused; an unreadable topic or another group
  // does count.
  if (!topic || topic->group != group_ || topic->type == MessageType::kCommand) {
    out.refused = !topic || topic->group != group_;
    return out;
  }
  auto payload = sparkplug::DecodePayload(
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  if (!payload) {
    out.refused = true;
    return out;
  }
  // The entry is made only after the payload has decoded, so a malformed message adds no dryer.
  DryerState& dryer = dryers_[topic->node];
  dryer.node = topic->node;
  const auto bdSeqOf = [&]() -> std::optional<uint64_t> {
    for (const auto& m : payload->metrics)
      if (m.name == metric::kBdSeq) {
        if (auto whole = WholeOf(m.value)) return static_cast<uint64_t>(*whole);
      }
    return std::nullopt;
  };

  switch (topic->type) {
    case MessageType::kBirth: {
      dryer.bdSeq = bdSeqOf().value_or(0);
      dryer.born = true;
      dryer.lastSeenMs = nowMs;
      // A new birth may give an old alias to another metric, so the table is emptied before
      // ApplyMetrics fills it.
      dryer.aliases.clear();
      ApplyMetrics(dryer, *payload, true, out);
      if (!dryer.online) {
        dryer.online = true;
        out.alarms.push_back({dryer.node, AlarmEvent::kOnline, nowMs, 0, 0, {}, false});
      }
      break;
    }
    case MessageType::kDeath: {
      // After a birth with bdSeq 8, a death with 7 is ignored and one with 8 takes the dryer
      // offline. A death without the number is taken as current.
      const auto bdSeq = bdSeqOf();
      // The will of a session that a newer birth has replaced says nothing about now.
      if (bdSeq && dryer.born && *bdSeq != dryer.bdSeq) break;
      if (dryer.online) {
        dryer.online = false;
        out.alarms.push_back({dryer.node, AlarmEvent::kOffline, nowMs, 0, 0, {}, false});
      }
      break;
    }
    case MessageType::kData:
      // Messages that begin with a historical metric are not timed, so values from the spool do
      // not distort the latency counts.
      if (!payload->metrics.empty() && !payload->metrics.front().historical)
        out.sentMs = payload->timestamp;
      if (!dryer.born) {
        out.needsRebirth = true;
        // Values without a birth have no trustworthy names or types for the live view, but a
        // historical record carries its own names and is kept.
        std::erase_if(payload->metrics, [](const auto& m) { return !m.historical; });
      }
      dryer.lastSeenMs = nowMs;
      if (dryer.born && !dryer.online) {
        dryer.online = true;
        out.alarms.push_back({dryer.node, AlarmEvent::kOnline, nowMs, 0, 0, {}, false});
      }
      ApplyMetrics(dryer, *payload, false, out);
      break;
    case MessageType::kCommand:
      break;
  }
  return out;
}

// Leaves born set, so the next data message brings the dryer back online without a new birth. An
// unknown or already offline dryer gives no alarm.
std::vector<Alarm> FleetState::MarkOffline(const std::string& node, uint64_t nowMs) {
  const auto it = dryers_.find(node);
  if (it == dryers_.end() || !it->second.online) return {};
  it->second.online = false;
  return {{node, AlarmEvent::kOffline, nowMs, 0, 0, {}, false}};
}

// The first time comparison keeps the unsigned subtraction from wrapping if the clock stepped
// back. With a limit of 300,000 ms and a last message at 1,000, a dryer is still online at 301,000
// and silent at 301,001.
std::vector<std::string> FleetState::Silent(uint64_t nowMs, uint64_t silentMs) const {
  std::vector<std::string> silent;
  for (const auto& [node, dryer] : dryers_)
    if (dryer.online && nowMs > dryer.lastSeenMs && nowMs - dryer.lastSeenMs > silentMs)
      silent.push_back(node);
  return silent;
}

}  // namespace kelvor::fleet
