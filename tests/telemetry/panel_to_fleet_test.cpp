// The whole road as it runs on a farm and at a dealer, every piece a process of its own: the
// simulated dryer, KelvorDryer on it, kelvor-telemetry on the panel's status stream, a real
// Mosquitto (TLS, password file) and kelvor-fleet with its dashboard and notices.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <cstdlib>
#include <random>

#include "../fleet/fleet_fixture.h"
#include "support/sim_process.h"

namespace kelvor::testing {
namespace {

std::vector<int64_t> StoredSampleNumbers(const std::filesystem::path& db) {
  std::vector<int64_t> numbers;
  sqlite3* handle = nullptr;
  sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(handle,
                     "SELECT number FROM samples WHERE metric = 'Telemetry/Sample' ORDER BY number",
                     -1, &stmt, nullptr);
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW) numbers.push_back(sqlite3_column_int64(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_close(handle);
  return numbers;
}

class PanelToFleet : public FleetFixture {
 protected:
  void StartPanel(const std::string& scenario) {
    std::ofstream(dir_.path() / "scenario.txt") << scenario;
    sim_ = std::make_unique<SimProcess>(
        KELVOR_BINARY_DIR "/bin/dryer-sim",
        std::vector<std::string>{"--scenario", (dir_.path() / "scenario.txt").string()});
    std::filesystem::create_directories(dir_.path() / "panel");
    std::filesystem::create_directories(dir_.path() / "tmp");
    panel_.Start(
        {KELVOR_BINARY_DIR "/bin/KelvorDryer"}, (dir_.path() / "panel.log").string(),
        {"QT_QPA_PLATFORM=offscreen", "KELVOR_ROOT=" + (dir_.path() / "panel").string(),
         "KELVOR_COM1=" + sim_->device(), "KELVOR_SETTINGS=" + (dir_.path() / "panel.ini").string(),
         "TMPDIR=" + (dir_.path() / "tmp").string()});
  }

  void StartTelemetry(int keepAlive = 30) {
    WritePrivate(dir_.path() / "telemetry-credentials",
                 "user = dryer-1\npassword = dryer-secret\n");
    std::ofstream(dir_.path() / "telemetry.conf")
        << "group = " << kGroup << "\nnode = " << kDryer << "\nbroker_port = " << broker_->port()
        << "\nca_file = " << broker_->caFile() << "\nkeepalive = " << keepAlive
        << "\nreconnect = 1\ncredentials = " << (dir_.path() / "telemetry-credentials").string()
        << "\nstorage_root = " << (dir_.path() / "panel").string()
        << "\nspool = " << (dir_.path() / "spool.db").string() << "\nsample_period_ms = 200\n";
    telemetry_.Start({KELVOR_BINARY_DIR "/bin/kelvor-telemetry", "--config",
                      (dir_.path() / "telemetry.conf").string()},
                     (dir_.path() / "telemetry.log").string());
  }

  std::string Log(const std::string& name) {
    std::ifstream in(dir_.path() / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The numbers the spool has handed out so far.
  int64_t SamplesTaken() {
    sqlite3* handle = nullptr;
    sqlite3_open_v2((dir_.path() / "spool.db").c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT value FROM counters WHERE name = 'Telemetry/Sample'", -1,
                       &stmt, nullptr);
    const int64_t taken =
        stmt && sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return taken;
  }

  std::string Dryers(HttpsClient& browser) { return browser.Get(Url("/api/dryers")).body; }

  std::unique_ptr<SimProcess> sim_;
  ChildProcess panel_;
  ChildProcess telemetry_;
};

TEST_F(PanelToFleet, TheFleetShowsWhatTheSimulatedDryerReportsAndItsWarning) {
  StartPanel(
      "set incoming_moisture 231\nset discharged_moisture 152\nset dryer_state 0x40\n"
      "at 3 set warning_node_id 14\nat 3 set warning_id 5\n");
  StartTelemetry();
  HttpsClient browser(broker_->caFile());
  SignIn(browser);
  ASSERT_TRUE(
      WaitUntil([&] { return Dryers(browser).find("\"moisture_in\":23.1") != std::string::npos; },
                std::chrono::seconds(20)))
      << Dryers(browser);
  EXPECT_NE(Dryers(browser).find("\"moisture_out\":15.2"), std::string::npos);
  ASSERT_TRUE(WaitUntil(
      [&] {
        return Dryers(browser).find("0E05") != std::string::npos &&
               smtp_->Received().find("0E05") != std::string::npos;
      },
      std::chrono::seconds(20)))
      << Dryers(browser) << smtp_->Received();
  EXPECT_NE(smtp_->Received().find("Dryer: farm-7/dryer-1"), std::string::npos);
}

TEST_F(PanelToFleet, ATelemetryKilledAgainAndAgainLosesNoSampleTheBrokerConfirmed) {
  const char* wanted = std::getenv("KELVOR_TELEMETRY_KILLS");
  const int kills = wanted ? std::atoi(wanted) : 10;
  StartPanel("set incoming_moisture 200\nset dryer_state 0x40\n");
  StartTelemetry();
  ASSERT_TRUE(WaitUntil([&] { return !StoredSampleNumbers(dir_.path() / "fleet.db").empty(); },
                        std::chrono::seconds(20)));
  std::mt19937 random(20270103);
  for (int kill = 0; kill < kills; ++kill) {
    // Some time for samples to be taken and sent; the kill lands anywhere in that work.
    const size_t before = StoredSampleNumbers(dir_.path() / "fleet.db").size();
    WaitUntil([&] { return StoredSampleNumbers(dir_.path() / "fleet.db").size() > before; },
              std::chrono::milliseconds(200 + random() % 800));
    telemetry_.Stop(SIGKILL);
    StartTelemetry();
  }
  // Once a last run has sent what the killed ones left, the numbers are 1..N, none missing and
  // none twice.
  const int64_t taken = SamplesTaken();
  ASSERT_TRUE(WaitUntil(
      [&] {
        const auto numbers = StoredSampleNumbers(dir_.path() / "fleet.db");
        return !numbers.empty() && numbers.back() > taken;
      },
      std::chrono::seconds(30)))
      << Log("telemetry.log") << Log("fleet.log");
  telemetry_.Stop(SIGTERM);
  const auto numbers = StoredSampleNumbers(dir_.path() / "fleet.db");
  for (size_t i = 0; i < numbers.size(); ++i)
    ASSERT_EQ(numbers[i], int64_t(i + 1)) << "after " << kills << " kills";
  std::string error;
  auto spool = telemetry::Spool::Open((dir_.path() / "spool.db").string(), {}, error);
  ASSERT_TRUE(spool) << error;
  // Every sample taken reached the fleet or is still in the spool. The spool may also still
  // hold a sample the fleet got whose confirmation was on its way at the stop: the next run
  // sends it again and the fleet keeps it once.
  const int64_t takenInAll = int64_t(spool->Next("Telemetry/Sample") - 1);
  EXPECT_LE(numbers.back(), takenInAll);
  EXPECT_GE(int64_t(numbers.size()) + spool->Count(telemetry::SpoolKind::kSample), takenInAll);
}

TEST_F(PanelToFleet, ASilentPanelShowsOfflineWithinTheKeepAlive) {
  StartPanel("set incoming_moisture 200\n");
  StartTelemetry(5);
  HttpsClient browser(broker_->caFile());
  SignIn(browser);
  ASSERT_TRUE(
      WaitUntil([&] { return Dryers(browser).find("\"online\":true") != std::string::npos; },
                std::chrono::seconds(20)));
  // Frozen as a panel computer that hangs: no packet, no goodbye; the broker sends its will.
  telemetry_.Signal(SIGSTOP);
  EXPECT_TRUE(
      WaitUntil([&] { return Dryers(browser).find("\"online\":false") != std::string::npos; },
                std::chrono::seconds(20)));
  telemetry_.Signal(SIGCONT);
  EXPECT_TRUE(
      WaitUntil([&] { return Dryers(browser).find("\"online\":true") != std::string::npos; },
                std::chrono::seconds(20)));
  EXPECT_NE(smtp_->Received().find("silent"), std::string::npos);
}

}  // namespace
}  // namespace kelvor::testing
