// kelvor-telemetry: the dryer as a Sparkplug B edge node. Reads the panel's status stream,
// publishes to the broker, and keeps what it could not send in its spool until the broker is
// back.
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "common/status_stream/stream_reader.h"
#include "common/version.h"
#include "remote/common/mqtt/broker_settings.h"
#include "remote/common/mqtt/credentials_file.h"
#include "remote/common/sparkplug/host_state.h"
#include "remote/common/sparkplug/payload.h"
#include "remote/common/sparkplug/topic.h"
#include "remote/telemetry/telemetry_link.h"

namespace {

using namespace kelvor;

// The settings may name the file; under systemd it is the service's credential.
std::string CredentialsPath(const remote::KeyValues& config, const char* credential) {
  const char* directory = std::getenv("CREDENTIALS_DIRECTORY");
  return remote::ValueOr(config, "credentials",
                         directory ? std::string(directory) + "/" + credential : "credentials");
}

int Fail(const std::string& message) {
  std::cerr << "kelvor-telemetry: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--config") {
    std::cerr << "usage: kelvor-telemetry --config FILE\n";
    return 2;
  }
  // The stop signals are taken by sigwait below; every thread started from here on has them
  // blocked.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  ::signal(SIGPIPE, SIG_IGN);

  std::string error;
  const auto config = remote::ReadKeyValueFile(argv[2], error);
  if (!config) return Fail(error);
  const auto credentials = remote::ReadPrivateFile(CredentialsPath(*config, "broker"), error);
  if (!credentials) return Fail("credentials: " + error);
  auto broker = remote::BrokerSettingsFrom(*config, *credentials, error);
  if (!broker) return Fail(error);

  telemetry::NodeSettings node;
  node.group = remote::ValueOr(*config, "group");
  node.node = remote::ValueOr(*config, "node");
  if (!sparkplug::IsValidTopicId(node.group) || !sparkplug::IsValidTopicId(node.node))
    return Fail("group and node must each name one topic level (no '/', '+', '#')");
  const auto period = remote::IntSetting(*config, "sample_period_ms", 60'000, 100, 3'600'000);
  if (!period) return Fail("sample_period_ms out of range");
  node.samplePeriodMs = static_cast<uint64_t>(*period);
  // Empty where the broker is shared with a host that announces no STATE.
  node.primaryHost = remote::ValueOr(*config, "primary_host", sparkplug::kDefaultHostId);
  if (!node.primaryHost.empty() && !sparkplug::IsValidTopicId(node.primaryHost))
    return Fail("primary_host must name one topic level (no '/', '+', '#'), or be empty");
  broker->clientId =
      remote::ValueOr(*config, "client_id", "kelvor-telemetry-" + node.group + "-" + node.node);

  const std::string root = remote::ValueOr(*config, "storage_root");
  if (root.empty()) return Fail("storage_root names the panel's storage root");
  auto spool =
      telemetry::Spool::Open(remote::ValueOr(*config, "spool", "telemetry-spool.db"), {}, error);
  if (!spool) return Fail(error);

  telemetry::TelemetryLink link(*broker, node, *spool, sparkplug::TimestampNow);
  const std::string version = kelvor::ProgramVersion();

  // The stream's thread hands readings on; the node's lock keeps them apart from the MQTT
  // thread's callbacks. Nothing here ever waits on the panel.
  std::optional<telemetry::ShutdownRecord> shutdown;
  status_stream::Snapshot last;
  bool haveSnapshot = false;
  status_stream::StreamReader reader(
      status_stream::SocketPathInRoot(root), [&](const status_stream::Message& message) {
        if (const auto* snapshot = std::get_if<status_stream::Snapshot>(&message)) {
          last = *snapshot;
          haveSnapshot = true;
          link.node().OnReading({last.image, last.linkConnected, last.siUnits(), version},
                                sparkplug::TimestampNow(), shutdown);
          shutdown.reset();
        } else if (const auto* record = std::get_if<status_stream::HistoryRecord>(&message)) {
          shutdown = telemetry::ShutdownRecord{record->shutdownText + " " + record->nodeName};
          if (haveSnapshot) {
            link.node().OnReading({last.image, last.linkConnected, last.siUnits(), version},
                                  sparkplug::TimestampNow(), shutdown);
            shutdown.reset();
          }
        }
      });

  link.Start();
  reader.Start();
  std::printf("kelvor-telemetry: %s as %s\n", node.group.c_str(), node.node.c_str());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  reader.Stop();
  link.Stop();
  return 0;
}
