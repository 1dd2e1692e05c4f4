#pragma once
// The fleet dashboard over HTTPS (cpp-httplib), with the same sign-in as the panel's status
// page: the users file, sessions in a cookie and the login throttle of remote/common. Pages:
// sign-in, the fleet list, a dryer's page, the acknowledgement of an alarm, the list as JSON.
// Every page but the sign-in needs a session; a form that changes something also carries a
// token derived from the session, so a request made elsewhere in the user's name is refused
// even where a browser ignores SameSite.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "remote/common/login_throttle.h"
#include "remote/common/server_settings.h"
#include "remote/common/sessions.h"
#include "remote/common/users_file.h"
#include "remote/fleet/fleet_service.h"

namespace httplib {
class Server;
}

namespace kelvor::fleet {

using Clock = std::function<uint64_t()>;  // UTC milliseconds

class DashboardServer {
 public:
  DashboardServer(remote::ServerSettings settings, remote::UsersFile users, FleetService& service,
                  std::string chartMetric, Clock clock);
  ~DashboardServer();

  // false with `error` when the port or the TLS files cannot be used.
  bool Start(std::string& error);
  void Stop();

 private:
  void Routes();

  remote::ServerSettings settings_;
  remote::UsersFile users_;
  FleetService& service_;
  std::string chartMetric_;
  Clock clock_;
  remote::SessionStore sessions_;
  std::mutex throttleLock_;
  remote::LoginThrottle throttle_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

// The token a session's forms carry: a hash of its cookie token, so it needs no storage.
std::string FormToken(const std::string& sessionToken);

}  // namespace kelvor::fleet
