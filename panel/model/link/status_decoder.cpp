#include "panel/model/link/status_decoder.h"

#include <array>
#include <cstring>

#include "panel/model/link/change_requests.h"
#include "panel/model/link/dialog_ids.h"
#include "panel/model/link/status_bits.h"
#include "panel/model/link/status_layout.h"
#include "panel/model/link/status_offsets.h"

namespace kelvor::link {
namespace {

namespace status = link::status;

constexpr uint8_t kStagedBatch = 1;
constexpr uint8_t kOpeningScheme = 3;
constexpr uint32_t kPreviousLoadLimit = 86400;

class Decoding {
 public:
  Decoding(const uint8_t* frame, LinkShared& shared) : frame_(frame), s_(shared) {}

  void Value(const StatusValue& v);
  // A value without rule or pending request whose bytes differ from the image.
  void Changed(const StatusValue& v) {
    Copy(v.offset, v.width);
    repaint_ |= v.repaint;
    if (v.plenumFromCount != kAnyFanHeaterCount) RepaintPlenumByCount(v);
  }
  void Finish() {
    if (layout_) s_.windows.RequestLayout(layout_);
    s_.windows.Repaint(repaint_);
  }

 private:
  bool FrameDiffers(size_t o, size_t n) const {
    for (size_t i = 0; i < n; ++i) {
      if (frame_[o + i] != s_.image.Get(o + i)) return true;
    }
    return false;
  }
  bool ImageEqualsOutgoing(size_t o, size_t n) const {
    for (size_t i = 0; i < n; ++i) {
      if (s_.image.Get(o + i) != s_.outgoing.Get(o + i)) return false;
    }
    return true;
  }
  bool FrameEqualsOutgoing(size_t o, size_t n) const {
    for (size_t i = 0; i < n; ++i) {
      if (frame_[o + i] != s_.outgoing.Get(o + i)) return false;
    }
    return true;
  }
  bool FrameEqualsHeldSpeedBlock() const {
    constexpr size_t o = status::kSelectedSpeed;
    if ((frame_[o] & status::kSelectedSpeedBits) !=
        (s_.held.Get(kHeldStatusSpeedBlock) & status::kSelectedSpeedBits))
      return false;
    for (size_t i = 1; i < 4; ++i) {
      if (frame_[o + i] != s_.held.Get(kHeldStatusSpeedBlock + i)) return false;
    }
    return true;
  }
  // The request sets the knob speeds; the speed setpoints 156-158 already hold these values.
  bool FrameHoldsOpeningSpeeds() const {
    for (size_t i = 0; i < 3; ++i) {
      if (frame_[status::kKnobHighSpeed + i] != s_.held.Get(kHeldOpeningSpeeds + i)) return false;
    }
    return true;
  }
  void Copy(size_t o, size_t n) {
    for (size_t i = 0; i < n; ++i) s_.image.Set(o + i, frame_[o + i]);
  }
  bool Pending(size_t id) const { return s_.pending[id].load(std::memory_order_acquire) != 0; }
  bool Pending(ChangeRequest id) const { return Pending(static_cast<size_t>(id)); }
  void Confirm(size_t id) { s_.pending[id].store(0, std::memory_order_relaxed); }
  void Confirm(ChangeRequest id) { Confirm(static_cast<size_t>(id)); }

  void RepaintPlenumByCount(const StatusValue& v) {
    const uint8_t count = s_.image.Get(status::kFanHeaterCountIndex);
    if (count >= v.plenumFromCount && count <= v.plenumToCount) repaint_ |= kRepaintPlenum;
  }
  bool FrozenTimer(const StatusValue& v);
  void LoadCycle(const StatusValue& v);
  void SelectedSpeed();
  void ClearTotal();
  void ConfirmEcho(const StatusValue& v, Confirmation confirmation, bool changed);
  void AfterChange(const StatusValue& v);
  void UpdateMoistureButtonMark(bool set) {
    s_.marks.moistureButtonDisabled.store(set ? 1 : 0, std::memory_order_relaxed);
  }
  bool BatchCriteriaTimeOnly() const {
    return (s_.image.Get(status::kDualMode) & status::kBatchCriteriaBits) == status::kTimeCriterion;
  }

