/*
 * Turns broker messages into stored samples, stored alarms and notices. OnMessage applies a
 * message to state_, queues its samples in pending_ and passes its alarms to Handle, which stores
 * each one and asks board_ whether Tell should send a notice. Tick writes the queued samples,
 * raises offline alarms for silent dryers through the same Handle and repeats the notices that are
 * due. The dashboard's reads return copies, so no caller holds on to the shared state.
 */
#include "remote/fleet/fleet_service.h"

#include <algorithm>
#include <cstdio>

#include "remote/fleet/notice_text.h"

namespace kelvor::fleet {

FleetService::FleetService(FleetSettings settings, std::unique_ptr<HistoryStore> store,
                           std::unique_ptr<NoticeSender> sender,
                           std::unique_ptr<WarningTexts> texts)
    : settings_(std::move(settings)),
      store_(std::move(store)),
      sender_(std::move(sender)),
      texts_(std::move(texts)),
      state_(settings_.group),
      board_(settings_.repeatMs) {}

std::optional<std::string> FleetService::OnMessage(const std::string& topic,
                                                   const std::string& payload, uint64_t nowMs) {
  std::lock_guard lock(mutex_);
  ++messages_;
  Ingested in = state_.Apply(topic, payload, nowMs);
  // A time stamp ahead of this clock is left out, as the unsigned difference would wrap. Long
  // delays share the last slot: 12,500 ms counts in slot 10,000.
  if (in.sentMs && *in.sentMs <= nowMs)
    ++latencyCounts_[std::min<uint64_t>(nowMs - *in.sentMs, latencyCounts_.size() - 1)];
  if (in.refused) ++refused_;
  pending_.insert(pending_.end(), std::make_move_iterator(in.history.begin()),
                  std::make_move_iterator(in.history.end()));
  for (const Alarm& alarm : in.alarms) Handle(alarm, nowMs);
  if (in.needsRebirth) {
    if (auto parsed = sparkplug::ParseTopic(topic)) return parsed->node;
  }
  return std::nullopt;
}

// Runs with mutex_ held and takes storeMutex_ itself. The alarm is stored first because board_,
// sent_ and Tell go by its id; one that gets no id is logged and not told.
void FleetService::Handle(const Alarm& alarm, uint64_t nowMs) {
  std::lock_guard storeLock(storeMutex_);
  const int64_t id = store_->Record(alarm);
  if (id == 0) {
    std::fprintf(stderr, "kelvor-fleet: an alarm of %s was not stored\n", alarm.node.c_str());
    return;
  }
  if (alarm.event == AlarmEvent::kOnline) {
    // Back online answers the notices of its silence.
    for (const StoredAlarm& open : store_->Alarms(alarm.node, 50))
      if (open.event == AlarmEvent::kOffline && open.acknowledgedMs == 0)
        board_.Acknowledge(open.id);
    return;
  }
  if (!IsNoticed(alarm.event)) return;
  if (board_.Raise(id, alarm.node, alarm.event, alarm.warning, nowMs)) Tell(id, 0);
}

// Called with both locks held.
void FleetService::Tell(int64_t alarmId, int repeat) {
  const auto alarm = store_->AlarmById(alarmId);
  if (!alarm || !sender_) return;
  // The first notice counts too, so sent_ then holds 1 and Tick passes 1 as the number of the
  // first repeat. Without a sender nothing is counted.
  ++sent_[alarmId];
  sender_->Send(ComposeNotice(
      settings_.group, *alarm,
      texts_ ? texts_->Text(alarm->warningNode, alarm->warning) : std::string(), repeat));
}

void FleetService::Tick(uint64_t nowMs) {
  std::vector<HistoryRow> batch;
  {
    std::lock_guard lock(mutex_);
    // The swap leaves OnMessage an empty queue, so mutex_ is not held during the write.
    batch.swap(pending_);
  }
  if (!batch.empty()) {
    std::lock_guard storeLock(storeMutex_);
    if (!store_->Write(batch)) {
      std::fprintf(stderr, "kelvor-fleet: the store refused %zu values; kept for the next try\n",
                   batch.size());
      std::lock_guard lock(mutex_);
      pending_.insert(pending_.begin(), batch.begin(), batch.end());
    }
  }
  std::lock_guard lock(mutex_);
  // MarkOffline clears the online flag, so one silence gives one alarm and not one per tick.
  for (const std::string& node : state_.Silent(nowMs, settings_.silentMs)) {
    for (const Alarm& alarm : state_.MarkOffline(node, nowMs)) Handle(alarm, nowMs);
  }
  const std::vector<int64_t> due = board_.Due(nowMs);
  if (due.empty()) return;
  std::lock_guard storeLock(storeMutex_);
  for (int64_t id : due) Tell(id, sent_[id]);
}

// Walks the counts up from 0 ms until enough messages are covered. With delays of 2, 3, 3 and 9
// ms, 50 percent wants 2 messages: slot 2 brings 1, slot 3 makes it 3, so the answer is 3.
std::vector<uint64_t> FleetService::LatencyPercentiles(const std::vector<double>& percents) {
  std::lock_guard lock(mutex_);
  uint64_t total = 0;
  for (uint64_t count : latencyCounts_) total += count;
  std::vector<uint64_t> result;
  for (double percent : percents) {
    const auto wanted = static_cast<uint64_t>(percent / 100.0 * static_cast<double>(total));
    uint64_t seen = 0;
    size_t ms = 0;
    for (; ms < latencyCounts_.size(); ++ms) {
      seen += latencyCounts_[ms];
      if (seen >= wanted && seen > 0) break;
    }
    result.push_back(ms);
  }
  return result;
}

std::string FleetService::WarningText(int node, int warning) {
  return texts_ ? texts_->Text(node, warning) : "warning " + std::to_string(warning);
}

// Needs mutex_ held, as it reads the live state. A warning the dryer never sent reads as 0, which
// means none, while missing moistures stay empty. The metrics are copied, so the row outlives the
// lock.
DryerRow FleetService::RowOf(const DryerState& dryer) {
  DryerRow row;
  row.node = dryer.node;
  row.online = dryer.online;
  row.lastSeenMs = dryer.lastSeenMs;
  row.moistureIn = dryer.Number(metric::kMoistureIncoming);
  row.moistureOut = dryer.Number(metric::kMoistureDischarged);
  row.warning = static_cast<int>(dryer.Number(metric::kWarning).value_or(0));
  row.warningNode = static_cast<int>(dryer.Number(metric::kWarningNode).value_or(0));
  row.statusBarCase = static_cast<int>(dryer.Number(metric::kStatusBarCase).value_or(0));
  if (const auto it = dryer.metrics.find(metric::kStatusBarColour); it != dryer.metrics.end()) {
    if (const auto* colour = std::get_if<std::string>(&it->second.value))
      row.statusBarColour = *colour;
  }
  if (row.warning != 0) row.alarmText = WarningText(row.warningNode, row.warning);
  row.metrics = dryer.metrics;
  return row;
}

std::vector<DryerRow> FleetService::Dryers() {
  std::lock_guard lock(mutex_);
  std::vector<DryerRow> rows;
  for (const auto& [node, dryer] : state_.dryers()) rows.push_back(RowOf(dryer));
  // An offline dryer counts as an alarm too: with A healthy, B offline and C in warning, the order
  // is B, C, A.
  std::stable_sort(rows.begin(), rows.end(), [](const DryerRow& a, const DryerRow& b) {
    const bool alarmA = a.warning != 0 || !a.online;
    const bool alarmB = b.warning != 0 || !b.online;
    return alarmA != alarmB ? alarmA : a.node < b.node;
  });
  return rows;
}

std::optional<DryerRow> FleetService::Dryer(const std::string& node) {
  std::lock_guard lock(mutex_);
  const auto it = state_.dryers().find(node);
  if (it == state_.dryers().end()) return std::nullopt;
  return RowOf(it->second);
}

std::vector<StoredAlarm> FleetService::Alarms(const std::string& node, size_t limit) {
  std::lock_guard storeLock(storeMutex_);
  return store_->Alarms(node, limit);
}

std::vector<ChartPoint> FleetService::Chart(const std::string& node, const std::string& metric,
                                            uint64_t fromMs, uint64_t toMs) {
  std::lock_guard storeLock(storeMutex_);
  return store_->Chart(node, metric, fromMs, toMs);
}

// The board is told first, even if the store then refuses and this returns false.
bool FleetService::Acknowledge(int64_t alarmId, const std::string& user, uint64_t nowMs) {
  std::lock_guard lock(mutex_);
  board_.Acknowledge(alarmId);
  std::lock_guard storeLock(storeMutex_);
  return store_->Acknowledge(alarmId, user, nowMs);
}

}  // namespace kelvor::fleet
