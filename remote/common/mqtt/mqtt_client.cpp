/*
 * Runs MQTT sessions one after another on a dedicated thread: open, turn the network loop, close,
 * pause, repeat until stopped. Run alone takes a handle through connect, loop and destroy; other
 * threads reach it through Publish and Subscribe, which use `session_` under `mutex_`. The same
 * mutex guards the flags by which Stop and Reconnect ask Run to leave its loop. The library's
 * handlers fire inside mosquitto_loop and call the user's callbacks with the mutex released, so a
 * callback may publish or subscribe.
 */
#include "remote/common/mqtt/mqtt_client.h"

#include <mosquitto.h>

#include <chrono>
#include <cstdio>

namespace kelvor::remote {
namespace {

// mosquitto_lib_init is not thread-safe, so call_once keeps it to one call however many clients
// are built.
void InitLibraryOnce() {
  static std::once_flag once;
  std::call_once(once, [] { mosquitto_lib_init(); });
}

// The longest wait in one loop turn, and so roughly how late Run notices Stop or Reconnect.
constexpr int kLoopTimeoutMs = 200;

}  // namespace

MqttClient::MqttClient(BrokerSettings settings, Callbacks callbacks)
    : settings_(std::move(settings)), callbacks_(std::move(callbacks)) {
  InitLibraryOnce();
}

MqttClient::~MqttClient() {
  Stop();
}

void MqttClient::Start() {
  if (thread_.joinable()) return;
  stopping_ = false;
  thread_ = std::thread([this] { Run(); });
}

// The flag is set under the mutex so that a WaitBeforeRetry about to sleep cannot miss it. The
// join waits for Run to close its session, so this must not be called from a callback, which runs
// on the thread being joined.
void MqttClient::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

// Returns a handle whose connect call succeeded but which the broker has not yet accepted; that
// comes later through OnConnect. The will, login and TLS options must be set before
// mosquitto_connect, which uses them. On failure the handle is destroyed and `error` is set.
mosquitto* MqttClient::OpenSession(std::string& error) {
  mosquitto* handle =
      mosquitto_new(settings_.clientId.empty() ? nullptr : settings_.clientId.c_str(), true, this);
  if (handle == nullptr) {
    error = "cannot create an MQTT client";
    return nullptr;
  }
  // Publishing happens on other threads than the loop: the library must only queue there and
  // leave the socket (and its TLS state, which is not safe to share) to the loop's thread.
  mosquitto_threaded_set(handle, true);
  mosquitto_connect_callback_set(handle, &MqttClient::OnConnect);
  mosquitto_disconnect_callback_set(handle, &MqttClient::OnDisconnect);
  mosquitto_publish_callback_set(handle, &MqttClient::OnPublish);
  mosquitto_subscribe_callback_set(handle, &MqttClient::OnSubscribe);
  mosquitto_message_callback_set(handle, &MqttClient::OnMessage);
  if (callbacks_.will) {
    const WillMessage will = callbacks_.will();
    mosquitto_will_set(handle, will.topic.c_str(), static_cast<int>(will.payload.size()),
                       will.payload.data(), 1, will.retain);
  }
  if (!settings_.user.empty() &&
      mosquitto_username_pw_set(
          handle, settings_.user.c_str(),
          settings_.password.empty() ? nullptr : settings_.password.c_str()) != MOSQ_ERR_SUCCESS) {
    error = "the broker user is refused";
    mosquitto_destroy(handle);
    return nullptr;
  }
  if (settings_.tls) {
    const char* cert = settings_.certFile.empty() ? nullptr : settings_.certFile.c_str();
    const char* key = settings_.keyFile.empty() ? nullptr : settings_.keyFile.c_str();
    if (mosquitto_tls_set(handle, settings_.caFile.c_str(), nullptr, cert, key, nullptr) !=
            MOSQ_ERR_SUCCESS ||
        mosquitto_tls_opts_set(handle, 1, "tlsv1.2", nullptr) != MOSQ_ERR_SUCCESS) {
      error = "the TLS files are refused (ca_file, cert_file, key_file)";
      mosquitto_destroy(handle);
      return nullptr;
    }
  }
  const int rc =
      mosquitto_connect(handle, settings_.host.c_str(), settings_.port, settings_.keepAliveSeconds);
  if (rc != MOSQ_ERR_SUCCESS) {
    error = rc == MOSQ_ERR_ERRNO ? "cannot reach the broker" : mosquitto_strerror(rc);
    mosquitto_destroy(handle);
    return nullptr;
  }
  return handle;
}

void MqttClient::CloseSession(mosquitto* handle) {
  bool wasConnected = false;
  {
    std::lock_guard lock(mutex_);
    // Cleared first, under the mutex, so that no other thread can queue on a handle about to be
    // destroyed. The loop turns below run without the mutex because the handlers they trigger may
    // take it.
    session_ = nullptr;
    wasConnected = connected_;
    connected_ = false;
  }
  // What the last turns queued (a clean stop's death certificate) goes out before the goodbye.
  for (int turn = 0; turn < 10 && mosquitto_want_write(handle); ++turn)
    if (mosquitto_loop(handle, 50, 1) != MOSQ_ERR_SUCCESS) break;
  mosquitto_disconnect(handle);
  // In threaded mode mosquitto_disconnect only queues its packet; this turn sends it.
  mosquitto_loop(handle, 50, 1);
  mosquitto_destroy(handle);
  // Not reported for a session that ended before the broker accepted it.
  if (wasConnected && callbacks_.disconnected) callbacks_.disconnected();
}

bool MqttClient::WaitBeforeRetry() {
  std::unique_lock lock(mutex_);
  // The predicate ends the wait at once when Stop came first, and sees through spurious wake-ups.
  wake_.wait_for(lock, std::chrono::seconds(settings_.reconnectSeconds),
                 [this] { return stopping_; });
  return !stopping_;
}

void MqttClient::Run() {
  std::string lastError;
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    std::string error;
    mosquitto* handle = OpenSession(error);
    if (handle == nullptr) {
      // Repeated attempts with the same error print one line, not one per attempt.
      if (error != lastError) std::fprintf(stderr, "mqtt: %s\n", error.c_str());
      lastError = error;
      if (!WaitBeforeRetry()) return;
      continue;
    }
    lastError.clear();
    {
      std::lock_guard lock(mutex_);
      session_ = handle;
      // A Reconnect asked for during the pause is dropped here, as this session is already a new
      // one.
      reconnecting_ = false;
    }
    while (true) {
      {
        std::lock_guard lock(mutex_);
        if (stopping_ || reconnecting_) break;
      }
      if (mosquitto_loop(handle, kLoopTimeoutMs, 1) != MOSQ_ERR_SUCCESS) break;
    }
    CloseSession(handle);
    if (!WaitBeforeRetry()) return;
  }
}