  const uint8_t* frame_;
  LinkShared& s_;
  uint32_t repaint_ = 0;
  uint32_t layout_ = 0;
};

void Decoding::Value(const StatusValue& v) {
  const size_t o = v.offset;
  const size_t n = v.width;
  const size_t request = v.request;
  const bool pending = request != kNoRequest && Pending(request);
  const Confirmation confirmation = static_cast<Confirmation>(v.confirmation);
  if (pending) {
    repaint_ |= ChangeRequestTable()[request].repaintWhilePending;
    if (confirmation == Confirmation::kNextFrame && ImageEqualsOutgoing(o, n)) Confirm(request);
  }

  switch (v.rule) {
    case StatusRule::kFrozenTimer:
      if (FrozenTimer(v)) return;
      break;
    case StatusRule::kSelectedSpeed:
      SelectedSpeed();
      return;
    case StatusRule::kLoadCycle:
      LoadCycle(v);
      break;
    case StatusRule::kMoistureControl: {
      const uint8_t was = s_.image.Get(o);
      if ((was & status::kControlSchemeBits) == kOpeningScheme &&
          (was & status::kAutomaticControl) && !(frame_[o] & status::kAutomaticControl)) {
        // The dryer's speeds as they were before automatic mode go back to it.
        for (size_t i = 0; i < 3; ++i) {
          s_.held.Set(kHeldOpeningSpeeds + i, s_.image.Get(status::kMeteringRollHighSpeed + i));
        }
        locked::Raise(s_, ChangeRequest::kOpeningSpeeds);
      }
      break;
    }
    default:
      break;
  }

  const bool changed = FrameDiffers(o, n);
  if (changed) {
    Copy(o, n);
    repaint_ |= v.repaint;
    if (v.plenumFromCount != kAnyFanHeaterCount) RepaintPlenumByCount(v);
    AfterChange(v);
  }
  if (pending) ConfirmEcho(v, confirmation, changed);
  // Raised after the echo check, so that the command stays pending after every frame.
  if (v.rule == StatusRule::kClearTotal) ClearTotal();
}

void Decoding::ConfirmEcho(const StatusValue& v, Confirmation confirmation, bool changed) {
  const size_t o = v.offset;
  const size_t n = v.width;
  const size_t request = v.request;
  switch (confirmation) {
    case Confirmation::kSameFrame:
    case Confirmation::kOneShotOrEcho:  // raised again before it went out
      if (ImageEqualsOutgoing(o, n)) Confirm(request);
      break;
    case Confirmation::kOnChange:
      if (changed && ImageEqualsOutgoing(o, n)) Confirm(request);
      break;
    case Confirmation::kMasked:
      if (s_.image.Get(o) == (s_.outgoing.Get(o) & ~status::kAutoStartDryerBits)) Confirm(request);
      break;
    default:
      break;
  }
}

// While a restart is pending the image keeps the timer's old value; the frame that shows the
// value the restart loaded confirms it, and the frame after that is copied as usual.
bool Decoding::FrozenTimer(const StatusValue& v) {
  if (v.request == kNoRequest || !Pending(v.request)) return false;
  if (FrameEqualsOutgoing(v.offset, v.width)) Confirm(v.request);
  return true;
}

void Decoding::LoadCycle(const StatusValue& v) {
  const uint8_t was = s_.image.Get(v.offset);
  if (!((was ^ frame_[v.offset]) & status::kLoadCycle)) return;
  if (!(s_.image.Get(status::kControlState) & status::kLoadSwitchAuto)) return;
  const uint32_t setpoint = s_.image.MinutesSeconds(status::kOutOfGrainTimerSetpoint);
  if (!(was & status::kLoadCycle)) {
    s_.derived.outOfGrainLowWater.store(setpoint + 1, std::memory_order_relaxed);
    return;
  }
  // A low-water mark above the setpoint wraps around and is taken as "no reading".
  const uint32_t ran = setpoint - s_.derived.outOfGrainLowWater.load(std::memory_order_relaxed);
  s_.derived.previousLoadTimer.store(ran > kPreviousLoadLimit ? kPreviousLoadLimit : ran,
                                     std::memory_order_relaxed);
  repaint_ |= kRepaintTimerWindow;
}

// The image keeps only the selected speed byte; the outgoing copies of 159-162 are the working
// speeds of the meter roll speed dialog, which the knob on the dryer updates while the panel
// keys are off.
void Decoding::SelectedSpeed() {
  constexpr size_t o = status::kSelectedSpeed;
  const bool blockPending = Pending(ChangeRequest::kSpeedBlock);
  // The speed requests are confirmed by the frame showing exactly what they carried, whoever
  // owns the speeds at the moment.
  if (Pending(ChangeRequest::kAlternativeMediumSpeed) &&
      frame_[status::kKnobMediumSpeed] == s_.held.Get(kHeldAlternativeMedium)) {
    Confirm(ChangeRequest::kAlternativeMediumSpeed);
  }
  if (Pending(ChangeRequest::kStatusSpeedBlock) && FrameEqualsHeldSpeedBlock()) {
    Confirm(ChangeRequest::kStatusSpeedBlock);
  }
  if (Pending(ChangeRequest::kOpeningSpeeds) && FrameHoldsOpeningSpeeds()) {
    Confirm(ChangeRequest::kOpeningSpeeds);
  }
  // Judged before the knob's selection replaces the outgoing byte below.
  if (Pending(ChangeRequest::kSelectedSpeed) &&
      (frame_[o] & status::kSelectedSpeedBits) == s_.outgoing.Get(o)) {
    Confirm(ChangeRequest::kSelectedSpeed);
  }
  if (blockPending && FrameEqualsOutgoing(o, 4)) Confirm(ChangeRequest::kSpeedBlock);
  if (s_.meterRoll.panelKeys.load(std::memory_order_relaxed)) return;
  if ((frame_[o] ^ s_.image.Get(o)) & status::kKnobEvent) {
    if (!s_.meterRoll.speedDialogOpen.load(std::memory_order_relaxed)) {
      s_.deferred.speedDialogRequest.store(1, std::memory_order_release);
      s_.windows.Wake();
    }
    s_.image.Set(o, frame_[o]);
    repaint_ |= RepaintBitOf(DialogId::kMeterRollSpeed);
  }
  const uint8_t selected = frame_[o] & status::kSelectedSpeedBits;
  if (selected != s_.outgoing.Get(o)) {
    s_.outgoing.Set(o, selected);
    repaint_ |= RepaintBitOf(DialogId::kMeterRollSpeed);
  }
  for (size_t k = o + 1; k < o + 4; ++k) {
    if (frame_[k] != s_.outgoing.Get(k) && !blockPending) {
      s_.outgoing.Set(k, frame_[k]);
      repaint_ |= RepaintBitOf(DialogId::kMeterRollSpeed);
    }
  }
  if (blockPending && FrameEqualsOutgoing(o, 4)) Confirm(ChangeRequest::kSpeedBlock);
}

// While the clear-total command is out, it is sent with every frame until the total reads 0;
// then the command bit is withdrawn.
void Decoding::ClearTotal() {
  const uint8_t command = s_.outgoing.Get(status::kCalibrationCommand);
  if (!(command & status::kClearTotal)) return;
  if ((frame_[status::kTotalBushels] | frame_[status::kTotalBushels + 1] |
       frame_[status::kTotalBushels + 2] | frame_[status::kTotalBushels + 3]) == 0) {
    s_.outgoing.Set(status::kCalibrationCommand,
                    static_cast<uint8_t>(command & ~status::kClearTotal));
  }
  locked::Raise(s_, ChangeRequest::kCalibrationCommand);
}

void Decoding::AfterChange(const StatusValue& v) {
  const uint8_t value = s_.image.Get(v.offset);
  switch (v.rule) {
    case StatusRule::kDryingMode:
      if (s_.marks.mainScreenShown.load(std::memory_order_relaxed)) layout_ |= kApplyScreenMode;
      layout_ |= kArrangeBatchButtons;
      if (value != kStagedBatch) {
        UpdateMoistureButtonMark(false);
      } else if (BatchCriteriaTimeOnly()) {
        UpdateMoistureButtonMark(true);
      }
      break;
    case StatusRule::kOutOfGrainValue: {
      const uint32_t seconds = s_.image.MinutesSeconds(v.offset);
      if (seconds < s_.derived.outOfGrainLowWater.load(std::memory_order_relaxed)) {
        s_.derived.outOfGrainLowWater.store(seconds, std::memory_order_relaxed);
      }
      break;
    }
    case StatusRule::kControlState:
      s_.derived.meterRollSetupChanged.store(1, std::memory_order_relaxed);
      if (s_.image.Get(status::kDryingMode) != kStagedBatch) {
        UpdateMoistureButtonMark(false);
      } else {
        UpdateMoistureButtonMark((value & status::kUnloadSwitchOneSpeed) ||
                                 BatchCriteriaTimeOnly());
      }
      break;
    case StatusRule::kWarningPair: {
      const uint8_t id = s_.image.Get(status::kWarningId);
      const uint8_t node = s_.image.Get(status::kWarningNodeId);
      if (id == 0) break;
      ShutdownRecording& r = s_.shutdowns;
      const bool repeat = r.lastWarningId.load(std::memory_order_relaxed) == id &&
                          r.lastNodeId.load(std::memory_order_relaxed) == node &&
                          r.holdOff.load(std::memory_order_relaxed) > 0;
      if (!repeat) {
        r.Record(node, id);
        r.holdOff.store(kShutdownRepeatHoldOff, std::memory_order_relaxed);
      }
      r.lastWarningId.store(id, std::memory_order_relaxed);
      r.lastNodeId.store(node, std::memory_order_relaxed);
      break;
    }
    case StatusRule::kDryerState: {
      const bool remind = (value & status::kDefaultsDipswitchOn) &&
                          !s_.deferred.dipswitchReminderDismissed.load(std::memory_order_relaxed);
      s_.deferred.dipswitchReminderRequest.store(remind ? 1 : 0, std::memory_order_release);
      s_.windows.Wake();
      break;
    }
    case StatusRule::kDualMode:
      UpdateMoistureButtonMark(s_.image.Get(status::kDryingMode) == kStagedBatch &&
                               BatchCriteriaTimeOnly());
      break;
    case StatusRule::kPanelOptions: {
      s_.derived.siUnits.store((value & status::kSiUnits) ? 1 : 0, std::memory_order_relaxed);
      const uint8_t last = s_.derived.lastPanelOptions.load(std::memory_order_relaxed);
      if ((value ^ last) & status::kGraphView) layout_ |= kApplyScreenMode;
      s_.derived.lastPanelOptions.store(value, std::memory_order_relaxed);
      break;
    }
    case StatusRule::kAutoStartOptions:
      if (value & status::kAutoStartFinished) {
        // Only bit 0 changes: the other bits are the dryer's own (grain inverter present...),
        // so they are taken from the image rather than from an outgoing byte no screen filled.
        s_.outgoing.Set(status::kAutoStartState,
                        static_cast<uint8_t>(s_.image.Get(status::kAutoStartState) &
                                             ~status::kAutoStartActive));
        locked::Raise(s_, ChangeRequest::kAutoStartState);
      }
      break;
    default:
      break;
  }
}

// A steady dryer sends the same values frame after frame, so the decoding first finds the few
// values that need a look: those whose bytes differ from the image, those whose change request
// is pending, and the two rules that work on every frame. They are then taken in ascending
// offset order, as a walk over the whole layout would take them.
// A few value indexes, without a heap.
struct FixedList {
  void push_back(uint8_t i) { items[count++] = i; }
  const uint8_t* begin() const { return items; }
  const uint8_t* end() const { return items + count; }
  uint8_t items[4] = {};
  size_t count = 0;
};

class DecodePlan {
 public:
  // Index of the values of the layout; the last one stands for the bytes that belong to none.
  static constexpr size_t kSlots = 256;
  static constexpr uint8_t kNoValue = kSlots - 1;

