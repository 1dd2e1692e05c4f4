// kelvor-web against what a network sends it: malformed requests, huge headers and bodies, and
// a client that never reads its live stream. Each is refused or dropped, and the next ordinary
// request is served as before.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "remote/common/users_file.h"
#include "support/temp_root.h"
#include "support/wait.h"

// Runs a real kelvor-web process for each test and judges it by the raw bytes it returns over
// loopback TCP. The fixture writes a user and a settings file into a temporary root, spawns the
// program and waits until its port accepts a connection, so a test body can connect at once.
// Session, LoginPageServed and the table of bad requests go through Exchange, one connection per
// request; the stalled clients use Connect directly because they must not read. TearDown demands
// exit status 0, so a crash fails the test too.
extern char** environ;

namespace kelvor::web {
namespace {

// The port is left zero for the bind, which lets the kernel choose one; getsockname then tells
// which. The socket is closed so that the server can bind that number itself.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(fd);
  return ntohs(a.sin_port);
}

int Connect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A response's headers and as much body as its Content-Length names (the server may keep the
// connection open for the next request).
bool WholeResponse(const std::string& answer) {
  const size_t end = answer.find("\r\n\r\n");
  if (end == std::string::npos) return false;
  const size_t at = answer.find("Content-Length: ");
  // Without a Content-Length in the headers an answer never counts as whole, and Exchange reads on
  // until the close or its timeout. Comparing with end keeps the same words in a body from passing
  // for the header.
  if (at == std::string::npos || at > end) return false;
  // 4 is the length of the blank line's \r\n\r\n, 16 that of "Content-Length: ". With end at 60
  // and a length of 5, 69 bytes are needed.
  return answer.size() >= end + 4 + std::stoul(answer.substr(at + 16));
}

// Sends the bytes (as far as the server takes them) and reads the answer until the server
// closes. The client keeps its side open: a half-closed client is one the server need not answer.
std::string Exchange(int port, const std::string& request) {
  const int fd = Connect(port);
  // This text does not start with a 200, so a bad request's first check passes on it; the
  // LoginPageServed call that follows catches a server that is gone.
  if (fd < 0) return "no connection";
  size_t sent = 0;
  while (sent < request.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; SIGPIPE would end the test
    // program.
    const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server stopped reading: it has refused already
    sent += static_cast<size_t>(n);
  }
  std::string answer;
  char buffer[4096];
  pollfd p{fd, POLLIN, 0};
  // Ten seconds limits each wait, not the whole answer; on a timeout, whatever has arrived is
  // returned.
  while (::poll(&p, 1, 10000) > 0) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    answer.append(buffer, static_cast<size_t>(n));
    if (WholeResponse(answer)) break;
  }
  ::close(fd);
  return answer;
}

class KelvorWebProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    port = FreePort();
    const std::string users = (root.path() / "users").string();
    std::string error;
    ASSERT_TRUE(remote::SetUserPassword(users, "operator", "a good password", &error)) << error;
    settings = root.Write("kelvor-web.conf", "address = 127.0.0.1\nport = " + std::to_string(port) +
                                                 "\ntls = off\nusers = " + users + "\n")
                   .string();
    std::filesystem::create_directories(root.path() / "panel");
    const std::string program = std::string(KELVOR_BINARY_DIR) + "/bin/kelvor-web";
    std::vector<std::string> args = {program, "--settings", settings};
    std::vector<char*> argv;
    // Taken by reference because argv points into the strings of args, which must stay alive and
    // unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"KELVOR_ROOT=" + (root.path() / "panel").string(),
                                    "QT_QPA_PLATFORM=offscreen", "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    ASSERT_TRUE(testing::WaitUntil([&] {
      const int fd = Connect(port);
      if (fd >= 0) ::close(fd);
      return fd >= 0;
    }));
  }
  void TearDown() override {
    // pid is still -1 if SetUp failed before the spawn, and kill with -1 would signal every
    // process this user may signal.
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      int status = 0;
      ::waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a clean stop";
    }
  }
  std::string Session() {
    const std::string body = "user=operator&password=a+good+password";
    const std::string answer =
        Exchange(port,
                 "POST /login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: "
                 "application/x-www-form-urlencoded\r\nContent-Length: " +
                     std::to_string(body.size()) + "\r\n\r\n" + body);
    const size_t at = answer.find("kelvor_session=");
    // 15 is the length of "kelvor_session=", and up to 64 characters after it are kept; the result
    // goes into a Cookie header as it is.
    return at == std::string::npos ? "" : answer.substr(at, 15 + 64);
  }
  bool LoginPageServed() {
    return Exchange(port, "GET /login HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
               .rfind("HTTP/1.1 200", 0) == 0;
  }

  testing::TempRoot root;
  int port = 0;
  std::string settings;
  pid_t pid = -1;
};

