#pragma once
// A real Mosquitto on a loopback port for the tests: TLS with a certificate authority and a
// server certificate made for the test, a password file, no anonymous access. It can be
// stopped and started again on the same port, as a broker that goes down for a while.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/child_process.h"
#include "support/wait.h"

namespace kelvor::testing {

inline int FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

inline bool LoopbackPortOpen(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool open = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return open;
}

inline void RunOrThrow(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// A certificate authority and a certificate for 127.0.0.1 that it signed, in `dir`.
inline void MakeTestCertificates(const std::filesystem::path& dir) {
  const std::string d = dir.string();
  RunOrThrow("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=kelvor-test-ca -keyout " +
             d + "/ca.key -out " + d + "/ca.crt 2>/dev/null");
  RunOrThrow("openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout " + d +
             "/server.key -out " + d + "/server.csr 2>/dev/null");
  std::ofstream(dir / "san.ext") << "subjectAltName=IP:127.0.0.1,DNS:localhost\n";
  RunOrThrow("openssl x509 -req -in " + d + "/server.csr -CA " + d + "/ca.crt -CAkey " + d +
             "/ca.key -CAcreateserial -days 2 -extfile " + d + "/san.ext -out " + d +
             "/server.crt 2>/dev/null");
}

class MosquittoBroker {
 public:
  // `users` holds "name:password" pairs.
  MosquittoBroker(const std::filesystem::path& dir, const std::vector<std::string>& users)
      : dir_(dir), port_(FreeLoopbackPort()) {
    std::filesystem::create_directories(dir_);
    MakeTestCertificates(dir_);
    std::ofstream(dir_ / "passwords").close();
    for (const std::string& user : users) {
      const auto colon = user.find(':');
      RunOrThrow("mosquitto_passwd -b " + (dir_ / "passwords").string() + " " +
                 user.substr(0, colon) + " " + user.substr(colon + 1) + " 2>/dev/null");
    }
    std::ofstream config(dir_ / "mosquitto.conf");
    // Started as root, Mosquitto would become the user "mosquitto", who cannot read the test's
    // key; it stays the user running the test.
    const passwd* self = ::getpwuid(::geteuid());
    config << "user " << (self ? self->pw_name : "root") << "\n"
           << "per_listener_settings false\n"
           << "allow_anonymous false\n"
           << "password_file " << (dir_ / "passwords").string() << "\n"
           << "persistence false\n"
           << "listener " << port_ << " 127.0.0.1\n"
           << "cafile " << (dir_ / "ca.crt").string() << "\n"
           << "certfile " << (dir_ / "server.crt").string() << "\n"
           << "keyfile " << (dir_ / "server.key").string() << "\n"
           << "tls_version tlsv1.2\n";
    config.close();
    Start();
  }
  ~MosquittoBroker() { Stop(); }

  void Start() {
    process_.Start({"/usr/sbin/mosquitto", "-c", (dir_ / "mosquitto.conf").string()},
                   (dir_ / "mosquitto.log").string());
    if (!WaitUntil([&] { return LoopbackPortOpen(port_); }))
      throw std::runtime_error("mosquitto did not start; see " + (dir_ / "mosquitto.log").string());
  }
  // SIGKILL drops every connection wherever it is, mid-message too.
  void Stop(int signal = SIGTERM) { process_.Stop(signal); }

  int port() const { return port_; }
  std::string caFile() const { return (dir_ / "ca.crt").string(); }

 private:
  std::filesystem::path dir_;
  int port_;
  ChildProcess process_;
};

}  // namespace kelvor::testing