  DecodePlan() {
    const auto layout = StatusLayout();
    valueAt_.fill(kNoValue);
    valueOfRequest_.fill(kNoValue);
    for (size_t i = 0; i < layout.size(); ++i) {
      const StatusValue& v = layout[i];
      for (size_t o = v.offset; o < v.offset + v.width; ++o) {
        valueAt_[o] = static_cast<uint8_t>(i);
        // Bytes the image keeps. The selected speed and knob speeds are looked at in every frame
        // by their rule and may differ from the image for good, as the bytes of no value may.
        if (v.rule != StatusRule::kSelectedSpeed) compared_[o] = 0xFF;
      }
      if (v.request != kNoRequest) valueOfRequest_[v.request] = static_cast<uint8_t>(i);
      if (v.rule == StatusRule::kSelectedSpeed || v.rule == StatusRule::kClearTotal) {
        always_.push_back(static_cast<uint8_t>(i));
      }
    }
  }

  // What a value needs in this frame.
  static constexpr uint8_t kChanged = 1;   // its bytes differ from the image
  static constexpr uint8_t kLookedAt = 2;  // pending request or a rule of every frame

  struct Visits {
    bool anyChanged = false;
    uint8_t what[kSlots] = {};  // kChanged | kLookedAt per value
    // The values looked at, in offset order (few: the pending requests and two rules).
    uint8_t lookedAt[kChangeRequestCount + 4] = {};
    size_t lookedAtCount = 0;
  };

