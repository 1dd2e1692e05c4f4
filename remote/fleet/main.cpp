// kelvor-fleet: subscribes to a group of dryers on the broker, keeps their state and history,
// serves the dashboard and sends the alarm notices.
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "remote/common/mqtt/broker_settings.h"
#include "remote/common/mqtt/credentials_file.h"
#include "remote/common/mqtt/mqtt_client.h"
#include "remote/common/passwd_command.h"
#include "remote/common/server_settings.h"
#include "remote/common/sparkplug/host_state.h"
#include "remote/common/sparkplug/payload.h"
#include "remote/common/sparkplug/topic.h"
#include "remote/common/users_file.h"
#include "remote/fleet/dashboard_server.h"
#include "remote/fleet/fleet_service.h"

namespace {

using namespace kelvor;

std::atomic<bool> stopping{false};

int Usage() {
  std::cerr
      << "usage: kelvor-fleet --config FILE\n"
         "       kelvor-fleet --config FILE passwd USER   (sets a dashboard user's password)\n";
  return 2;
}

int Fail(const std::string& message) {
  std::cerr << "kelvor-fleet: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool passwd = argc == 5 && std::string(argv[3]) == "passwd";
  if ((argc != 3 && !passwd) || std::string(argv[1]) != "--config") return Usage();
  std::string error;
  const auto config = remote::ReadKeyValueFile(argv[2], error);
  if (!config) return Fail(error);
  const auto dashboard =
      remote::LoadServerSettings(remote::ValueOr(*config, "dashboard", "dashboard.conf"), &error);
  if (!dashboard) return Fail(error);
  if (passwd)
    return remote::RunPasswdCommand(dashboard->usersFile, argv[4], 0, std::cout, std::cerr);
  remote::KeyValues credentials;
  const char* credentialsDirectory = std::getenv("CREDENTIALS_DIRECTORY");
  // The settings may name the file; under systemd it is the service's credential.
  if (const std::string path =
          remote::ValueOr(*config, "credentials",
                          credentialsDirectory ? std::string(credentialsDirectory) + "/fleet" : "");
      !path.empty()) {
    const auto secrets = remote::ReadPrivateFile(path, error);
    if (!secrets) return Fail(error);
    credentials = *secrets;
  }
  auto broker = remote::BrokerSettingsFrom(*config, credentials, error);
  if (!broker) return Fail(error);
  broker->clientId = remote::ValueOr(*config, "client_id", "kelvor-fleet");

  fleet::FleetSettings settings;
  settings.group = remote::ValueOr(*config, "group");
  if (!sparkplug::IsValidTopicId(settings.group)) return Fail("group must name one topic level");
  const auto silent = remote::IntSetting(*config, "silent_after", 300, 1, 86400 * 7);
  const auto repeat = remote::IntSetting(*config, "repeat", 1800, 1, 86400 * 7);
  if (!silent || !repeat) return Fail("silent_after or repeat out of range");
  settings.silentMs = static_cast<uint64_t>(*silent) * 1000;
  settings.repeatMs = static_cast<uint64_t>(*repeat) * 1000;

  // A database password belongs in the credentials file; the settings may name a store without one.
  const std::string where =
      remote::ValueOr(credentials, "store", remote::ValueOr(*config, "store", "sqlite:fleet.db"));
  auto db = fleet::OpenSqlConnection(where, error);
  if (!db) return Fail(error);
  auto store = fleet::HistoryStore::Open(std::move(db), error);
  if (!store) return Fail(error);

  fleet::NoticeSettings notices;
  notices.smtpUrl = remote::ValueOr(*config, "smtp_url");
  notices.smtpTls = remote::ValueOr(*config, "smtp_tls", "on") != "off";
  notices.smtpUser = remote::ValueOr(credentials, "smtp_user");
  notices.smtpPassword = remote::ValueOr(credentials, "smtp_password");
  notices.mailFrom = remote::ValueOr(*config, "mail_from");
  std::stringstream to(remote::ValueOr(*config, "mail_to"));
  for (std::string address; std::getline(to, address, ',');)
    if (!address.empty()) notices.mailTo.push_back(address);
  notices.webhookUrl = remote::ValueOr(*config, "webhook_url");
  notices.caFile = remote::ValueOr(*config, "notice_ca_file");
  if (!notices.smtpUrl.empty() && (notices.mailFrom.empty() || notices.mailTo.empty()))
    return Fail("smtp_url needs mail_from and mail_to");

  std::unique_ptr<fleet::WarningTexts> texts;
  if (const std::string root = remote::ValueOr(*config, "languages_root"); !root.empty())
    texts = std::make_unique<fleet::WarningTexts>(root,
                                                  remote::ValueOr(*config, "language", "English"));

  // The dryers' primary host: they hold their data back until this says the fleet is listening.
  const std::string hostId = remote::ValueOr(*config, "host_id", sparkplug::kDefaultHostId);
  if (!sparkplug::IsValidTopicId(hostId)) return Fail("host_id must name one topic level");
  const std::string stateTopic = sparkplug::HostStateTopic(hostId);

  fleet::FleetService service(settings, std::move(store),
                              std::make_unique<fleet::NoticeSender>(notices), std::move(texts));

  const auto users = remote::LoadUsersFile(dashboard->usersFile, &error);
  if (!users) return Fail(error);
  fleet::DashboardServer server(*dashboard, *users, service,
                                remote::ValueOr(*config, "chart_metric", "Moisture/Discharged"),
                                sparkplug::TimestampNow);
  if (!server.Start(error)) return Fail(error);

  remote::MqttClient* client = nullptr;
  // The session's time stamp, shared by its will and its online message, so that a dryer can
  // tell a late will of an earlier session from this one's.
  std::atomic<uint64_t> sessionStamp{0};
  std::atomic<int> lastSubscription{-1};
  const auto announceOnline = [&] {
    client->Publish(stateTopic, sparkplug::EncodeHostState({true, sessionStamp}), 1, true);
  };
  remote::MqttClient mqtt(
      *broker,
      {
          .will =
              [&] {
                sessionStamp = sparkplug::TimestampNow();
                return remote::WillMessage{stateTopic,
                                           sparkplug::EncodeHostState({false, sessionStamp}), true};
              },
          .connected =
              [&] {
                client->Subscribe(sparkplug::GroupFilter(settings.group));
                lastSubscription = client->Subscribe(stateTopic);
              },
          .disconnected = {},
          .delivered = {},
          // The broker answers subscriptions in order: once the last is granted, all are, and
          // nothing a dryer sends after hearing the fleet is online can pass the fleet by.
          .subscribed =
              [&](int mid) {
                if (mid == lastSubscription) announceOnline();
              },
          .message =
              [&](const std::string& topic, const std::string& payload) {
                if (topic == stateTopic) {
                  // An offline of our own (a retained one of the last run, or a will of an
                  // earlier session arriving late) must not stand.
                  if (const auto state = sparkplug::DecodeHostState(payload);
                      state && !state->online)
                    announceOnline();
                  return;
                }
                if (auto node = service.OnMessage(topic, payload, sparkplug::TimestampNow())) {
                  // A dryer heard without its birth certificate is asked for one.
                  sparkplug::Payload rebirth;
                  rebirth.timestamp = sparkplug::TimestampNow();
                  rebirth.metrics.push_back({fleet::metric::kRebirth,
                                             {},
                                             rebirth.timestamp,
                                             sparkplug::DataType::kBoolean,
                                             false,
                                             {},
                                             true});
                  client->Publish(sparkplug::TopicName(
                                      {settings.group, sparkplug::MessageType::kCommand, *node}),
                                  sparkplug::EncodePayload(rebirth));
                }
              },
      });
  client = &mqtt;
  mqtt.Start();

  signal(SIGTERM, [](int) { stopping = true; });
  signal(SIGINT, [](int) { stopping = true; });
  std::printf("kelvor-fleet: group %s, dashboard on %s://%s:%d/\n", settings.group.c_str(),
              dashboard->tls ? "https" : "http", dashboard->address.c_str(), dashboard->port);
  std::fflush(stdout);
  while (!stopping) {
    service.Tick(sparkplug::TimestampNow());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  // A clean goodbye sends no will: the dryers learn of it from this.
  mqtt.Publish(stateTopic, sparkplug::EncodeHostState({false, sparkplug::TimestampNow()}), 1, true);
  mqtt.Stop();
  server.Stop();
  service.Tick(sparkplug::TimestampNow());
  const auto latency = service.LatencyPercentiles({50, 99});
  std::printf("kelvor-fleet: %llu messages (%llu refused), latency p50 %llu ms p99 %llu ms\n",
              static_cast<unsigned long long>(service.messages()),
              static_cast<unsigned long long>(service.refused()),
              static_cast<unsigned long long>(latency[0]),
              static_cast<unsigned long long>(latency[1]));
  return 0;
}
