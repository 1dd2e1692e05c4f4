#pragma once
// What the fleet knows of each dryer, from the Sparkplug messages of its group: online from its
// birth certificate until its death certificate (a death of an older session is stale and
// ignored), its last values from birth and live data, and what is to be stored and told:
// history rows, and the alarms and state changes that notices are made of. Historical metrics
// (sent late from a dryer's spool) go to the history only, never over the live values.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "remote/common/sparkplug/payload.h"
#include "remote/common/sparkplug/topic.h"

namespace kelvor::fleet {

struct MetricState {
  sparkplug::MetricValue value;
  std::string unit;
  sparkplug::DataType type = sparkplug::DataType::kUnknown;
  uint64_t timestamp = 0;
};

struct DryerState {
  std::string node;
  bool online = false;
  bool born = false;  // a birth certificate seen since the service started
  uint64_t bdSeq = 0;
  uint64_t lastSeenMs = 0;  // when the service last heard from it
  std::map<std::string, MetricState> metrics;
  std::map<uint64_t, std::string> aliases;

  std::optional<double> Number(const std::string& name) const;
};

// One value of a dryer's periodic sample, for the history.
struct HistoryRow {
  std::string node;
  std::string metric;
  uint64_t timestamp = 0;
  std::optional<double> number;
  std::string text;
};

enum class AlarmEvent { kWarning, kCleared, kShutdown, kOffline, kOnline };

struct Alarm {
  std::string node;
  AlarmEvent event = AlarmEvent::kWarning;
  uint64_t timestamp = 0;
  int warning = 0;
  int warningNode = 0;
  std::string text;  // as the dryer sent it (a shutdown record)
  bool historical = false;
};

struct Ingested {
  std::vector<HistoryRow> history;
  std::vector<Alarm> alarms;
  bool refused = false;            // malformed payload or unknown topic
  bool needsRebirth = false;       // data from a dryer whose birth the service has not seen
  std::optional<uint64_t> sentMs;  // a live data message's time stamp
};

class FleetState {
 public:
  explicit FleetState(std::string group);

  Ingested Apply(const std::string& topic, const std::string& payload, uint64_t nowMs);
  // Dryers silent (no message) since before `nowMs - silentMs` that are still online.
  std::vector<std::string> Silent(uint64_t nowMs, uint64_t silentMs) const;
  // A silent dryer counts as offline until it is heard again.
  std::vector<Alarm> MarkOffline(const std::string& node, uint64_t nowMs);

  const std::map<std::string, DryerState>& dryers() const { return dryers_; }
  const std::string& group() const { return group_; }

 private:
  void ApplyMetrics(DryerState& dryer, sparkplug::Payload& payload, bool birth, Ingested& out);

  std::string group_;
  std::map<std::string, DryerState> dryers_;
};

// The metric names the dryers send that the fleet reads by name.
namespace metric {
inline constexpr char kBdSeq[] = "bdSeq";
inline constexpr char kAlarmEvent[] = "Alarm/Event";
inline constexpr char kAlarmText[] = "Alarm/Text";
inline constexpr char kWarning[] = "Alarm/Warning";
inline constexpr char kWarningNode[] = "Alarm/Warning Node";
inline constexpr char kSample[] = "Telemetry/Sample";
inline constexpr char kMoistureIncoming[] = "Moisture/Incoming";
inline constexpr char kMoistureDischarged[] = "Moisture/Discharged";
inline constexpr char kRebirth[] = "Node Control/Rebirth";
inline constexpr char kStatusBarCase[] = "Dryer/Status Bar Case";
inline constexpr char kStatusBarColour[] = "Dryer/Status Bar Colour";
}  // namespace metric

}  // namespace kelvor::fleet