  // The compares run without branches, and the bytes are mapped to values only in the 8-byte
  // blocks that hold a difference, so a steady frame costs little more than reading it once.
  void Select(const uint8_t* frame, const LinkShared& shared, Visits& v) const {
    uint8_t diff[kDiffLength] = {};
    uint8_t any = 0;
    for (size_t o = 0; o < kStatusCrcCovered; ++o) {
      diff[o] = (frame[o] ^ shared.image.Get(o)) & compared_[o];
      any |= diff[o];
    }
    v.anyChanged = any != 0;
    if (v.anyChanged) {
      for (size_t block = 0; block < kDiffLength; block += 8) {
        uint64_t word;
        std::memcpy(&word, diff + block, sizeof word);
        if (word == 0) continue;
        for (size_t o = block; o < block + 8; ++o) {
          v.what[valueAt_[o]] |= static_cast<uint8_t>(diff[o] != 0);
        }
      }
    }
    auto lookAt = [&v](uint8_t value) {
      if (v.what[value] & kLookedAt) return;
      v.what[value] |= kLookedAt;
      // Insertion keeps the list in offset order (the layout is sorted by offset).
      size_t k = v.lookedAtCount++;
      for (; k > 0 && v.lookedAt[k - 1] > value; --k) v.lookedAt[k] = v.lookedAt[k - 1];
      v.lookedAt[k] = value;
    };
    for (size_t id = 0; id < kChangeRequestCount; ++id) {
      if (shared.pending[id].load(std::memory_order_acquire)) lookAt(valueOfRequest_[id]);
    }
    for (uint8_t i : always_) lookAt(i);
  }

