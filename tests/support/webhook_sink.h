#pragma once
// A webhook receiver for the tests: an HTTP server on a loopback port that keeps the body of
// every POST it gets.

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelvor::testing {

class WebhookSink {
 public:
  WebhookSink() {
    server_.Post("/hook", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      bodies_.push_back(req.get_header_value("Content-Type") + "\n" + req.body);
      res.status = 204;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~WebhookSink() {
    server_.stop();
    thread_.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/hook"; }
  // Each POST: its content type, a line feed, its body.
  std::vector<std::string> Received() {
    std::lock_guard lock(mutex_);
    return bodies_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::mutex mutex_;
  std::vector<std::string> bodies_;
  std::thread thread_;
};

}  // namespace kelvor::testing
