#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>

#include "fleet_fixture.h"
#include "panel/model/link/status_offsets.h"

namespace kelvor::testing {
namespace {

namespace status = link::status;

std::vector<uint8_t> Dryer(int incomingTenths, int dischargedTenths, int warning = 0) {
  return StatusFrame({{status::kIncomingMoisture, uint8_t(incomingTenths >> 8)},
                      {status::kIncomingMoisture + 1, uint8_t(incomingTenths)},
                      {status::kDischargedMoisture, uint8_t(dischargedTenths >> 8)},
                      {status::kDischargedMoisture + 1, uint8_t(dischargedTenths)},
                      {status::kPlenumTemperatures + 10, 180},  // plenum 1, 180 °F
                      {status::kWarningId, uint8_t(warning)},
                      {status::kWarningNodeId, uint8_t(warning ? 14 : 0)},
                      {status::kAlarmFlags, uint8_t(warning ? 0x20 : 0)}});
}

// The dryer's sample numbers as the fleet stored them, in the order of their time stamps.
std::vector<int64_t> StoredSamples(const std::filesystem::path& db) {
  std::vector<int64_t> numbers;
  sqlite3* handle = nullptr;
  sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(
      handle, "SELECT number FROM samples WHERE metric = 'Telemetry/Sample' ORDER BY taken_ms", -1,
      &stmt, nullptr);
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW) numbers.push_back(sqlite3_column_int64(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_close(handle);
  return numbers;
}

class FleetEndToEnd : public FleetFixture {};

TEST_F(FleetEndToEnd, TheDashboardShowsTheValuesTheDryerReportsBehindItsSignIn) {
  StartDryer();
  Read(Dryer(253, 155));
  HttpsClient browser(broker_->caFile());
  EXPECT_EQ(browser.Get(Url("/api/dryers")).status, 401);
  SignIn(browser);
  ASSERT_TRUE(WaitUntil([&] {
    return browser.Get(Url("/api/dryers")).body.find("\"moisture_in\":25.3") != std::string::npos;
  })) << browser.Get(Url("/api/dryers")).body;
  const std::string list = browser.Get(Url("/api/dryers")).body;
  EXPECT_NE(list.find("\"dryer\":\"dryer-1\",\"online\":true"), std::string::npos) << list;
  EXPECT_NE(list.find("\"moisture_out\":15.5"), std::string::npos) << list;

  // A change beyond the deadband follows as a data message.
  Read(Dryer(241, 149));
  EXPECT_TRUE(WaitUntil([&] {
    return browser.Get(Url("/api/dryers")).body.find("\"moisture_in\":24.1") != std::string::npos;
  }));
  const std::string page = browser.Get(Url("/dryer/dryer-1")).body;
  EXPECT_NE(page.find("Plenum 1/Temperature</td><td class=\"value\">180.0</td><td>°F"),
            std::string::npos);
}

TEST_F(FleetEndToEnd, AWarningReachesTheDashboardTheMailboxAndTheWebhookInTheFleetsLanguage) {
  StartDryer();
  Read(Dryer(253, 155));
  HttpsClient browser(broker_->caFile());
  SignIn(browser);
  ASSERT_TRUE(WaitUntil([&] {
    return browser.Get(Url("/api/dryers")).body.find("\"online\":true") != std::string::npos;
  }));
  const std::string text =
      GermanBuilt() ? "0E01 ÜBERLAST MOTOR BEFÜLLSCHNECKE" : "0E01 LOAD AUGER MOTOR OVERLOAD";
  const auto raised = std::chrono::steady_clock::now();
  Read(Dryer(253, 155, 1));
  ASSERT_TRUE(WaitUntil([&] {
    return browser.Get(Url("/api/dryers")).body.find(text) != std::string::npos;
  })) << browser.Get(Url("/api/dryers")).body;
  ASSERT_TRUE(WaitUntil([&] { return smtp_->Received().find(text) != std::string::npos; }))
      << smtp_->Received();
  std::printf("warning on the dashboard and in the mailbox after %lld ms\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - raised)
                                         .count()));
  ASSERT_TRUE(WaitUntil([&] { return !webhook_.Received().empty(); }));
  const std::string hook = webhook_.Received().front();
  EXPECT_EQ(hook.substr(0, hook.find('\n')), "application/json");
  for (const std::string& part :
       {std::string("\"group\":\"farm-7\""), std::string("\"dryer\":\"dryer-1\""),
        std::string("\"event\":\"warning\""), std::string("\"time\":\"2027-01-03 00:00:02 UTC\""),
        std::string("\"warning\":1"), std::string("\"warning_node\":14"),
        "\"text\":\"" + text + "\""})
    EXPECT_NE(hook.find(part), std::string::npos) << part << " in " << hook;
  EXPECT_EQ(webhook_.Received().size(), 1u) << "one notice for one warning";
  const std::string mail = smtp_->Received();
  EXPECT_NE(mail.find("Dryer: farm-7/dryer-1"), std::string::npos) << mail;
  EXPECT_NE(mail.find("When: 2027-01-03 00:00:02 UTC"), std::string::npos) << mail;
  EXPECT_NE(mail.find("To: service@dealer.example"), std::string::npos) << mail;
  const std::string page = browser.Get(Url("/")).body;
  EXPECT_LT(page.find("dryer-1"), page.find("</table>"));
  // The status bar's case and colour as the panel draws them.
  EXPECT_NE(page.find("background:#ff0000\">ALARM"), std::string::npos) << page;
}

TEST_F(FleetEndToEnd, AFleetThatMissedTheBirthAsksTheDryerForOne) {
  // After the first, no sample: live changes only. Not waiting for the fleet's STATE, the
  // dryer stays born across the fleet's restart, so only a rebirth request brings the birth.
  StartDryer(3'600'000, "");
  Read(Dryer(253, 155));
  HttpsClient browser(broker_->caFile());
  SignIn(browser);
  ASSERT_TRUE(WaitUntil([&] {
    return browser.Get(Url("/api/dryers")).body.find("\"moisture_in\":25.3") != std::string::npos;
  }));
  fleet_.Stop(SIGTERM);
  StartFleet();
  // Only the incoming moisture moves: the discharged one can only come from a new birth. The
  // dryer goes on reading until the new fleet, once subscribed, hears it.
  HttpsClient again(broker_->caFile());
  SignIn(again);
  int step = 0;
  EXPECT_TRUE(WaitUntil([&] {
    Read(Dryer(241 + (++step % 2) * 2, 155));
    return again.Get(Url("/api/dryers")).body.find("\"moisture_out\":15.5") != std::string::npos;
  })) << again.Get(Url("/api/dryers")).body;
}

TEST_F(FleetEndToEnd, AnAcknowledgementNeedsTheSessionsFormToken) {
  StartDryer();
  Read(Dryer(253, 155));
  HttpsClient browser(broker_->caFile());
  SignIn(browser);
  // The warning is sent once, as it appears: the fleet must have heard the dryer's birth first,
  // or a loaded machine may publish it before the fleet has subscribed.
  ASSERT_TRUE(WaitUntil([&] {
    return browser.Get(Url("/api/dryers")).body.find("\"moisture_in\":25.3") != std::string::npos;
  }));
  Read(Dryer(253, 155, 1));
  ASSERT_TRUE(WaitUntil([&] {
    return browser.Get(Url("/dryer/dryer-1")).body.find("Acknowledge") != std::string::npos;
  }));
  std::string page = browser.Get(Url("/dryer/dryer-1")).body;
  const auto action = page.find("action=\"/alarm/");
  ASSERT_NE(action, std::string::npos);
  const std::string path = page.substr(action + 8, page.find('"', action + 8) - action - 8);
  const auto token = page.find("name=\"csrf\" value=\"");
  ASSERT_NE(token, std::string::npos);
  const std::string csrf = page.substr(token + 19, 64);
  EXPECT_EQ(browser.Post(Url(path), "csrf=forged").status, 403);
  EXPECT_EQ(browser.Post(Url(path), "csrf=" + csrf).status, 303);
  page = browser.Get(Url("/dryer/dryer-1")).body;
  EXPECT_NE(page.find("acknowledged by ops"), std::string::npos);
}

TEST_F(FleetEndToEnd, SamplesAndAlarmsTakenWhileTheBrokerIsDownArriveInOrderOnce) {
  StartDryer();
  Read(Dryer(253, 155));
  ASSERT_TRUE(WaitUntil([&] { return StoredSamples(dir_.path() / "fleet.db").size() == 1; }));
  broker_->Stop(SIGKILL);
  // A minute of the dryer's readings, one a second, while the broker is gone.
  for (int i = 0; i < 60; ++i) Read(Dryer(253 - i, 155, i == 10 ? 1 : 0));
  broker_->Start();
  ASSERT_TRUE(WaitUntil([&] { return StoredSamples(dir_.path() / "fleet.db").size() >= 61; },
                        std::chrono::seconds(60)))
      << StoredSamples(dir_.path() / "fleet.db").size() << " samples stored, "
      << spool_->Count(telemetry::SpoolKind::kSample) << " still in the spool";
  Read(Dryer(200, 150));
  ASSERT_TRUE(WaitUntil([&] { return StoredSamples(dir_.path() / "fleet.db").size() >= 62; }));
  const auto numbers = StoredSamples(dir_.path() / "fleet.db");
  ASSERT_EQ(numbers.size(), 62u);
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], int64_t(i + 1)) << i;
  EXPECT_EQ(spool_->Count(telemetry::SpoolKind::kSample), 0);
  EXPECT_EQ(spool_->Count(telemetry::SpoolKind::kAlarm), 0);
  // The warning and its clearing, taken while the broker was down, are stored once each.
  HttpsClient browser(broker_->caFile());
  SignIn(browser);
  const std::string page = browser.Get(Url("/dryer/dryer-1")).body;
  EXPECT_NE(page.find("2027-01-03 00:00:12 UTC</td><td>warning<"), std::string::npos) << page;
  EXPECT_NE(page.find("2027-01-03 00:00:13 UTC</td><td>warning cleared<"), std::string::npos);
}

}  // namespace
}  // namespace kelvor::testing
