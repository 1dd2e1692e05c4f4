/*
 * Runs one set of tests against a HistoryStore on two databases, with the test parameter choosing
 * which. SetUp turns the parameter into a connection string, opens a connection from it and moves
 * that connection into the store, so the test bodies work through store_ alone. They write rows or
 * alarms, sometimes twice, and read them back. The PostgreSQL server and the database counter are
 * static because gtest builds a new fixture object for each test.
 */
#include "remote/fleet/history_store.h"

#include <gtest/gtest.h>

#include "support/postgres_server.h"
#include "support/temp_root.h"

namespace kelvor::fleet {
namespace {

// The same tests on both stores: SQLite in a temporary folder, PostgreSQL in a throw-away
// cluster shared by the suite, each test in a database of its own (skipped with the reason
// where PostgreSQL cannot run).
class HistoryStoreTest : public ::testing::TestWithParam<const char*> {
 protected:
  static void TearDownTestSuite() { postgres_.reset(); }

  void SetUp() override {
    std::string where;
    if (std::string(GetParam()) == "sqlite") {
      where = "sqlite:" + (dir_.path() / "fleet.db").string();
    } else {
      // Started by the first PostgreSQL test to get here, so a run filtered to SQLite starts no
      // server.
      if (!postgres_) postgres_ = std::make_unique<testing::PostgresServer>();
      // A skip in SetUp also keeps the test body from running, so the null store_ is not used.
      if (!postgres_->problem().empty()) GTEST_SKIP() << postgres_->problem();
      std::string error;
      auto admin = OpenSqlConnection(postgres_->Uri(), error);
      ASSERT_TRUE(admin) << error;
      const std::string name = "fleet_" + std::to_string(++databases_);
      ASSERT_TRUE(admin->Execute("CREATE DATABASE " + name)) << admin->error();
      where = postgres_->Uri(name);
    }
    std::string error;
    auto db = OpenSqlConnection(where, error);
    ASSERT_TRUE(db) << error;
    store_ = HistoryStore::Open(std::move(db), error);
    ASSERT_TRUE(store_) << error;
  }

  static inline std::unique_ptr<testing::PostgresServer> postgres_;
  static inline int databases_ = 0;
  testing::TempRoot dir_;
  // Declared after dir_, so it is destroyed first, while the folder object still exists.
  std::unique_ptr<HistoryStore> store_;
};

TEST_P(HistoryStoreTest, AValueArrivingTwiceIsKeptOnce) {
  const std::vector<HistoryRow> rows = {{"d1", "Moisture/Incoming", 1000, 18.5, ""},
                                        {"d1", "Moisture/Incoming", 2000, 18.25, ""},
                                        {"d1", "Properties/Program Version", 1000, {}, "1.0 'x'"}};
  ASSERT_TRUE(store_->Write(rows));
  // Repeats a row already stored: the write must still succeed, and the count below stays at 2.
  ASSERT_TRUE(store_->Write({rows[1]}));
  const auto values = store_->Values("d1", "Moisture/Incoming");
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].number, 18.5);
  EXPECT_EQ(values[1].number, 18.25);
  const auto text = store_->Values("d1", "Properties/Program Version");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].text, "1.0 'x'");
  EXPECT_FALSE(text[0].number);
}

TEST_P(HistoryStoreTest, TheChartTakesTheSamplesOfItsPeriodInOrder) {
  // Written out of order on purpose. The d2 sample lies in the period but belongs to another
  // device, and 9000 is past the end at 5000, which leaves 1000 and 3000.
  ASSERT_TRUE(store_->Write({{"d1", "Moisture/Discharged", 3000, 15.0, ""},
                             {"d1", "Moisture/Discharged", 1000, 16.0, ""},
                             {"d2", "Moisture/Discharged", 2000, 99.0, ""},
                             {"d1", "Moisture/Discharged", 9000, 14.0, ""}}));
  const auto points = store_->Chart("d1", "Moisture/Discharged", 1000, 5000);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].timestamp, 1000u);
  EXPECT_EQ(points[1].value, 15.0);
}

TEST_P(HistoryStoreTest, AnAlarmArrivingTwiceIsOneAlarmAcknowledgedOnce) {
  const Alarm alarm{"d1", AlarmEvent::kShutdown, 5000, 12, 3, "HIGH LIMIT", true};
  const int64_t id = store_->Record(alarm);
  ASSERT_GT(id, 0);
  EXPECT_EQ(store_->Record(alarm), id);
  EXPECT_GT(store_->Record({"d1", AlarmEvent::kWarning, 5000, 12, 3, {}, false}), id);
  ASSERT_EQ(store_->Alarms("d1", 10).size(), 2u);
  EXPECT_TRUE(store_->Acknowledge(id, "ops", 6000));
  // Succeeds too, but the first name and time stay.
  EXPECT_TRUE(store_->Acknowledge(id, "someone else", 7000));
  const auto stored = store_->AlarmById(id);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->acknowledgedBy, "ops");
  EXPECT_EQ(stored->acknowledgedMs, 6000u);
  EXPECT_EQ(stored->text, "HIGH LIMIT");
  EXPECT_EQ(stored->warningNode, 3);
}

INSTANTIATE_TEST_SUITE_P(Stores, HistoryStoreTest, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace kelvor::fleet
