#include "platform/serial_port.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "common/line_settings.h"

namespace kelvor::platform {
namespace {

// Unix98 pseudo-terminal slaves have majors 136 to 143. They carry no parity: the kernel clears
// PARENB, and tcsetattr may then answer EINVAL although the line works.
bool IsPseudoTerminal(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
  const unsigned m = major(st.st_rdev);
  return m >= 136 && m <= 143;
}

std::string Errno(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::optional<std::string> Com1DeviceName(std::string* error) {
  const char* env = std::getenv("KELVOR_COM1");
  if (!env) return "/dev/ttyS0";
  if (!*env) {
    if (error)
      *error =
          "KELVOR_COM1 is set but empty: name the serial device of COM1 (for example /dev/ttyS0) "
          "or unset it";
    return std::nullopt;
  }
  return env;
}

std::unique_ptr<PosixSerialPort> PosixSerialPort::Open(const std::string& device,
                                                       std::string* error) {
  // O_NOCTTY keeps the line from becoming the controlling terminal of the process. O_NONBLOCK
  // keeps the open from waiting for a carrier and later reads from waiting for data.
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = Errno(("cannot open " + device).c_str());
    return nullptr;
  }
  // Callers build the message before this runs, so errno is read before close can change it.
  auto fail = [&](const std::string& message) -> std::unique_ptr<PosixSerialPort> {
    if (error) *error = message;
    ::close(fd);
    return nullptr;
  };
  if (!isatty(fd)) return fail(device + " is not a terminal device");
  // The lock is advisory and stops only programs that also call flock; TIOCEXCL below makes
  // further opens of the device fail for ordinary users.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return fail(device + " is in use by another program");
  if (::ioctl(fd, TIOCEXCL) != 0) return fail(Errno("TIOCEXCL"));

  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return fail(Errno("tcgetattr"));
  // Raw bytes: no line editing, echo, signals, translation or flow control. Other settings stay
  // as the device has them.
  tio.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF | IXANY | IGNPAR);
  // With INPCK set and both IGNPAR and PARMRK cleared, a byte with a parity error is read as 0
  // instead of being dropped or marked.
  tio.c_iflag |= INPCK;
  tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  tio.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // Clearing PARODD selects even parity once PARENB is set, and clearing CSTOPB selects one stop
  // bit.
  tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARODD | CSTOPB | CRTSCTS);
  tio.c_cflag |= CS8 | PARENB | CREAD | CLOCAL;
  // A read returns at once with whatever has arrived.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  cfsetispeed(&tio, B38400);
  cfsetospeed(&tio, B38400);
  // B38400 is a termios constant, not the number itself, so the build stops here if the shared
  // line settings change without these two calls.
  static_assert(line::kBaudRate == 38400);
  if (tcsetattr(fd, TCSANOW, &tio) != 0 && !(errno == EINVAL && IsPseudoTerminal(fd))) {
    return fail(Errno("tcsetattr"));
  }
  return std::unique_ptr<PosixSerialPort>(new PosixSerialPort(fd));
}

PosixSerialPort::~PosixSerialPort() {
  // Release the exclusive mode for the next program; a device that stays open elsewhere (the
  // simulator's side of a pseudo-terminal) would otherwise refuse it.
  ::ioctl(fd_, TIOCNXCL);
  ::close(fd_);
}

ptrdiff_t PosixSerialPort::Read(std::span<uint8_t> buffer) {
  const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
  if (n < 0) return (errno == EAGAIN || errno == EINTR) ? 0 : -1;
  return n;
}

// Loops because a non-blocking write may take only part of the bytes. The result can be short, so
// callers compare it with the size they passed; -1 means an error before any byte was accepted.
ptrdiff_t PosixSerialPort::Write(std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd p{fd_, POLLOUT, 0};
      // Waits up to a second for room each time the output is full. A timeout or a failed poll
      // ends the loop with the count so far, which may be 0.
      if (::poll(&p, 1, 1000) <= 0) break;
    } else {
      return done > 0 ? static_cast<ptrdiff_t>(done) : -1;
    }
  }
  return static_cast<ptrdiff_t>(done);
}

void PosixSerialPort::Purge() {
  tcflush(fd_, TCIOFLUSH);
}

void PosixSerialPort::PurgeOutput() {
  tcflush(fd_, TCOFLUSH);
}

ptrdiff_t MemorySerialPort::Read(std::span<uint8_t> buffer) {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  while (n < buffer.size() && !input_.empty()) {
    buffer[n++] = input_.front();
    input_.pop_front();
  }
  return static_cast<ptrdiff_t>(n);
}

ptrdiff_t MemorySerialPort::Write(std::span<const uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  writes_.emplace_back(bytes.begin(), bytes.end());
  return static_cast<ptrdiff_t>(bytes.size());
}

// Only pending input goes; recorded writes stay until TakeWrites, so a test still sees what was
// sent before a purge.
void MemorySerialPort::Purge() {
  std::lock_guard lock(mutex_);
  input_.clear();
}

void MemorySerialPort::Feed(std::span<const uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  input_.insert(input_.end(), bytes.begin(), bytes.end());
}

std::vector<std::vector<uint8_t>> MemorySerialPort::TakeWrites() {
  std::lock_guard lock(mutex_);
  // Takes the list and leaves an empty one in a single step under the lock, so no write is lost or
  // returned twice.
  return std::exchange(writes_, {});
}

}  // namespace kelvor::platform
