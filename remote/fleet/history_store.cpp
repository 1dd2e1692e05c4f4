/*
 * Keeps samples and alarms in two SQL tables over one connection. Open creates the tables before
 * it hands out a store; Write adds a batch of samples in one transaction, Record adds a single
 * alarm, and the readers turn rows back into structs. Input that repeats a table's key adds no
 * second row. There is no lock here, so callers must keep calls apart, as FleetService does with
 * storeMutex_. A failed read looks the same as one that found nothing.
 */
#include "remote/fleet/history_store.h"

namespace kelvor::fleet {
namespace {

// Run at each Open. IF NOT EXISTS leaves an existing table as it is, so a column added here does
// not reach a database made earlier.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS samples (node TEXT NOT NULL, metric TEXT NOT NULL, "
    "taken_ms BIGINT NOT NULL, number DOUBLE PRECISION, text TEXT, "
    "PRIMARY KEY (node, metric, taken_ms))",
    "CREATE TABLE IF NOT EXISTS alarms (id BIGINT PRIMARY KEY, node TEXT NOT NULL, "
    "event INTEGER NOT NULL, taken_ms BIGINT NOT NULL, warning INTEGER NOT NULL, "
    "warning_node INTEGER NOT NULL, text TEXT NOT NULL, acknowledged_ms BIGINT NOT NULL, "
    "acknowledged_by TEXT NOT NULL, UNIQUE (node, event, taken_ms, warning))",
};

// AlarmsWhere reads these columns by position, so their order and its indices must change
// together. The final space separates the condition that follows.
constexpr char kAlarmColumns[] =
    "SELECT id, node, event, taken_ms, warning, warning_node, text, acknowledged_ms, "
    "acknowledged_by FROM alarms ";

}  // namespace

std::unique_ptr<HistoryStore> HistoryStore::Open(std::unique_ptr<SqlConnection> db,
                                                 std::string& error) {
  for (const char* statement : kSchema) {
    if (!db->Execute(statement)) {
      error = "cannot prepare the store: " + db->error();
      return nullptr;
    }
  }
  return std::unique_ptr<HistoryStore>(new HistoryStore(std::move(db)));
}

HistoryStore::HistoryStore(std::unique_ptr<SqlConnection> db) : db_(std::move(db)) {}

