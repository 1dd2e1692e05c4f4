#pragma once
// Everything the link thread and the window thread share: the status image, the outgoing
// values and pending flags of the change requests, the link state, the deferred-command flags
// of the message loop, and the window requests. Single bytes and 32-bit words are read and
// written whole. The outgoing values and pending flags are changed only under the request lock,
// so that a frame carries a value whole and a raise is never lost to an echo check.

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "panel/model/link/shared_bytes.h"
#include "panel/model/link/shutdown_queue.h"
#include "panel/model/link/status_offsets.h"
#include "panel/model/link/window_requests.h"

namespace kelvor::link {

inline constexpr uint8_t kMotionByteAStart = 0xA0;
inline constexpr uint32_t kLinkAliveRefresh = 10;
inline constexpr uint32_t kReconnectHoldOff = 10;
inline constexpr size_t kChangeRequestCount = 80;

struct LinkState {
  // 10 on every valid status frame, lowered once a second by the 1 s timer; 0 = link lost.
  std::atomic<uint32_t> linkAlive{kLinkAliveRefresh};
  // Set by the warning window while the link is lost; cleared when a reconnect request goes out.
  std::atomic<uint8_t> reconnectFlag{0};
  // Cycles until change requests may go out again after a reconnect request.
  std::atomic<uint32_t> reconnectHoldOff{0};

  // The 1 s timer's decrement: never below 0, one indivisible step.
  void LowerLinkAlive() {
    uint32_t v = linkAlive.load(std::memory_order_relaxed);
    while (v > 0 && !linkAlive.compare_exchange_weak(v, v - 1, std::memory_order_relaxed)) {
    }
  }
  bool Lost() const { return linkAlive.load(std::memory_order_relaxed) == 0; }
};

// Flags that the link thread sets and the window thread's message loop turns into commands.
struct DeferredCommands {
  std::atomic<uint8_t> speedDialogRequest{0};
  std::atomic<uint8_t> dipswitchReminderRequest{0};
  std::atomic<uint8_t> dipswitchReminderDismissed{0};
};

// Marks of the main screen that the status decoding reads or maintains.
struct PanelMarks {
  // Set while the main screen (not the setup menus) is the current screen.
  std::atomic<uint8_t> mainScreenShown{1};
  // While set, the moisture control button ignores presses and shows its disabled picture.
  std::atomic<uint8_t> moistureButtonDisabled{0};
};

// Values the status decoding derives from particular changes of the frame.
struct StatusDerived {
  // Bit 7 of the panel options byte: the screens show degrees C and metric units.
  std::atomic<uint8_t> siUnits{0};
  // Seconds the out-of-grain timer ran down during the last load, at most 86400.
  std::atomic<uint32_t> previousLoadTimer{0};
  // Lowest out-of-grain timer value (seconds) seen since the load started.
  std::atomic<uint32_t> outOfGrainLowWater{0};
  // The panel options byte as last decoded, to see its graph-view bit change.
  std::atomic<uint8_t> lastPanelOptions{0};
  // Set on every change of the control state byte; the meter roll speed dialog reads and clears it.
  std::atomic<uint8_t> meterRollSetupChanged{0};
};

inline constexpr uint32_t kShutdownRepeatHoldOff = 100;  // seconds

// Repeat suppression of shutdown records: the same warning coming back within 100 s of being
// recorded is not recorded again. A shutdown to be recorded is stamped with the panel's time and
// queued for the history writer.
struct ShutdownRecording {
  // Installed once before the link starts; without a clock nothing is queued.
  void SetClock(const platform::Clock* clock) { clock_ = clock; }

  // Runs on the link thread.
  void Record(uint8_t nodeId, uint8_t warningId) {
    if (clock_) queue.Push({nodeId, warningId, clock_->Now()});
  }
  // The 1 s timer's countdown: never below 0, one indivisible step.
  void LowerHoldOff() {
    uint32_t v = holdOff.load(std::memory_order_relaxed);
    while (v > 0 && !holdOff.compare_exchange_weak(v, v - 1, std::memory_order_relaxed)) {
    }
  }

  std::atomic<uint8_t> lastWarningId{0};
  std::atomic<uint8_t> lastNodeId{0};
  std::atomic<uint32_t> holdOff{0};
  ShutdownQueue queue;

 private:
  const platform::Clock* clock_ = nullptr;
};

// State of the meter roll speed dialog that the status decoding follows. The window thread
// writes both.
struct MeterRollPanel {
  std::atomic<uint8_t> speedDialogOpen{0};
  // Clear: the knob on the dryer's control panel sets the speeds; set: the screen does.
  std::atomic<uint8_t> panelKeys{0};
};

// Tells the status stream that a whole, valid frame was taken. The link thread only counts and
// calls the waker, which must neither wait nor allocate.
class FrameSignal {
 public:
  using WakeFunction = void (*)(void* context);
  // Installed once before the link starts.
  void SetWaker(WakeFunction wake, void* context) {
    wake_ = wake;
    context_ = context;
  }
  void FrameTaken() {
    frames_.fetch_add(1, std::memory_order_release);
    if (wake_) wake_(context_);
  }
  uint64_t frames() const { return frames_.load(std::memory_order_acquire); }

 private:
  std::atomic<uint64_t> frames_{0};
  WakeFunction wake_ = nullptr;
  void* context_ = nullptr;
};

struct LinkShared {
  LinkShared() { image.Set(status::kMotionByteA, kMotionByteAStart); }

  SharedBytes image;     // the status image
  SharedBytes outgoing;  // the values the panel wants the dryer to take
  // Bytes of the requests that carry neither a working value nor the live image (the speeds the
  // meter roll speed dialog opened with...), at the places change_requests.h names.
  SharedBytes held;
  std::array<std::atomic<uint8_t>, kChangeRequestCount> pending{};
  // Held by a raise while it writes a value and sets its flag, by the frame builder while it
  // takes the items, and by the decoder while it checks the echoes and changes outgoing bytes.
  // Never held across a read or write of the port, so the window thread waits microseconds.
  mutable std::mutex requestLock;
  LinkState link;
  DeferredCommands deferred;
  PanelMarks marks;
  WindowRequests windows;
  StatusDerived derived;
  ShutdownRecording shutdowns;
  MeterRollPanel meterRoll;
  FrameSignal frames;
};

}  // namespace kelvor::link