struct BadRequest {
  const char* name;
  std::string bytes;
  const char* answerStart;  // empty: the server may close without an answer, but never serves
};

// The lengths have to agree: 186a0 is hexadecimal for 100,000, the size of its chunk, and "user="
// with 3995 letters makes the 4000 bytes announced. huge_body announces 100,000,000 bytes but
// sends 100,000, so its 413 has to come before the body is complete.
const BadRequest kBadRequests[] = {
    {"not_http", "GARBAGE\r\n\r\n", "HTTP/1.1 400"},
    {"no_version", "GET /login\r\n\r\n", "HTTP/1.1 400"},
    {"binary", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11) + "\r\n\r\n",
     "HTTP/1.1 400"},
    {"huge_header",
     "GET /login HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(100'000, 'a') + "\r\n\r\n", ""},
    {"huge_url", "GET /login?" + std::string(100'000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", ""},
    {"huge_body",
     "POST /login HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
     "Content-Length: 100000000\r\n\r\n" +
         std::string(100'000, 'a'),
     "HTTP/1.1 413"},
    {"huge_chunked_body",
     "POST /login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n186a0\r\n" +
         std::string(100'000, 'a') + "\r\n0\r\n\r\n",
     ""},
    {"bad_chunk_size",
     "POST /login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "HTTP/1.1 400"},
    {"negative_length", "POST /login HTTP/1.1\r\nHost: x\r\nContent-Length: -5\r\n\r\n",
     "HTTP/1.1 400"},
    {"path_out_of_the_page", "GET /../../etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 4"},
    {"overlong_login",
     "POST /login HTTP/1.1\r\nHost: x\r\nContent-Type: "
     "application/x-www-form-urlencoded\r\nContent-Length: 4000\r\n\r\nuser=" +
         std::string(3995, 'a'),
     "HTTP/1.1 401"},
};

TEST_F(KelvorWebProcess, RefusesBadRequestsAndServesTheNextOne) {
  for (const BadRequest& c : kBadRequests) {
    const std::string answer = Exchange(port, c.bytes);
    EXPECT_NE(answer.rfind("HTTP/1.1 200", 0), 0u) << c.name << ": " << answer.substr(0, 80);
    if (*c.answerStart) {
      EXPECT_EQ(answer.rfind(c.answerStart, 0), 0u) << c.name << ": " << answer.substr(0, 80);
    }
    EXPECT_TRUE(LoginPageServed()) << "after " << c.name;
  }
}

TEST_F(KelvorWebProcess, AClientThatNeverReadsItsStreamHoldsUpNobody) {
  const std::string cookie = Session();
  ASSERT_FALSE(cookie.empty());
  std::vector<int> stuck;
  for (int i = 0; i < 8; ++i) {
    const int fd = Connect(port);
    // A small receive buffer fills early, so the server soon meets a client that takes no more.
    const int small = 1024;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    const std::string request = "GET /events HTTP/1.1\r\nHost: x\r\nCookie: " + cookie + "\r\n\r\n";
    ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(request.size()));
    stuck.push_back(fd);
  }
  for (int i = 0; i < 20; ++i) {
    const std::string answer =
        Exchange(port, "GET /api/status HTTP/1.1\r\nHost: x\r\nCookie: " + cookie +
                           "\r\nConnection: close\r\n\r\n");
    // A server held up by the stuck streams shows here as an empty answer after Exchange's
    // timeout; the assertion then ends the test instead of waiting out the remaining rounds.
    ASSERT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer.substr(0, 80);
    EXPECT_NE(answer.find("\"stream\":false"), std::string::npos) << "no panel here";
  }
  for (const int fd : stuck) ::close(fd);
}

}  // namespace
}  // namespace kelvor::web
