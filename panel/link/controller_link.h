#pragma once
// The link thread: every 350 ms, when the window thread's timer signals the poll event, it
// takes the status frame that answers the previous request, decodes it when it is whole and
// valid, and writes the next request: a reconnect request while the link is being re-established,
// a change request frame when settings are pending, a poll otherwise.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "panel/link/change_request_builder.h"
#include "panel/link/link_shared.h"
#include "platform/auto_reset_event.h"
#include "platform/serial_port.h"

namespace kelvor::link {

class ControllerLink {
 public:
  explicit ControllerLink(LinkShared& shared) : shared_(shared) {}
  // Stops the thread (the panel itself leaves it running to the end of the process).
  ~ControllerLink();
  ControllerLink(const ControllerLink&) = delete;
  ControllerLink& operator=(const ControllerLink&) = delete;

  // Takes the opened port and starts the link thread. False, and nothing started, without port.
  bool Start(std::unique_ptr<platform::SerialPort> port);
  bool started() const { return port_ != nullptr; }

  // The 175 ms tick: raises the cycle counter and signals the poll event on every even count
  // while the link runs.
  void CountTick();
  uint32_t cycleCounter() const { return cycleCounter_; }

  // One cycle after the poll event, on the given port. The thread runs it; tests may run it
  // directly on a port of their own instead of starting the thread.
  void RunCycle(platform::SerialPort& port);

 private:
  void ThreadMain();

  LinkShared& shared_;
  std::unique_ptr<platform::SerialPort> port_;
  platform::AutoResetEvent poll_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  uint32_t cycleCounter_ = 0;  // window thread only
  std::array<uint8_t, kStatusFrameLength> receive_{};
  std::array<uint8_t, kSendBufferLength> send_{};
};

// Opens "COM1:" (the device of KELVOR_COM1), sets it up and starts the link. False when the
// port cannot be opened; the panel runs on and shows the lost connection after about 10 s.
bool OpenControllerLink(ControllerLink& link, const std::string& device, std::string* error);

}  // namespace kelvor::link
