#pragma once
// One connection to the broker at a time (libmosquitto, MQTT 3.1.1), kept up by a thread of its
// own. Each session starts from a fresh client: nothing queued in a lost session is sent again
// by the library ahead of the next session's first message, and each session gets its own last
// will. The callbacks run on that thread. A message published with QoS 1 counts as delivered
// only when the broker's acknowledgement comes back (`delivered`).

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "remote/common/mqtt/broker_settings.h"

struct mosquitto;
struct mosquitto_message;

namespace kelvor::remote {

struct WillMessage {
  std::string topic;
  std::string payload;
  bool retain = false;
};

class MqttClient {
 public:
  struct Callbacks {
    std::function<WillMessage()> will;  // asked before each session; none when unset
    std::function<void()> connected;
    std::function<void()> disconnected;
    std::function<void(int messageId)> delivered;
    std::function<void(int messageId)> subscribed;  // the broker granted that subscription
    std::function<void(const std::string& topic, const std::string& payload)> message;
  };

  MqttClient(BrokerSettings settings, Callbacks callbacks);
  ~MqttClient();
  MqttClient(const MqttClient&) = delete;
  MqttClient& operator=(const MqttClient&) = delete;

  // Starts the connection thread; a broker that cannot be reached is tried again every
  // `reconnectSeconds`.
  void Start();
  void Stop();
  // Ends the session after the callback in progress; the next one starts after the usual
  // pause, with a fresh will.
  void Reconnect();

  // The message id, or -1 when no session is up.
  int Publish(const std::string& topic, const std::string& payload, int qos = 1,
              bool retain = false);
  int Subscribe(const std::string& filter, int qos = 1);

 private:
  void Run();
  mosquitto* OpenSession(std::string& error);
  void CloseSession(mosquitto* handle);
  bool WaitBeforeRetry();

  static void OnConnect(mosquitto*, void* self, int rc);
  static void OnDisconnect(mosquitto*, void* self, int rc);
  static void OnPublish(mosquitto*, void* self, int mid);
  static void OnSubscribe(mosquitto*, void* self, int mid, int count, const int* granted);
  static void OnMessage(mosquitto*, void* self, const mosquitto_message* message);

  BrokerSettings settings_;
  Callbacks callbacks_;
  std::mutex mutex_;
  std::condition_variable wake_;
  mosquitto* session_ = nullptr;  // set while connected; guarded by mutex_
  bool connected_ = false;        // accepted by the broker (CONNACK seen)
  bool stopping_ = false;
  bool reconnecting_ = false;
  std::thread thread_;
};

}  // namespace kelvor::remote
