// A window thread raising settings while the link thread builds frames and decodes the board's
// echoes, as they run in the panel: every frame carries a raised value whole, and a raise that
// comes while an earlier value is being confirmed is sent and confirmed in its turn.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

#include "common/crc16.h"
#include "panel/model/link/change_request_builder.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/status_decoder.h"

namespace kelvor::link {
namespace {

constexpr size_t kPlenum1 = status::PerFanHeater(status::kPlenumSetpoints, 1, 2);

std::array<uint8_t, 2> LowFirst(uint16_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
}

// The plenum #1 setpoint item of a change request frame, or -1 when the frame has none.
int PlenumItem(const uint8_t* frame) {
  size_t pos = 2;
  for (uint8_t item = 0; item < frame[1]; ++item) {
    const uint8_t n = frame[pos + 2];
    if (frame[pos] == 0 && frame[pos + 1] == kPlenum1) return frame[pos + 3] | frame[pos + 4] << 8;
    pos += 3u + n;
  }
  return -1;
}

// The board: takes the setpoint of every change request frame and echoes it in its status
// frames, as the Display I/O board passes it to the dryer.
class EchoingBoard {
 public:
  void Receive(const uint8_t* request) {
    const int v = PlenumItem(request);
    if (v >= 0) setpoint_ = static_cast<uint16_t>(v);
  }
  const uint8_t* Status() {
    frame_.fill(0);
    frame_[status::kMotionByteA] = kMotionByteAStart;
    frame_[kPlenum1] = static_cast<uint8_t>(setpoint_);
    frame_[kPlenum1 + 1] = static_cast<uint8_t>(setpoint_ >> 8);
    AppendFrameCrc(frame_.data(), kStatusCrcCovered);
    return frame_.data();
  }

 private:
  uint16_t setpoint_ = 0;
  std::array<uint8_t, kStatusFrameLength> frame_{};
};

// The panel options item of a change request frame, or -1.
int PanelOptionsItem(const uint8_t* frame) {
  size_t pos = 2;
  for (uint8_t item = 0; item < frame[1]; ++item) {
    if (frame[pos] == 1 && frame[pos + 1] == status::kPanelOptions - 256) return frame[pos + 3];
    pos += 3u + frame[pos + 2];
  }
  return -1;
}

// Runs link cycles on its own thread until told to stop. The panel's link waits 350 ms between
// cycles; here, with `giveWay`, the other thread gets the core after every cycle, so that a
// test that waits on the link's answer also runs quickly on a machine with one free core.
class LinkCycles {
 public:
  explicit LinkCycles(LinkShared& shared, bool giveWay = true)
      : shared_(shared), giveWay_(giveWay), thread_([this] { Run(); }) {}
  ~LinkCycles() { Stop(); }
  // Ends the cycles; the frame under way is counted before this returns.
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  int tornFrames() const { return torn_.load(); }
  int commandsSent() const { return commandsSent_.load(); }

 private:
  void Run() {
    uint8_t send[kSendBufferLength];
    while (!stop_.load(std::memory_order_relaxed)) {
      DecodeStatusFrame(board_.Status(), shared_);
      if (BuildChangeRequestFrame(send, shared_)) {
        const int v = PlenumItem(send);
        if (v >= 0 && v != 255 && v != 256 && v != 300 && v != 301) ++torn_;
        const int options = PanelOptionsItem(send);
        if (options >= 0 && (options & 0x01)) commandsSent_.fetch_add(1);
        board_.Receive(send);
      }
      if (giveWay_) std::this_thread::yield();
    }
  }

  LinkShared& shared_;
  const bool giveWay_;
  EchoingBoard board_;
  std::atomic<int> torn_{0};
  std::atomic<int> commandsSent_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(TwoThreads, EveryFrameCarriesARaisedValueWhole) {
  LinkShared shared;
  LinkCycles link(shared, false);  // as many frames as it can build while the raises go on
  // 255 and 256 differ in both bytes: a frame that mixed them would carry 0 or 511.
  for (int i = 0; i < 200000; ++i) {
    RaiseChangeRequest(shared, ChangeRequest::kPlenumSetpoint1, LowFirst(i % 2 ? 255 : 256));
  }
  EXPECT_EQ(link.tornFrames(), 0);
}

TEST(TwoThreads, ARaiseDuringTheEchoCheckIsNotLost) {
  LinkShared shared;
  LinkCycles link(shared);
  int lost = 0;
  for (int round = 0; round < 20000; ++round) {
    // The operator changes the setpoint twice in quick succession; the dryer must end up with
    // the second value once the request is confirmed.
    const uint16_t first = round % 2 ? 300 : 255;
    const uint16_t second = static_cast<uint16_t>(first + 1);
    RaiseChangeRequest(shared, ChangeRequest::kPlenumSetpoint1, LowFirst(first));
    for (int spin = 0; spin < round % 64; ++spin) std::this_thread::yield();
    RaiseChangeRequest(shared, ChangeRequest::kPlenumSetpoint1, LowFirst(second));
    while (IsChangeRequestPending(shared, ChangeRequest::kPlenumSetpoint1)) {
      std::this_thread::yield();
    }
    if (shared.image.U16LowFirst(kPlenum1) != second) ++lost;
  }
  EXPECT_EQ(lost, 0) << "raises confirmed with the dryer holding an older value";
}

TEST(TwoThreads, EveryPressOfAOneShotCommandGoesOut) {
  LinkShared shared;
  constexpr int kPresses = 20000;
  {
    LinkCycles link(shared);
    for (int press = 0; press < kPresses; ++press) {
      // Pressed again as soon as the previous press has gone into a frame.
      while (IsChangeRequestPending(shared, ChangeRequest::kPanelOptions))
        std::this_thread::yield();
      RaiseSettingBits(shared, ChangeRequest::kPanelOptions, 0x01, 0);
    }
    while (IsChangeRequestPending(shared, ChangeRequest::kPanelOptions)) std::this_thread::yield();
    // The flag clears as the item goes into the frame; the frame is counted just after.
    link.Stop();
    EXPECT_EQ(link.commandsSent(), kPresses);
  }
}

}  // namespace
}  // namespace kelvor::link
