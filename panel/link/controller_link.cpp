/*
 * Runs the serial exchange with the dryer on its own thread, one cycle per poll event. CountTick
 * sets the event on every second tick, ThreadMain waits for it, and RunCycle first reads the
 * answer to the previous request and then writes exactly one new request. The send and receive
 * buffers are touched only by RunCycle; the rest of the program gets its results through the
 * shared link state.
 */
#include "panel/link/controller_link.h"

#include "common/crc16.h"
#include "panel/link/link_frames.h"
#include "panel/link/status_decoder.h"

namespace kelvor::link {

ControllerLink::~ControllerLink() {
  if (!thread_.joinable()) return;
  // The flag must be set before the event: the thread looks at it only after a wake-up, so the
  // other order could let it run another cycle and then wait while join blocks.
  stop_.store(true);
  poll_.Set();
  thread_.join();
}

bool ControllerLink::Start(std::unique_ptr<platform::SerialPort> port) {
  if (!port || port_) return false;
  port_ = std::move(port);
  thread_ = std::thread([this] { ThreadMain(); });
  return true;
}

void ControllerLink::CountTick() {
  ++cycleCounter_;
  if (cycleCounter_ % 2 == 0 && port_) poll_.Set();
}

void ControllerLink::ThreadMain() {
  for (;;) {
    if (!poll_.Wait()) continue;
    if (stop_.load()) return;
    RunCycle(*port_);
  }
}

void ControllerLink::RunCycle(platform::SerialPort& port) {
  // The answer to the request written one cycle ago.
  const ptrdiff_t got = port.Read(receive_);
  if (got == static_cast<ptrdiff_t>(kStatusFrameLength) &&
      CheckFrameCrc(receive_.data(), kStatusCrcCovered)) {
    shared_.link.linkAlive.store(kLinkAliveRefresh, std::memory_order_relaxed);
    DecodeStatusFrame(receive_.data(), shared_);
  }

  LinkState& link = shared_.link;
  uint32_t holdOff = link.reconnectHoldOff.load(std::memory_order_relaxed);
  if (holdOff > 0) link.reconnectHoldOff.store(--holdOff, std::memory_order_relaxed);

  if (link.reconnectFlag.load(std::memory_order_acquire) != 0 && holdOff == 0) {
    link.reconnectFlag.store(0, std::memory_order_relaxed);
    link.reconnectHoldOff.store(kReconnectHoldOff, std::memory_order_relaxed);
    send_[0] = kReconnectRequestKind;
    send_[1] = 0x00;
    AppendFrameCrc(send_.data(), kReconnectRequestCovered);
    port.Purge();
    port.Write({send_.data(), kReconnectRequestCovered + 2});
    return;
  }

  // The builder runs in every cycle that sends no reconnect request, so one-shot items are
  // consumed even when the hold-off turns the cycle into a poll.
  const bool pending = BuildChangeRequestFrame(send_.data(), shared_);
  const size_t length = send_[0];
  // A hold-off of 1 already lets change requests out, while a reconnect request needs 0. With 3
  // stored, this cycle counts down to 2 and polls; the next reaches 1 and may send settings.
  if (pending && holdOff < 2 && length >= kMinChangeRequestLength &&
      length <= kMaxChangeRequestLength) {
    AppendFrameCrc(send_.data(), length - 2);
    port.Purge();
    port.Write({send_.data(), length});
    return;
  }

  port.Purge();
  send_[0] = kPollRequestKind;
  send_[1] = send_[2] = send_[3] = send_[4] = 0x00;
  AppendFrameCrc(send_.data(), kPollRequestCovered);
  port.Write({send_.data(), kPollRequestCovered + 2});
}

bool OpenControllerLink(ControllerLink& link, const std::string& device, std::string* error) {
  auto port = platform::PosixSerialPort::Open(device, error);
  if (!port) return false;
  return link.Start(std::move(port));
}

}  // namespace kelvor::link
