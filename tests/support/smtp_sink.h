#pragma once
// A local mail server for the tests (aiosmtpd from Debian) on a loopback port, with STARTTLS on
// a certificate the test made; every message it receives is printed into its log, which the
// test reads.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/child_process.h"
#include "support/mosquitto_broker.h"

namespace kelvor::testing {

class SmtpSink {
 public:
  // `certDir` holds server.crt and server.key (MakeTestCertificates).
  explicit SmtpSink(const std::filesystem::path& certDir)
      : log_(certDir / "smtp.log"), port_(FreeLoopbackPort()) {
    process_.Start(
        {"/usr/bin/python3", "-m", "aiosmtpd", "-n", "-l", "127.0.0.1:" + std::to_string(port_),
         "--tlscert", (certDir / "server.crt").string(), "--tlskey",
         (certDir / "server.key").string()},
        log_.string(), {"PYTHONUNBUFFERED=1"});
    WaitUntil([&] { return LoopbackPortOpen(port_); });
  }
  ~SmtpSink() { process_.Stop(SIGTERM); }

  int port() const { return port_; }
  std::string Received() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path log_;
  int port_;
  ChildProcess process_;
};

}  // namespace kelvor::testing
