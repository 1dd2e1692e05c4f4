#pragma once
// The link thread: every 350 ms, when the window thread's timer signals the poll event, it
// takes the status frame that answers the previous request, decodes it when it is whole and
// valid, and writes the next request: a reconnect request while the link is being re-established,
// a change request frame when settings are pending, a poll otherwise.
//
// The thread owns the port. A device that is missing at start, or that fails later (a USB serial
// adapter pulled out), is opened again every few cycles until it answers, so the panel connects
// by itself when the adapter comes back.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "panel/model/link/change_request_builder.h"
#include "panel/model/link/link_shared.h"
#include "platform/auto_reset_event.h"
#include "platform/serial_port.h"

namespace kelvor::link {

// Cycles between two attempts to open a missing or failed device (about 2 s).
inline constexpr uint32_t kReopenCycles = 6;

class ControllerLink {
 public:
  // Opens the device; nullptr and a message when it cannot.
  using PortOpener = std::function<std::unique_ptr<platform::SerialPort>(std::string* error)>;

  explicit ControllerLink(LinkShared& shared) : shared_(shared) {}
  ~ControllerLink() { Stop(); }
  ControllerLink(const ControllerLink&) = delete;
  ControllerLink& operator=(const ControllerLink&) = delete;

  // Starts the link thread with `port` (may be null) and, when given, the opener that replaces
  // a missing or failed port. False when there is neither, or the link already runs.
  bool Start(std::unique_ptr<platform::SerialPort> port, PortOpener reopen = {});
  // Stops and joins the link thread and closes the port. Afterwards the link touches nothing.
  void Stop();
  bool started() const { return started_; }
  // A port is open (it may still be failing to answer).
  bool connected() const { return connected_.load(std::memory_order_acquire); }

  // The 175 ms tick: raises the cycle counter and signals the poll event on every even count
  // while the link runs.
  void CountTick();
  uint32_t cycleCounter() const { return cycleCounter_; }

  // One cycle after the poll event, on the given port. The thread runs it; tests may run it
  // directly on a port of their own instead of starting the thread. False when the port failed
  // (a read or write error of the device).
  bool RunCycle(platform::SerialPort& port);

 private:
  void ThreadMain();
  void TryReopen();

  LinkShared& shared_;
  // Link thread only, once started.
  std::unique_ptr<platform::SerialPort> port_;
  PortOpener reopen_;
  uint32_t reopenCountdown_ = 0;
  bool reportedMissing_ = false;
  std::array<uint8_t, kStatusFrameLength> receive_{};
  std::array<uint8_t, kSendBufferLength> send_{};

  platform::AutoResetEvent poll_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> connected_{false};
  // Window thread only.
  bool started_ = false;
  uint32_t cycleCounter_ = 0;
};

// Opens "COM1:" (the device of KELVOR_COM1), sets it up and starts the link, which opens the
// device again whenever it is missing or fails. False when the device could not be opened now;
// the panel then runs on, shows the lost connection after about 10 s, and connects as soon as
// the device appears.
bool OpenControllerLink(ControllerLink& link, const std::string& device, std::string* error);

}  // namespace kelvor::link