 private:
  static constexpr size_t kDiffLength = (kStatusCrcCovered + 7) / 8 * 8;

  std::array<uint8_t, kDiffLength> valueAt_{};
  std::array<uint8_t, kDiffLength> compared_{};
  std::array<uint8_t, kChangeRequestCount> valueOfRequest_{};
  FixedList always_;
};

}  // namespace

void DecodeStatusFrame(const uint8_t* frame, LinkShared& shared) {
  static const DecodePlan plan;
  // The echo checks compare and clear under the lock, so a raise lands before the compare (and
  // is judged by its own value) or after the clear (and stays pending).
  std::lock_guard lock(shared.requestLock);
  const auto layout = StatusLayout();
  DecodePlan::Visits visits;
  plan.Select(frame, shared, visits);
  Decoding decoding(frame, shared);
  if (!visits.anyChanged) {
    // A steady frame: only the pending requests and the rules of every frame.
    for (size_t k = 0; k < visits.lookedAtCount; ++k) {
      if (visits.lookedAt[k] < layout.size()) decoding.Value(layout[visits.lookedAt[k]]);
    }
  } else {
    for (size_t i = 0; i < layout.size(); ++i) {
      const uint8_t what = visits.what[i];
      if (what == DecodePlan::kChanged && layout[i].rule == StatusRule::kNone) {
        decoding.Changed(layout[i]);
      } else if (what) {
        decoding.Value(layout[i]);
      }
    }
  }
  decoding.Finish();
}

}  // namespace kelvor::link
