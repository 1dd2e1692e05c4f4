/*
 * Runs the exchange with the dryer on a thread of its own. CountTick wakes ThreadMain, which sees
 * to it that a port is open and runs one RunCycle: read the answer to the previous request, then
 * write the next. A failed cycle closes the port, and TryReopen counts wake-ups before opening it
 * again.
 */
#include "panel/model/link/controller_link.h"

#include <cstdio>

#include "common/crc16.h"
#include "panel/model/link/link_frames.h"
#include "panel/model/link/status_decoder.h"

namespace kelvor::link {

bool ControllerLink::Start(std::unique_ptr<platform::SerialPort> port, PortOpener reopen) {
  if (started_ || (!port && !reopen)) return false;
  port_ = std::move(port);
  reopen_ = std::move(reopen);
  connected_.store(port_ != nullptr, std::memory_order_release);
  reportedMissing_ = port_ == nullptr;  // the caller has said so
  stop_.store(false);
  // The thread reads the port, the opener and the stop flag without a lock, so they are all set
  // before it starts.
  thread_ = std::thread([this] { ThreadMain(); });
  started_ = true;
  return true;
}

void ControllerLink::Stop() {
  if (!thread_.joinable()) return;
  // The flag goes up before the event, so the woken thread finds it and returns without another
  // cycle. The port is closed only after the join, when nothing uses it any more.
  stop_.store(true);
  poll_.Set();
  thread_.join();
  port_.reset();
  connected_.store(false, std::memory_order_release);
  started_ = false;
}

void ControllerLink::CountTick() {
  ++cycleCounter_;
  if (cycleCounter_ % 2 == 0 && started_) poll_.Set();
}

void ControllerLink::ThreadMain() {
  for (;;) {
    poll_.Wait();
    if (stop_.load()) return;
    if (!port_) TryReopen();
    if (!port_) continue;
    if (!RunCycle(*port_)) {
      std::fputs("KelvorDryer: COM1 failed; opening it again every 2 s\n", stderr);
      port_.reset();
      connected_.store(false, std::memory_order_release);
      reopenCountdown_ = kReopenCycles;
    }
  }
}

void ControllerLink::TryReopen() {
  if (!reopen_) return;
  // A failed cycle sets 6, so six wake-ups pass and the seventh opens. A failed attempt sets 5,
  // because the attempt took a wake-up itself: five pass and the sixth tries again.
  if (reopenCountdown_ > 0) {
    --reopenCountdown_;
    return;
  }
  std::string error;
  port_ = reopen_(&error);
  if (port_) {
    std::fputs("KelvorDryer: COM1 connected\n", stderr);
    reportedMissing_ = false;
    connected_.store(true, std::memory_order_release);
    return;
  }
  if (!reportedMissing_) {
    std::fprintf(stderr, "KelvorDryer: COM1 not available (%s); trying again every 2 s\n",
                 error.c_str());
    reportedMissing_ = true;
  }
  reopenCountdown_ = kReopenCycles - 1;
}

bool ControllerLink::RunCycle(platform::SerialPort& port) {
  // The answer to the request written one cycle ago.
  const ptrdiff_t got = port.Read(receive_);
  if (got < 0) return false;
  // A short or damaged frame is dropped without failing the port; the cycle still sends its
  // request, and linkAlive is not refreshed.
  if (got == static_cast<ptrdiff_t>(kStatusFrameLength) &&
      CheckFrameCrc(receive_.data(), kStatusCrcCovered)) {
    shared_.link.linkAlive.store(kLinkAliveRefresh, std::memory_order_relaxed);
    DecodeStatusFrame(receive_.data(), shared_);
    shared_.frames.FrameTaken();
  }

  LinkState& link = shared_.link;
  uint32_t holdOff = link.reconnectHoldOff.load(std::memory_order_relaxed);
  if (holdOff > 0) link.reconnectHoldOff.store(--holdOff, std::memory_order_relaxed);

  size_t length = 0;
  if (link.reconnectFlag.load(std::memory_order_acquire) != 0 && holdOff == 0) {
    link.reconnectFlag.store(0, std::memory_order_relaxed);
    link.reconnectHoldOff.store(kReconnectHoldOff, std::memory_order_relaxed);
    send_[0] = kReconnectRequestKind;
    send_[1] = 0x00;
    AppendFrameCrc(send_.data(), kReconnectRequestCovered);
    length = kReconnectRequestCovered + 2;
  } else {
    // The builder runs in every cycle that sends no reconnect request, so one-shot items are
    // consumed even when the hold-off turns the cycle into a poll.
    const bool pending = BuildChangeRequestFrame(send_.data(), shared_);
    length = send_[0];
    // If the hold-off was 3, the next cycles see 2, 1 and 0: the first can only poll, the second
    // may carry changes, and the third may also ask for a reconnect.
    if (pending && holdOff < 2 && length >= kMinChangeRequestLength &&
        length <= kMaxChangeRequestLength) {
      // The length the builder left in the first byte includes the two CRC bytes.
      AppendFrameCrc(send_.data(), length - 2);
    } else {
      send_[0] = kPollRequestKind;
      send_[1] = send_[2] = send_[3] = send_[4] = 0x00;
      AppendFrameCrc(send_.data(), kPollRequestCovered);
      length = kPollRequestCovered + 2;
    }
  }
  // Purging after the read and before the write cannot discard the answer to the request about to
  // go out.
  port.Purge();
  return port.Write({send_.data(), length}) == static_cast<ptrdiff_t>(length);
}

bool OpenControllerLink(ControllerLink& link, const std::string& device, std::string* error) {
  // The device name is captured by copy because the link keeps this opener after the function has
  // returned.
  auto open = [device](std::string* why) -> std::unique_ptr<platform::SerialPort> {
    return platform::PosixSerialPort::Open(device, why);
  };
  std::unique_ptr<platform::SerialPort> port = open(error);
  // Noted before the move, which leaves port null.
  const bool opened = port != nullptr;
  link.Start(std::move(port), open);
  return opened;
}

}  // namespace kelvor::link
