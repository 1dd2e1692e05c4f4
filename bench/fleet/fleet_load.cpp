// A load generator for kelvor-fleet: publishes as N dryers, each a birth certificate and then
// one data message a second carrying a numbered sample of a dryer's metrics, through the broker
// (a few connections carry many dryers, as a bridge would). Prints what it sent, so the store
// can be checked for loss.
//   fleet-load --port P --ca FILE --user U --password W --group G --dryers N --seconds S
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "remote/common/mqtt/mqtt_client.h"
#include "remote/common/sparkplug/payload.h"
#include "remote/common/sparkplug/topic.h"

namespace {

using namespace kelvor;
using sparkplug::DataType;
using sparkplug::Metric;
using sparkplug::MetricValue;

Metric M(const char* name, DataType type, MetricValue value, uint64_t ts) {
  Metric m;
  m.name = name;
  m.type = type;
  m.timestamp = ts;
  m.value = std::move(value);
  return m;
}

std::vector<Metric> Sample(int64_t number, int dryer, uint64_t ts) {
  std::vector<Metric> metrics = {
      M("Telemetry/Sample", DataType::kUInt64, number, ts),
      M("Moisture/Incoming", DataType::kDouble, 18.0 + (dryer % 50) / 10.0, ts),
      M("Moisture/Discharged", DataType::kDouble, 15.0 + (number % 10) / 10.0, ts),
      M("Plenum 1/Temperature", DataType::kDouble, 180.0 + number % 5, ts),
      M("Plenum 2/Temperature", DataType::kDouble, 181.0, ts),
      M("Grain Temperature/Discharged", DataType::kDouble, 95.0, ts),
      M("Unload/Capacity", DataType::kDouble, 850.0, ts),
      M("Dryer/State", DataType::kInt32, int64_t{0x40}, ts),
      M("Alarm/Warning", DataType::kInt32, int64_t{0}, ts),
  };
  return metrics;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
  remote::BrokerSettings broker;
  broker.port = std::stoi(args["--port"]);
  broker.caFile = args["--ca"];
  broker.user = args["--user"];
  broker.password = args["--password"];
  const std::string group = args["--group"];
  const int dryers = std::stoi(args["--dryers"]);
  const int seconds = std::stoi(args["--seconds"]);
  const int connections = std::max(1, std::min(dryers, 20));

  std::vector<std::unique_ptr<remote::MqttClient>> clients;
  std::atomic<int> up{0};
  for (int c = 0; c < connections; ++c) {
    remote::BrokerSettings settings = broker;
    settings.clientId = "fleet-load-" + std::to_string(c);
    clients.push_back(std::make_unique<remote::MqttClient>(
        settings, remote::MqttClient::Callbacks{{}, [&] { ++up; }, {}, {}, {}, {}}));
    clients.back()->Start();
  }
  while (up < connections) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  uint64_t sent = 0, failed = 0;
  const auto node = [](int d) { return "load-" + std::to_string(d); };
  for (int d = 0; d < dryers; ++d) {
    const uint64_t now = sparkplug::TimestampNow();
    sparkplug::Payload birth{now, 0, Sample(0, d, now)};
    birth.metrics.erase(birth.metrics.begin());
    if (clients[d % connections]->Publish(
            sparkplug::TopicName({group, sparkplug::MessageType::kBirth, node(d)}),
            sparkplug::EncodePayload(birth)) < 0)
      ++failed;
  }
  const auto start = std::chrono::steady_clock::now();
  for (int second = 1; second <= seconds; ++second) {
    // The dryers of one second are spread over it, as independent panels would be.
    for (int d = 0; d < dryers; ++d) {
      std::this_thread::sleep_until(
          start + std::chrono::milliseconds((second - 1) * 1000 + d * 1000 / dryers));
      const uint64_t now = sparkplug::TimestampNow();
      sparkplug::Payload data{now, static_cast<uint64_t>(second % 256), Sample(second, d, now)};
      const int mid = clients[d % connections]->Publish(
          sparkplug::TopicName({group, sparkplug::MessageType::kData, node(d)}),
          sparkplug::EncodePayload(data));
      mid < 0 ? ++failed : ++sent;
    }
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  for (auto& client : clients) client->Stop();
  std::printf("fleet-load: %d dryers, %d s, %llu data messages sent, %llu failed\n", dryers,
              seconds, static_cast<unsigned long long>(sent),
              static_cast<unsigned long long>(failed));
  return failed == 0 ? 0 : 1;
}