// After a refused row the whole batch is rolled back, so FleetService::Tick can offer it again. A
// row whose node, metric and time are already stored is skipped, and the first value stays.
bool HistoryStore::Write(const std::vector<HistoryRow>& rows) {
  if (rows.empty()) return true;
  if (!db_->Begin()) return false;
  for (const HistoryRow& row : rows) {
    std::vector<SqlValue> values{row.node, row.metric, static_cast<int64_t>(row.timestamp),
                                 std::monostate{}, row.text};
    // The number's slot starts as NULL, so a text value is not stored as 0.
    if (row.number) values[3].emplace<double>(*row.number);
    if (!db_->Execute("INSERT INTO samples (node, metric, taken_ms, number, text) VALUES "
                      "(?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                      values)) {
      db_->Execute("ROLLBACK");
      return false;
    }
  }
  return db_->Commit();
}

// Returns the alarm's id, or 0 when the store fails. An alarm already stored gives its old id and
// its row stays untouched, acknowledgement included.
int64_t HistoryStore::Record(const Alarm& alarm) {
  const std::vector<SqlValue> key = {alarm.node, static_cast<int64_t>(alarm.event),
                                     static_cast<int64_t>(alarm.timestamp),
                                     static_cast<int64_t>(alarm.warning)};
  const auto existing = db_->Query(
      "SELECT id FROM alarms WHERE node = ? AND event = ? AND taken_ms = ? AND warning = ?", key);
  if (!existing) return 0;
  if (!existing->empty()) return AsInt((*existing)[0][0]);
  // Ids go up from the highest one: 41 gives 42 and an empty table gives 1, which leaves 0 to mean
  // failure. Overlapping calls could read the same maximum.
  const auto next = db_->Query("SELECT COALESCE(MAX(id), 0) + 1 FROM alarms");
  if (!next || next->empty()) return 0;
  const int64_t id = AsInt((*next)[0][0]);
  if (!db_->Execute("INSERT INTO alarms (id, node, event, taken_ms, warning, warning_node, text, "
                    "acknowledged_ms, acknowledged_by) VALUES (?, ?, ?, ?, ?, ?, ?, 0, '')",
                    {id, alarm.node, static_cast<int64_t>(alarm.event),
                     static_cast<int64_t>(alarm.timestamp), static_cast<int64_t>(alarm.warning),
                     static_cast<int64_t>(alarm.warningNode), alarm.text}))
    return 0;
  return id;
}

// An open alarm has 0 as its time, so the condition lets the first acknowledgement stand: a second
// changes neither time nor user.
bool HistoryStore::Acknowledge(int64_t id, const std::string& user, uint64_t nowMs) {
  return db_->Execute(
      "UPDATE alarms SET acknowledged_ms = ?, acknowledged_by = ? WHERE id = ? AND "
      "acknowledged_ms = 0",
      {static_cast<int64_t>(nowMs), user, id});
}

// Both ends of the range are included. The query leaves out text values, so AsDouble does not meet
// a NULL.
std::vector<ChartPoint> HistoryStore::Chart(const std::string& node, const std::string& metric,
                                            uint64_t fromMs, uint64_t toMs) {
  std::vector<ChartPoint> points;
  const auto rows = db_->Query(
      "SELECT taken_ms, number FROM samples WHERE node = ? AND metric = ? AND taken_ms >= ? AND "
      "taken_ms <= ? AND number IS NOT NULL ORDER BY taken_ms",
      {node, metric, static_cast<int64_t>(fromMs), static_cast<int64_t>(toMs)});
  if (!rows) return points;
  for (const SqlRow& row : *rows)
    points.push_back({static_cast<uint64_t>(AsInt(row[0])), AsDouble(row[1])});
  return points;
}

// Unlike Chart, this returns text values too, with number left empty where the column is NULL.
std::vector<HistoryRow> HistoryStore::Values(const std::string& node, const std::string& metric) {
  std::vector<HistoryRow> values;
  const auto rows = db_->Query(
      "SELECT taken_ms, number, text FROM samples WHERE node = ? AND metric = ? ORDER BY taken_ms",
      {node, metric});
  if (!rows) return values;
  for (const SqlRow& row : *rows) {
    HistoryRow value{node, metric, static_cast<uint64_t>(AsInt(row[0])), {}, AsText(row[2])};
    if (!std::holds_alternative<std::monostate>(row[1])) value.number = AsDouble(row[1]);
    values.push_back(std::move(value));
  }
  return values;
}

// `where` goes into the statement as written, so callers pass fixed text and bring the values
// separately for its question marks.
std::vector<StoredAlarm> HistoryStore::AlarmsWhere(const std::string& where,
                                                   const std::vector<SqlValue>& values) {
  std::vector<StoredAlarm> alarms;
  const auto rows = db_->Query(kAlarmColumns + where, values);
  if (!rows) return alarms;
  for (const SqlRow& row : *rows) {
    StoredAlarm alarm;
    alarm.id = AsInt(row[0]);
    alarm.node = AsText(row[1]);
    // Events are stored as their enum number; reordering AlarmEvent would give old rows another
    // meaning.
    alarm.event = static_cast<AlarmEvent>(AsInt(row[2]));
    alarm.timestamp = static_cast<uint64_t>(AsInt(row[3]));
    alarm.warning = static_cast<int>(AsInt(row[4]));
    alarm.warningNode = static_cast<int>(AsInt(row[5]));
    alarm.text = AsText(row[6]);
    alarm.acknowledgedMs = static_cast<uint64_t>(AsInt(row[7]));
    alarm.acknowledgedBy = AsText(row[8]);
    alarms.push_back(std::move(alarm));
  }
  return alarms;
}

// Newest first, so the limit cuts off the oldest; the id settles the order within one millisecond.
std::vector<StoredAlarm> HistoryStore::Alarms(const std::string& node, size_t limit) {
  return AlarmsWhere("WHERE node = ? ORDER BY taken_ms DESC, id DESC LIMIT ?",
                     {node, static_cast<int64_t>(limit)});
}

std::optional<StoredAlarm> HistoryStore::AlarmById(int64_t id) {
  auto alarms = AlarmsWhere("WHERE id = ?", {id});
  if (alarms.empty()) return std::nullopt;
  return alarms.front();
}

}  // namespace kelvor::fleet
