/*
 * Runs the whole path from a dryer's reading to what an operator sees. SetUp brings up the broker
 * and the mail sink, then launches the fleet process against them. A test calls StartDryer and
 * then Read, and each reading travels through the telemetry link and the broker to the fleet,
 * which stores it and serves it on the dashboard, with warnings also going out by mail and
 * webhook. The fleet works in another process, so tests poll for results with WaitUntil.
 * StartFleet can be called again after stopping the fleet, to restart it on the same store.
 */
#pragma once
// A fleet on a real Mosquitto: the broker (TLS, password file), a mail sink, kelvor-fleet as
// its own process with its dashboard, and one dryer's telemetry node in the test's process,
// fed with status images and a clock the test moves.

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "remote/common/sparkplug/host_state.h"
#include "remote/common/users_file.h"
#include "remote/telemetry/telemetry_link.h"
#include "support/child_process.h"
#include "support/https_client.h"
#include "support/mosquitto_broker.h"
#include "support/smtp_sink.h"
#include "support/status_frames.h"
#include "support/temp_root.h"
#include "support/webhook_sink.h"

namespace kelvor::testing {

inline constexpr char kGroup[] = "farm-7";
inline constexpr char kDryer[] = "dryer-1";

// The sanitizer builds make the English language files only; the others make all thirteen.
inline bool GermanBuilt() {
  return std::filesystem::exists(KELVOR_BINARY_DIR "/panel-root/Hard Disk/Languages/DE");
}

inline void WritePrivate(const std::filesystem::path& path, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // mode is narrowed to the owner.
  std::ofstream(path) << text;
  ::chmod(path.c_str(), 0600);
}

class FleetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // These two accounts must match the logins in DryerBroker and in the fleet's credentials file.
    broker_ = std::make_unique<MosquittoBroker>(
        dir_.path() / "broker",
        std::vector<std::string>{"dryer-1:dryer-secret", "fleet:fleet-secret"});
    smtp_ = std::make_unique<SmtpSink>(dir_.path() / "broker");
    // Picked once, outside StartFleet, so that addresses from Url stay valid when the fleet is
    // restarted.
    dashboardPort_ = FreeLoopbackPort();
    StartFleet();
  }

  // Writes every configuration file anew but leaves fleet.db alone, so a restarted fleet finds its
  // earlier samples. A failed assertion here ends only this function, not the calling test.
  void StartFleet() {
    const auto b = dir_.path() / "broker";
    WritePrivate(dir_.path() / "fleet-credentials", "user = fleet\npassword = fleet-secret\n");
    std::string error;
    ASSERT_TRUE(
        remote::SetUserPassword((dir_.path() / "users").string(), "ops", "ops-secret", &error))
        << error;
    // The dashboard uses the server certificate from the broker's directory, which is why browsers
    // in the tests are given the broker's CA file.
    std::ofstream(dir_.path() / "dashboard.conf")
        << "port = " << dashboardPort_ << "\ncertificate = " << (b / "server.crt").string()
        << "\nkey = " << (b / "server.key").string()
        << "\nusers = " << (dir_.path() / "users").string() << "\n";
    std::ofstream(dir_.path() / "fleet.conf")
        << "group = " << kGroup << "\nbroker_port = " << broker_->port()
        << "\nca_file = " << broker_->caFile() << "\nreconnect = 1\n"
        << "credentials = " << (dir_.path() / "fleet-credentials").string()
        << "\nstore = sqlite:" << (dir_.path() / "fleet.db").string()
        << "\ndashboard = " << (dir_.path() / "dashboard.conf").string()
        << "\nsmtp_url = smtp://127.0.0.1:" << smtp_->port()
        << "\nmail_from = fleet@dealer.example\nmail_to = service@dealer.example\n"
        << "notice_ca_file = " << broker_->caFile() << "\nwebhook_url = " << webhook_.Url()
        << "\nlanguages_root = " << KELVOR_BINARY_DIR "/panel-root\nlanguage = "
        << (GermanBuilt() ? "DE" : "EN") << "\n"
        << "silent_after = 3600\nrepeat = 3600\n";
    fleet_.Start(
        {KELVOR_BINARY_DIR "/bin/kelvor-fleet", "--config", (dir_.path() / "fleet.conf").string()},
        (dir_.path() / "fleet.log").string());
    // Starting the process does not mean it is listening. Without this wait a test's first request
    // could be refused.
    ASSERT_TRUE(WaitUntil([&] { return LoopbackPortOpen(dashboardPort_); }))
        << "kelvor-fleet did not start";
  }

  remote::BrokerSettings DryerBroker() const {
    remote::BrokerSettings settings;
    settings.port = broker_->port();
    settings.caFile = broker_->caFile();
    settings.user = "dryer-1";
    settings.password = "dryer-secret";
    settings.clientId = "kelvor-telemetry-dryer-1";
    // A short pause, so that tests which stop the broker see the dryer return soon.
    settings.reconnectSeconds = 1;
    return settings;
  }

  // The dryer's node, started; `samplePeriodMs` 1000 makes every reading a sample. By default
  // it waits for the fleet's online STATE, as shipped.
  void StartDryer(uint64_t samplePeriodMs = 1000,
                  std::string primaryHost = sparkplug::kDefaultHostId) {
    std::string error;
    spool_ = std::make_unique<telemetry::Spool>(
        *telemetry::Spool::Open((dir_.path() / "spool.db").string(), {}, error));
    link_ = std::make_unique<telemetry::TelemetryLink>(
        DryerBroker(),
        telemetry::NodeSettings{kGroup, kDryer, samplePeriodMs, 16, std::move(primaryHost)},
        *spool_, [this] { return clock_.load(); });
    link_->Start();
  }

  // One reading of the panel, a second after the last.
  void Read(const std::vector<uint8_t>& frame) {
    // The clock moves before the reading is taken, so the first one is stamped 00:00:01 and the
    // second 00:00:02. Tests that compare times of warnings count on this.
    clock_ += 1000;
    // The reading only views the frame's bytes, so `frame` must hold at least 331 of them and stay
    // alive through OnReading.
    telemetry::DryerReading reading{std::span(frame.data(), 331), true, false, "1.0"};
    link_->node().OnReading(reading, clock_);
  }

  void SignIn(HttpsClient& client) {
    const auto answer = client.Post(Url("/login"), "user=ops&password=ops-secret");
    ASSERT_EQ(answer.status, 303) << answer.body;
  }
  std::string Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(dashboardPort_) + path;
  }

  // Members are destroyed in reverse order: the link goes before the spool it works on, the fleet
  // before the broker, and the directory with all their files last.
  TempRoot dir_;
  std::unique_ptr<MosquittoBroker> broker_;
  std::unique_ptr<SmtpSink> smtp_;
  WebhookSink webhook_;
  int dashboardPort_ = 0;
  ChildProcess fleet_;
  std::unique_ptr<telemetry::Spool> spool_;
  std::unique_ptr<telemetry::TelemetryLink> link_;
  // Atomic, because the link is handed a callback that reads it while the test moves it.
  std::atomic<uint64_t> clock_{1'798'934'400'000};  // 2027-01-03 00:00 UTC
};

}  // namespace kelvor::testing
