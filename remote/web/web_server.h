#pragma once
// kelvor-web's HTTP side (cpp-httplib): the login, the page and its assets, and the read-only
// data behind it: the live status as JSON and as Server-Sent Events, the main screen's picture,
// the shutdown history and its export, the data logs as CSV and as the graph. Every route but
// the login refuses a request without a live session.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "remote/common/login_throttle.h"
#include "remote/common/server_settings.h"
#include "remote/common/sessions.h"
#include "remote/web/live_status.h"

namespace httplib {
class Server;
}

namespace kelvor::web {

// What the routes read; each function may be called from any request thread.
struct WebSources {
  LiveStatus* live = nullptr;
  std::function<std::string(const LiveStatus::View&)> statusJson;
  std::function<std::string()> screenPng;  // empty: no picture yet
  std::function<std::string(std::string_view sort)> historyJson;
  std::function<std::string()> historyExport;                // the export file's bytes
  std::function<std::string(std::string_view kind)> logCsv;  // short, graph, long; empty: none
  std::function<std::string(int hours)> graphPng;            // 8 or 24
};

class WebServer {
 public:
  // Live streams served at once; beyond, a new one is refused until one ends.
  static constexpr int kStreamLimit = 64;
  static constexpr size_t kBodyLimit = 4096;

  WebServer(const remote::ServerSettings& settings, WebSources sources);
  ~WebServer();

  // Binds the address; false and why when it cannot.
  bool Bind(std::string* error);
  // Serves until Stop(); on the calling thread.
  void Serve();
  void Stop();
  int port() const { return port_; }
  // The serving thread has not yet returned from Serve().
  bool running() const { return serving_.load(); }
  int streams() const { return streams_.load(); }

 private:
  void Routes();
  std::optional<std::string> SessionUser(const std::string& cookies);
  // The panel's language folder code, English before the panel has sent one.
  std::string PanelLanguage() const;

  remote::ServerSettings settings_;
  WebSources sources_;
  std::unique_ptr<httplib::Server> server_;
  remote::SessionStore sessions_;
  std::mutex throttleLock_;
  remote::LoginThrottle throttle_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> streams_{0};
  std::atomic<bool> serving_{false};
  int port_ = 0;
};

}  // namespace kelvor::web
