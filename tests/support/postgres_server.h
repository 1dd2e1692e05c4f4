#pragma once
// A throw-away PostgreSQL cluster for the tests: made by initdb in a temporary folder, on a
// loopback port with password sign-in, stopped and removed afterwards. PostgreSQL refuses to
// run as root, so under root (CI) the cluster belongs to the user "postgres" and its programs
// run through runuser. Available() says why a test is skipped.

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/mosquitto_broker.h"

namespace kelvor::testing {

class PostgresServer {
 public:
  PostgresServer() {
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec_)) {
      if (std::filesystem::exists(entry.path() / "bin/initdb")) bin_ = entry.path() / "bin";
    }
    if (bin_.empty()) {
      problem_ = "PostgreSQL is not installed (/usr/lib/postgresql/*/bin/initdb)";
      return;
    }
    char pattern[] = "/tmp/kelvor-pg-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    std::string as;
    if (::geteuid() == 0) {
      const passwd* postgres = ::getpwnam("postgres");
      if (!postgres) {
        problem_ = "running as root and there is no user postgres to run PostgreSQL";
        return;
      }
      if (::chown(dir_.c_str(), postgres->pw_uid, postgres->pw_gid) != 0) {
        problem_ = "cannot hand the cluster's folder to postgres";
        return;
      }
      as = "runuser -u postgres -- ";
    }
    port_ = FreeLoopbackPort();
    std::ofstream(dir_ / "pw") << "test-secret\n";
    if (::geteuid() == 0) {
      const passwd* postgres = ::getpwnam("postgres");
      (void)::chown((dir_ / "pw").c_str(), postgres->pw_uid, postgres->pw_gid);
    }
    const std::string data = (dir_ / "data").string();
    if (std::system((as + bin_.string() + "/initdb -D " + data +
                     " -U kelvor --auth=scram-sha-256 --pwfile=" + (dir_ / "pw").string() + " >" +
                     (dir_ / "initdb.log").string() + " 2>&1")
                        .c_str()) != 0) {
      problem_ = "initdb failed; see " + (dir_ / "initdb.log").string();
      return;
    }
    start_ = as + bin_.string() + "/pg_ctl -D " + data + " -l " + (dir_ / "server.log").string() +
             " -w -o \"-p " + std::to_string(port_) + " -k " + dir_.string() +
             " -c listen_addresses=127.0.0.1 -c fsync=off\" ";
    if (std::system((start_ + "start >/dev/null 2>&1").c_str()) != 0) {
      problem_ = "the cluster did not start; see " + (dir_ / "server.log").string();
      return;
    }
    running_ = true;
  }
  ~PostgresServer() {
    if (running_) std::system((start_ + "-m immediate stop >/dev/null 2>&1").c_str());
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec_);
  }

  // Empty when the cluster runs.
  const std::string& problem() const { return problem_; }
  std::string Uri(const std::string& database = "postgres") const {
    return "postgresql://kelvor:test-secret@127.0.0.1:" + std::to_string(port_) + "/" + database;
  }

 private:
  std::error_code ec_;
  std::filesystem::path bin_;
  std::filesystem::path dir_;
  std::string start_;
  std::string problem_;
  int port_ = 0;
  bool running_ = false;
};

}  // namespace kelvor::testing
