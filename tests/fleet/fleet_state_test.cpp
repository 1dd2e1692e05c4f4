/*
 * Feeds encoded Sparkplug messages to FleetState with a topic and a time of arrival, with no
 * broker involved. Each Apply is checked on two sides: what it returns (alarms, history, a wish
 * for a rebirth, or a refusal) and what it leaves in the live view, `dryers()`. Most tests begin
 * with a birth, because live data changes the view only for a dryer whose birth was heard. Times
 * are plain numbers passed in by the test, so silence is tested without waiting.
 */
#include "remote/fleet/fleet_state.h"

#include <gtest/gtest.h>

namespace kelvor::fleet {
namespace {

using sparkplug::DataType;
using sparkplug::Metric;
using sparkplug::MetricValue;
using sparkplug::Payload;

// A metric is live and stamped 1000 unless a test says otherwise. Tests pass their own stamp where
// it matters which one is kept.
Metric M(const std::string& name, DataType type, MetricValue value, uint64_t ts = 1000,
         bool historical = false) {
  Metric m;
  m.name = name;
  m.type = type;
  m.value = std::move(value);
  m.timestamp = ts;
  m.historical = historical;
  return m;
}

// Wraps metrics as a message with a sequence number. Deaths are encoded by hand in the tests,
// because they carry none.
std::string Encode(std::vector<Metric> metrics, uint64_t seq = 0) {
  return sparkplug::EncodePayload(Payload{1000, seq, std::move(metrics)});
}

// The parts are namespace, group, message type and node. The group has to match the one given to
// FleetState, and the node is the key in `dryers()`.
const std::string kBirth = "spBv1.0/farm/NBIRTH/d1";
const std::string kData = "spBv1.0/farm/NDATA/d1";
const std::string kDeath = "spBv1.0/farm/NDEATH/d1";

TEST(FleetState, BirthAndDeathOfTheSameSessionSetOnlineAndOffline) {
  FleetState fleet("farm");
  // The bdSeq of 4 ties this birth to its will: a death carrying 3 leaves the dryer online, and
  // one carrying 4 takes it offline and raises a single alarm.
  auto in = fleet.Apply(kBirth,
                        Encode({M("bdSeq", DataType::kUInt64, int64_t{4}),
                                M("Moisture/Incoming", DataType::kDouble, 18.5)}),
                        5);
  ASSERT_EQ(in.alarms.size(), 1u);
  EXPECT_EQ(in.alarms[0].event, AlarmEvent::kOnline);
  EXPECT_TRUE(fleet.dryers().at("d1").online);
  EXPECT_EQ(fleet.dryers().at("d1").Number("Moisture/Incoming"), 18.5);

  // The will of an older session, delivered late, is stale.
  fleet.Apply(
      kDeath,
      sparkplug::EncodePayload({0, std::nullopt, {M("bdSeq", DataType::kUInt64, int64_t{3})}}), 6);
  EXPECT_TRUE(fleet.dryers().at("d1").online);
  in = fleet.Apply(
      kDeath,
      sparkplug::EncodePayload({0, std::nullopt, {M("bdSeq", DataType::kUInt64, int64_t{4})}}), 7);
  EXPECT_FALSE(fleet.dryers().at("d1").online);
  ASSERT_EQ(in.alarms.size(), 1u);
  EXPECT_EQ(in.alarms[0].event, AlarmEvent::kOffline);
}

TEST(FleetState, DataWithoutABirthAsksForOneAndKeepsOnlyHistoricalValues) {
  FleetState fleet("farm");
  const auto in =
      fleet.Apply(kData,
                  Encode({M("Telemetry/Sample", DataType::kUInt64, int64_t{9}, 500, true),
                          M("Moisture/Incoming", DataType::kDouble, 17.0, 500, true),
                          M("Moisture/Discharged", DataType::kDouble, 15.0)}),
                  5);
  EXPECT_TRUE(in.needsRebirth);
  // Two of the three metrics are marked historical and are kept with their own time stamps. The
  // live 15.0 is dropped, since no birth has been heard to build a view on.
  EXPECT_EQ(in.history.size(), 2u);
  EXPECT_FALSE(fleet.dryers().at("d1").Number("Moisture/Discharged"));
}

TEST(FleetState, HistoricalValuesGoToTheHistoryNotOverTheLiveOnes) {
  FleetState fleet("farm");
  fleet.Apply(kBirth, Encode({M("Moisture/Incoming", DataType::kDouble, 18.5, 2000)}), 5);
  const auto in =
      fleet.Apply(kData,
                  Encode({M("Telemetry/Sample", DataType::kUInt64, int64_t{1}, 1000, true),
                          M("Moisture/Incoming", DataType::kDouble, 22.0, 1000, true)}),
                  6);
  // The late value, stamped 1000, must not replace the live one stamped 2000.
  EXPECT_EQ(fleet.dryers().at("d1").Number("Moisture/Incoming"), 18.5);
  ASSERT_EQ(in.history.size(), 2u);
  // History keeps the order of the payload, so index 1 is the moisture and index 0 the sample
  // number.
  EXPECT_EQ(in.history[1].number, 22.0);
  EXPECT_EQ(in.history[1].timestamp, 1000u);
}

TEST(FleetState, LiveChangesMoveTheViewAndOnlySamplesAreHistory) {
  FleetState fleet("farm");
  fleet.Apply(kBirth, Encode({M("Moisture/Incoming", DataType::kDouble, 18.5)}), 5);
  // Without a Telemetry/Sample metric this is a mere change: the view goes from 18.5 to 18.0 and
  // nothing is added to the history.
  const auto in =
      fleet.Apply(kData, Encode({M("Moisture/Incoming", DataType::kDouble, 18.0, 1500)}), 6);
  EXPECT_TRUE(in.history.empty());
  EXPECT_EQ(fleet.dryers().at("d1").Number("Moisture/Incoming"), 18.0);
}

TEST(FleetState, AliasesNamedInTheBirthResolveInData) {
  FleetState fleet("farm");
  Metric born = M("Moisture/Incoming", DataType::kDouble, 18.5);
  born.alias = 7;
  fleet.Apply(kBirth, Encode({born}), 5);
  // The name is left empty, so the value can reach Moisture/Incoming only through alias 7 from the
  // birth.
  Metric data = M("", DataType::kDouble, 16.5, 1500);
  data.alias = 7;
  fleet.Apply(kData, Encode({data}), 6);
  EXPECT_EQ(fleet.dryers().at("d1").Number("Moisture/Incoming"), 16.5);
}

TEST(FleetState, BadInputIsRefusedAndChangesNothing) {
  FleetState fleet("farm");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {kData, std::string("\x12\x05\x0a", 3)},   // cut short
      {"spBv1.0/other/NDATA/d1", Encode({})},    // another group
      {"spBv1.0/farm/NDATA", Encode({})},        // no node
      {kBirth, std::string("\x18\x80\x02", 3)},  // sequence out of range
  };
  // All cases run against the same FleetState, so anything a refused message left behind would
  // still be there at the end.
  for (const auto& [topic, payload] : cases) {
    EXPECT_TRUE(fleet.Apply(topic, payload, 5).refused) << topic;
  }
  // An entry for the dryer may exist afterwards, but the refused birth must not have put it
  // online.
  EXPECT_TRUE(fleet.dryers().empty() || !fleet.dryers().begin()->second.online);
}

TEST(FleetState, AlarmsAreReadFromTheirEventMetric) {
  FleetState fleet("farm");
  fleet.Apply(kBirth, Encode({}), 5);
  // The metrics of one message make one alarm. Its time is that of Alarm/Event, 1200, not the 1000
  // the other metrics carry.
  const auto in =
      fleet.Apply(kData,
                  Encode({M("Alarm/Event", DataType::kString, std::string("shutdown"), 1200),
                          M("Alarm/Warning", DataType::kInt32, int64_t{12}),
                          M("Alarm/Warning Node", DataType::kInt32, int64_t{3}),
                          M("Alarm/Text", DataType::kString, std::string("03.01.27 HIGH LIMIT"))}),
                  6);
  ASSERT_EQ(in.alarms.size(), 1u);
  EXPECT_EQ(in.alarms[0].event, AlarmEvent::kShutdown);
  EXPECT_EQ(in.alarms[0].warning, 12);
  EXPECT_EQ(in.alarms[0].warningNode, 3);
  EXPECT_EQ(in.alarms[0].text, "03.01.27 HIGH LIMIT");
  EXPECT_EQ(in.alarms[0].timestamp, 1200u);
}

TEST(FleetState, ASilentDryerGoesOfflineUntilHeardAgain) {
  FleetState fleet("farm");
  fleet.Apply(kBirth, Encode({}), 1000);
  // Last heard at 1000 with a limit of 60,000: at 60,000 the silence is 59,000 and still allowed,
  // at 61,001 it is 60,001 and too long.
  EXPECT_TRUE(fleet.Silent(60'000, 60'000).empty());
  ASSERT_EQ(fleet.Silent(61'001, 60'000), std::vector<std::string>{"d1"});
  // Silent only names the dryers. MarkOffline is what changes the state, and it returns the alarm
  // to report.
  EXPECT_EQ(fleet.MarkOffline("d1", 61'001).size(), 1u);
  EXPECT_FALSE(fleet.dryers().at("d1").online);
  // Even a data message with no metrics counts as being heard. It brings the dryer back online
  // without a new birth and raises an online alarm again.
  const auto in = fleet.Apply(kData, Encode({}), 62'000);
  EXPECT_TRUE(fleet.dryers().at("d1").online);
  ASSERT_EQ(in.alarms.size(), 1u);
  EXPECT_EQ(in.alarms[0].event, AlarmEvent::kOnline);
}

}  // namespace
}  // namespace kelvor::fleet
