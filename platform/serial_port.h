#pragma once
// The byte link to the Display I/O board. Code above this layer only moves bytes through this
// interface: the panel's link thread and the node programmer never open a device themselves, so
// a test hands them a pseudo-terminal or the in-memory port below.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kelvor::platform {

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Returns at once with whatever has arrived, at most buffer.size() bytes; 0 when nothing has.
  // Negative on an error of the device.
  virtual ptrdiff_t Read(std::span<uint8_t> buffer) = 0;
  // Writes all bytes; returns how many were accepted, negative on error.
  virtual ptrdiff_t Write(std::span<const uint8_t> bytes) = 0;
  // Discards unread input and unsent output.
  virtual void Purge() = 0;
  // Discards unsent output only.
  virtual void PurgeOutput() = 0;
};

// "COM1:" on Linux: a termios device, raw, 38400 baud 8E1 with input parity checking, opened
// exclusively (TIOCEXCL and an advisory lock) so that the panel and the node programmer never
// hold the link at once.
class PosixSerialPort final : public SerialPort {
 public:
  // nullptr and a message when the device does not exist, is in use or refuses the settings.
  static std::unique_ptr<PosixSerialPort> Open(const std::string& device, std::string* error);
  ~PosixSerialPort() override;

  ptrdiff_t Read(std::span<uint8_t> buffer) override;
  ptrdiff_t Write(std::span<const uint8_t> bytes) override;
  void Purge() override;
  void PurgeOutput() override;

  int fd() const { return fd_; }

 private:
  explicit PosixSerialPort(int fd) : fd_(fd) {}
  int fd_;
};

// The device that stands for "COM1:": KELVOR_COM1, default /dev/ttyS0 when it is unset. Set but
// empty is a mistake in the settings, not a wish for the default: nullopt and a message.
std::optional<std::string> Com1DeviceName(std::string* error);

// An in-memory port for tests: what the program writes is collected, what the test feeds is
// read back. Thread-safe, so a test can feed from its own thread.
class MemorySerialPort final : public SerialPort {
 public:
  ptrdiff_t Read(std::span<uint8_t> buffer) override;
  ptrdiff_t Write(std::span<const uint8_t> bytes) override;
  void Purge() override;
  void PurgeOutput() override {}

  void Feed(std::span<const uint8_t> bytes);
  // Every Write since the last call, one entry per call.
  std::vector<std::vector<uint8_t>> TakeWrites();

 private:
  mutable std::mutex mutex_;
  std::deque<uint8_t> input_;
  std::vector<std::vector<uint8_t>> writes_;
};

}  // namespace kelvor::platform
