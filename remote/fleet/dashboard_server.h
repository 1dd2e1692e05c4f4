#pragma once
// The fleet dashboard over HTTPS (cpp-httplib): sign-in, the fleet list, a dryer's page, the
// acknowledgement of an alarm, and the list as JSON. Every page but the sign-in needs a
// session; a form that changes something needs the session's form token as well.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "remote/common/login/sessions.h"
#include "remote/common/login/users_file.h"
#include "remote/fleet/fleet_service.h"

namespace httplib {
class Server;
}

namespace kelvor::fleet {

struct DashboardSettings {
  std::string host = "127.0.0.1";
  int port = 8443;
  std::string certFile;
  std::string keyFile;
  std::string chartMetric = "Moisture/Discharged";
};

using Clock = std::function<uint64_t()>;

class DashboardServer {
 public:
  DashboardServer(DashboardSettings settings, FleetService& service, remote::UsersFile users,
                  remote::SessionRules rules, Clock clock);
  ~DashboardServer();

  // false with `error` when the port or the TLS files cannot be used.
  bool Start(std::string& error);
  void Stop();

 private:
  void Routes();

  DashboardSettings settings_;
  FleetService& service_;
  remote::UsersFile users_;
  remote::Sessions sessions_;
  Clock clock_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

}  // namespace kelvor::fleet
