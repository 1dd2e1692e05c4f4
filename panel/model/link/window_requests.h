#pragma once
// What the link thread asks of the window thread: repaints of the windows that show a changed
// value, the screen mode to be applied again, and deferred commands for the message loop. The
// link thread only sets bits and wakes the window thread; it never touches a widget and
// allocates nothing.

#include <atomic>
#include <cstdint>

namespace kelvor::link {

// Windows that a changed status value repaints. The bits above these are the live dialogs,
// each named in its row (dialog_rows.h, RepaintBitOf in dialog_ids.h).
enum RepaintTarget : uint32_t {
  kRepaintDryerPicture = 1u << 0,     // DP
  kRepaintRightStatusBar = 1u << 1,   // RB
  kRepaintPlenum = 1u << 2,           // PW
  kRepaintGrainMoisture = 1u << 3,    // GM
  kRepaintUnloadStatus = 1u << 4,     // US
  kRepaintBatchDrying = 1u << 5,      // BD
  kRepaintSetupWindow = 1u << 6,      // SW
  kRepaintStatusChart = 1u << 7,      // SC
  kRepaintAutoStartConfig = 1u << 8,  // AC
  kRepaintTimerWindow = 1u << 9,      // TW
  kRepaintTempWindow = 1u << 10,      // TP
  kRepaintMoistureButton = 1u << 11,  // MISC
};

// Show/hide work that the link thread asks for.
enum LayoutRequest : uint32_t {
  kApplyScreenMode = 1u << 0,
  kArrangeBatchButtons = 1u << 1,
};

class WindowRequests {
 public:
  using WakeFunction = void (*)(void* context);

  // Installed once by the window thread before the link starts.
  void SetWaker(WakeFunction wake, void* context) {
    wake_ = wake;
    context_ = context;
  }

  void Repaint(uint32_t targets) {
    if (targets != 0 && repaints_.fetch_or(targets, std::memory_order_acq_rel) == 0) Wake();
  }
  void RequestLayout(uint32_t requests) {
    if (layout_.fetch_or(requests, std::memory_order_acq_rel) == 0) Wake();
  }
  void Wake() const {
    if (wake_) wake_(context_);
  }

  uint32_t TakeRepaints() { return repaints_.exchange(0, std::memory_order_acq_rel); }
  uint32_t TakeLayout() { return layout_.exchange(0, std::memory_order_acq_rel); }

 private:
  std::atomic<uint32_t> repaints_{0};
  std::atomic<uint32_t> layout_{0};
  WakeFunction wake_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace kelvor::link
