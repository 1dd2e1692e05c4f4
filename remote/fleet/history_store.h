#pragma once
// The fleet's history: every dryer's periodic samples and its alarms with their notices and
// acknowledgement, on one SqlConnection (SQLite or PostgreSQL, the same statements). A value
// or alarm that arrives twice (a dryer replaying its spool after a kill) is kept once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "remote/fleet/fleet_state.h"
#include "remote/fleet/sql_connection.h"

namespace kelvor::fleet {

struct StoredAlarm {
  int64_t id = 0;
  std::string node;
  AlarmEvent event = AlarmEvent::kWarning;
  uint64_t timestamp = 0;
  int warning = 0;
  int warningNode = 0;
  std::string text;
  uint64_t acknowledgedMs = 0;  // 0 while unacknowledged
  std::string acknowledgedBy;
};

struct ChartPoint {
  uint64_t timestamp = 0;
  double value = 0;
};

class HistoryStore {
 public:
  // Creates the tables when missing; nullptr with `error` when that fails.
  static std::unique_ptr<HistoryStore> Open(std::unique_ptr<SqlConnection> db, std::string& error);

  // One transaction for the lot. false when the store refused it (the rows are not kept).
  bool Write(const std::vector<HistoryRow>& rows);
  // The alarm's id; the id it already had when it arrived before; 0 on failure.
  int64_t Record(const Alarm& alarm);
  bool Acknowledge(int64_t id, const std::string& user, uint64_t nowMs);

  std::vector<ChartPoint> Chart(const std::string& node, const std::string& metric, uint64_t fromMs,
                                uint64_t toMs);
  // Values of one metric of a dryer, oldest first.
  std::vector<HistoryRow> Values(const std::string& node, const std::string& metric);
  std::vector<StoredAlarm> Alarms(const std::string& node, size_t limit);
  std::optional<StoredAlarm> AlarmById(int64_t id);

 private:
  explicit HistoryStore(std::unique_ptr<SqlConnection> db);
  std::vector<StoredAlarm> AlarmsWhere(const std::string& where,
                                       const std::vector<SqlValue>& values);

  std::unique_ptr<SqlConnection> db_;
};

}  // namespace kelvor::fleet