void MqttClient::Reconnect() {
  std::lock_guard lock(mutex_);
  reconnecting_ = true;
}

int MqttClient::Publish(const std::string& topic, const std::string& payload, int qos,
                        bool retain) {
  std::lock_guard lock(mutex_);
  // Both tests are needed: session_ is set before the broker's CONNACK arrives, and Publish
  // refuses messages until then. Subscribe tests session_ alone.
  if (session_ == nullptr || !connected_) return -1;
  int mid = -1;
  if (mosquitto_publish(session_, &mid, topic.c_str(), static_cast<int>(payload.size()),
                        payload.data(), qos, retain) != MOSQ_ERR_SUCCESS)
    return -1;
  return mid;
}

int MqttClient::Subscribe(const std::string& filter, int qos) {
  std::lock_guard lock(mutex_);
  if (session_ == nullptr) return -1;
  int mid = -1;
  if (mosquitto_subscribe(session_, &mid, filter.c_str(), qos) != MOSQ_ERR_SUCCESS) return -1;
  return mid;
}

void MqttClient::OnConnect(mosquitto*, void* self, int rc) {
  auto* client = static_cast<MqttClient*>(self);
  // A refused connection leaves connected_ false, so Publish keeps returning -1.
  if (rc != 0) return;
  {
    std::lock_guard lock(client->mutex_);
    client->connected_ = true;
  }
  if (client->callbacks_.connected) client->callbacks_.connected();
}

void MqttClient::OnDisconnect(mosquitto*, void*, int) {
  // The session loop sees the loss on its next turn and closes the session there.
}

void MqttClient::OnPublish(mosquitto*, void* self, int mid) {
  auto* client = static_cast<MqttClient*>(self);
  if (client->callbacks_.delivered) client->callbacks_.delivered(mid);
}

void MqttClient::OnSubscribe(mosquitto*, void* self, int mid, int count, const int* granted) {
  auto* client = static_cast<MqttClient*>(self);
  // 0x80 in place of a QoS is the broker's refusal.
  for (int i = 0; i < count; ++i) {
    // One refused filter withholds `subscribed` for the whole request.
    if (granted[i] > 2) {
      std::fprintf(stderr, "mqtt: the broker refused a subscription (its access list?)\n");
      return;
    }
  }
  if (client->callbacks_.subscribed) client->callbacks_.subscribed(mid);
}

void MqttClient::OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
  auto* client = static_cast<MqttClient*>(self);
  if (!client->callbacks_.message || message->topic == nullptr) return;
  client->callbacks_.message(
      message->topic,
      std::string(static_cast<const char*>(message->payload),
                  static_cast<size_t>(message->payloadlen < 0 ? 0 : message->payloadlen)));
}

}  // namespace kelvor::remote
