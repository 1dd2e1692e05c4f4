#pragma once
// The fleet service's heart: messages from the broker go into the fleet state; samples are
// batched into the store on the tick; alarms are stored at once and told (deduplicated,
// repeated until acknowledged); dryers silent for longer than allowed go offline and are told.
// Messages arrive on the MQTT thread, the tick and the dashboard on others. One lock guards the
// state; the store has its own, so that writing a batch (a round trip per row to PostgreSQL)
// never holds up the messages behind it. Where both are taken, the state's comes first.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "remote/fleet/fleet_state.h"
#include "remote/fleet/history_store.h"
#include "remote/fleet/notice_board.h"
#include "remote/fleet/notice_sender.h"
#include "remote/fleet/warning_texts.h"

namespace kelvor::fleet {

struct FleetSettings {
  std::string group;
  uint64_t silentMs = 5 * 60'000;
  uint64_t repeatMs = 30 * 60'000;
};

// A dryer as the dashboard lists it.
struct DryerRow {
  std::string node;
  bool online = false;
  uint64_t lastSeenMs = 0;
  std::optional<double> moistureIn;
  std::optional<double> moistureOut;
  int warning = 0;
  int warningNode = 0;
  std::string alarmText;        // the warning in force, in the fleet's language; empty when none
  int statusBarCase = 0;        // 0 when the dryer does not send it
  std::string statusBarColour;  // "#rrggbb" as the panel draws it; empty when not sent
  std::map<std::string, MetricState> metrics;
};

class FleetService {
 public:
  FleetService(FleetSettings settings, std::unique_ptr<HistoryStore> store,
               std::unique_ptr<NoticeSender> sender, std::unique_ptr<WarningTexts> texts);

  // The node that needs a new birth certificate (asked for by a command), if any.
  std::optional<std::string> OnMessage(const std::string& topic, const std::string& payload,
                                       uint64_t nowMs);
  void Tick(uint64_t nowMs);

  // Alarms first, then by id.
  std::vector<DryerRow> Dryers();
  std::optional<DryerRow> Dryer(const std::string& node);
  std::vector<StoredAlarm> Alarms(const std::string& node, size_t limit);
  std::vector<ChartPoint> Chart(const std::string& node, const std::string& metric, uint64_t fromMs,
                                uint64_t toMs);
  bool Acknowledge(int64_t alarmId, const std::string& user, uint64_t nowMs);
  std::string WarningText(int node, int warning);

  // Time from a live data message's time stamp to its ingest, in milliseconds: the share of
  // messages at or below each of `percents`.
  std::vector<uint64_t> LatencyPercentiles(const std::vector<double>& percents);
  uint64_t messages() const { return messages_; }
  uint64_t refused() const { return refused_; }
  const std::string& group() const { return settings_.group; }

 private:
  void Handle(const Alarm& alarm, uint64_t nowMs);
  void Tell(int64_t alarmId, int repeat);
  DryerRow RowOf(const DryerState& dryer);

  FleetSettings settings_;
  std::unique_ptr<HistoryStore> store_;
  std::unique_ptr<NoticeSender> sender_;
  std::unique_ptr<WarningTexts> texts_;
  std::mutex mutex_;
  std::mutex storeMutex_;
  FleetState state_;
  NoticeBoard board_;
  std::vector<HistoryRow> pending_;
  std::map<int64_t, int> sent_;  // alarm id -> notices sent
  std::vector<uint64_t> latencyCounts_ =
      std::vector<uint64_t>(10'001);  // by millisecond, last: more
  uint64_t messages_ = 0;
  uint64_t refused_ = 0;
};

}  // namespace kelvor::fleet
