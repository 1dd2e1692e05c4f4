#pragma once
// A reader of the status stream for programs beside the panel: it connects to the panel's
// socket, decodes what arrives and hands each message to a handler on its own thread. When the
// panel is not running, restarts, or drops this reader for falling behind, it connects again.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "common/status_stream/stream_messages.h"

namespace kelvor::status_stream {

// The socket's file name in the storage root.
inline constexpr const char* kSocketFileName = "KelvorStatus.sock";
std::string SocketPathInRoot(const std::string& storageRoot);

class StreamReader {
 public:
  using MessageHandler = std::function<void(const Message&)>;
  // Called with true once connected, false once the connection is gone (with why).
  using ConnectionHandler = std::function<void(bool connected, const std::string& why)>;

  StreamReader(std::string socketPath, MessageHandler onMessage,
               ConnectionHandler onConnection = {}, uint32_t retryMillis = 1000);
  ~StreamReader();
  StreamReader(const StreamReader&) = delete;
  StreamReader& operator=(const StreamReader&) = delete;

  void Start();
  // Ends the thread; no handler runs once it returns.
  void Stop();
  uint64_t connections() const { return connections_.load(std::memory_order_relaxed); }

 private:
  void ThreadMain();
  // Reads one connection until it ends; the reason.
  std::string ReadConnection(int socket);
  // Waits for the stop signal at most `millis`; true when it came.
  bool WaitForStop(int millis);

  std::string path_;
  MessageHandler onMessage_;
  ConnectionHandler onConnection_;
  uint32_t retryMillis_;
  int stopEvent_ = -1;
  std::thread thread_;
  std::atomic<uint64_t> connections_{0};
};

}  // namespace kelvor::status_stream
