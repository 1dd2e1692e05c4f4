/*
 * Keeps a background thread connected to a Unix stream socket and turns the bytes it receives into
 * handler calls. The thread connects, reads until the connection ends, reports why, pauses and
 * tries again. A stop is signalled through an eventfd that both the read loop and the pause poll,
 * so it cuts either wait short. An empty reason from the read loop stands for a requested stop,
 * and the thread then ends without reporting a lost connection.
 */
#include "common/status_stream/stream_reader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "common/status_stream/stream_codec.h"

namespace kelvor::status_stream {
namespace {

int ConnectUnix(const std::string& path, std::string* why) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The terminating zero must fit as well, so a path exactly as long as sun_path is refused.
  if (path.size() >= sizeof(address.sun_path)) {
    *why = "socket path too long";
    return -1;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    *why = std::strerror(errno);
    return -1;
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    *why = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string SocketPathInRoot(const std::string& storageRoot) {
  std::string path = storageRoot;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + kSocketFileName;
}

StreamReader::StreamReader(std::string socketPath, MessageHandler onMessage,
                           ConnectionHandler onConnection, uint32_t retryMillis)
    : path_(std::move(socketPath)),
      onMessage_(std::move(onMessage)),
      onConnection_(std::move(onConnection)),
      retryMillis_(retryMillis),
      stopEvent_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

StreamReader::~StreamReader() {
  Stop();
  if (stopEvent_ >= 0) ::close(stopEvent_);
}

void StreamReader::Start() {
  if (thread_.joinable()) return;
  thread_ = std::thread([this] { ThreadMain(); });
}

// Must not be called from a handler: those run on the reader's thread, which this joins.
void StreamReader::Stop() {
  if (!thread_.joinable()) return;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(stopEvent_, &one, sizeof(one));
  thread_.join();
  // The eventfd stays readable until it is read; left set, it would end the thread of a later
  // Start at its first wait.
  uint64_t drained = 0;
  [[maybe_unused]] const ssize_t m = ::read(stopEvent_, &drained, sizeof(drained));
}

bool StreamReader::WaitForStop(int millis) {
  pollfd p{stopEvent_, POLLIN, 0};
  return ::poll(&p, 1, millis) > 0;
}

void StreamReader::ThreadMain() {
  while (true) {
    std::string why;
    const int fd = ConnectUnix(path_, &why);
    if (fd >= 0) {
      connections_.fetch_add(1, std::memory_order_relaxed);
      if (onConnection_) onConnection_(true, {});
      why = ReadConnection(fd);
      ::close(fd);
      if (why.empty()) return;  // stopped
      if (onConnection_) onConnection_(false, why);
    }
    // A failed connect gets here without a call to the connection handler.
    if (WaitForStop(static_cast<int>(retryMillis_))) return;
  }
}

std::string StreamReader::ReadConnection(int socket) {
  // A new decoder for each connection keeps half a message from the previous one out of this
  // stream.
  StreamDecoder decoder;
  std::array<uint8_t, 16 * 1024> buffer{};
  while (true) {
    std::array<pollfd, 2> fds{{{socket, POLLIN, 0}, {stopEvent_, POLLIN, 0}}};
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return std::strerror(errno);
    }
    // Checked before the socket is read, so a steady flow of data can't hold up a stop.
    if (fds[1].revents != 0) return {};
    const ssize_t got = ::read(socket, buffer.data(), buffer.size());
    if (got == 0) return "the panel closed the stream";
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return std::strerror(errno);
    }
    // One read may bring several messages or only part of one, so the decoder is emptied before
    // the next read.
    decoder.Feed(std::span(buffer.data(), static_cast<size_t>(got)));
    Message message;
    StreamDecoder::Result result;
    while ((result = decoder.Next(message)) == StreamDecoder::Result::kMessage) onMessage_(message);
    if (result == StreamDecoder::Result::kError) {
      return std::string(DecodeErrorText(*decoder.error()));
    }
  }
}

}  // namespace kelvor::status_stream
