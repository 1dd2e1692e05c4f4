/*
 * Passes setting values from the screens to the link thread through shared bytes and one pending
 * flag for each request. A raise that carries a value writes the bytes first and sets the flag
 * last, inside one hold of requestLock. The readers use that flag to choose between the bytes
 * being sent and the status image.
 */
#include "panel/model/link/change_requests.h"

#include "panel/model/link/status_bits.h"

namespace kelvor::link {
namespace {

std::atomic<uint8_t>& Flag(LinkShared& shared, ChangeRequest id) {
  return shared.pending[static_cast<size_t>(id)];
}

}  // namespace

namespace locked {
// The caller holds requestLock. The release store pairs with the acquire load in
// IsChangeRequestPending, so whoever sees the flag up also sees the bytes written before it.
void Raise(LinkShared& shared, ChangeRequest id) {
  Flag(shared, id).store(1, std::memory_order_release);
}
}  // namespace locked

void RaiseChangeRequest(LinkShared& shared, ChangeRequest id) {
  std::lock_guard lock(shared.requestLock);
  locked::Raise(shared, id);
}

void RaiseChangeRequest(LinkShared& shared, ChangeRequest id, std::span<const uint8_t> value) {
  const ChangeRequestEntry& entry = EntryOf(id);
  std::lock_guard lock(shared.requestLock);
  if (entry.source != DataSource::kImage) {
    SharedBytes& bytes = entry.source == DataSource::kHeld ? shared.held : shared.outgoing;
    // A longer value is cut to the item's length; a shorter one leaves the remaining bytes as they
    // were.
    const size_t n = value.size() < entry.bytes ? value.size() : entry.bytes;
    for (size_t i = 0; i < n; ++i) bytes.Set(entry.sourceOffset + i, value[i]);
  }
  locked::Raise(shared, id);
}

void RaiseSettingBits(LinkShared& shared, ChangeRequest id, uint8_t set, uint8_t clear) {
  const ChangeRequestEntry& entry = EntryOf(id);
  const size_t o = entry.sourceOffset;
  std::lock_guard lock(shared.requestLock);
  uint8_t value = shared.outgoing.Get(o);
  if (Flag(shared, id).load(std::memory_order_relaxed) == 0) {
    value = shared.image.Get(o);
    // A command bit still standing in the image would otherwise be sent again along with an
    // unrelated option change.
    if (id == ChangeRequest::kPanelOptions)
      value &= static_cast<uint8_t>(~status::kPanelCommandBits);
  }
  // Clear acts before set, so a bit named in both ends up set. With value 0101, clear 0001 and set
  // 1000 the result is 1100.
  value = static_cast<uint8_t>((value & ~clear) | set);
  shared.outgoing.Set(o, value);
  locked::Raise(shared, id);
}

void SetWorkingValue(LinkShared& shared, ChangeRequest id, std::span<const uint8_t> value) {
  const ChangeRequestEntry& entry = EntryOf(id);
  if (entry.source != DataSource::kOutgoing) return;
  std::lock_guard lock(shared.requestLock);
  const size_t n = value.size() < entry.bytes ? value.size() : entry.bytes;
  for (size_t i = 0; i < n; ++i) shared.outgoing.Set(entry.sourceOffset + i, value[i]);
}

void ResetOutgoingToImage(LinkShared& shared, ChangeRequest id) {
  const size_t o = EntryOf(id).sourceOffset;
  std::lock_guard lock(shared.requestLock);
  // Tested under the lock, so that no raise can slip in between the test and the write and lose
  // its value.
  if (Flag(shared, id).load(std::memory_order_relaxed) != 0) return;
  shared.outgoing.Set(o, shared.image.Get(o));
}

void WithdrawChangeRequest(LinkShared& shared, ChangeRequest id) {
  std::lock_guard lock(shared.requestLock);
  Flag(shared, id).store(0, std::memory_order_relaxed);
}

bool IsChangeRequestPending(const LinkShared& shared, ChangeRequest id) {
  return shared.pending[static_cast<size_t>(id)].load(std::memory_order_acquire) != 0;
}

void ReadOutgoing(const LinkShared& shared, ChangeRequest id, std::span<uint8_t> value) {
  const ChangeRequestEntry& entry = EntryOf(id);
  std::lock_guard lock(shared.requestLock);
  const size_t n = value.size() < entry.bytes ? value.size() : entry.bytes;
  for (size_t i = 0; i < n; ++i) {
    switch (entry.source) {
      case DataSource::kHeld:
        value[i] = shared.held.Get(entry.sourceOffset + i);
        break;
      case DataSource::kOutgoing:
        value[i] = shared.outgoing.Get(entry.sourceOffset + i);
        break;
      case DataSource::kImage:
        value[i] = shared.outgoing.Get(entry.code + i);
        break;
    }
  }
}

// Pass a span of exactly the item's length: the pending path stops there, while the image path
// fills the whole span.
void ReadStartingValue(const LinkShared& shared, ChangeRequest id, std::span<uint8_t> value) {
  if (IsChangeRequestPending(shared, id)) {
    ReadOutgoing(shared, id, value);
    return;
  }
  const size_t o = EntryOf(id).sourceOffset;
  for (size_t i = 0; i < value.size(); ++i) value[i] = shared.image.Get(o + i);
}

void RaiseIfChanged(LinkShared& shared, ChangeRequest id, std::span<const uint8_t> value) {
  const size_t o = EntryOf(id).sourceOffset;
  // One differing byte sends the whole value: image 10 20 against value 10 25 raises both bytes.
  // An empty value raises nothing.
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != shared.image.Get(o + i)) {
      RaiseChangeRequest(shared, id, value);
      return;
    }
  }
}

void RaisePanelClockRequest(LinkShared& shared, const platform::LocalTime& now) {
  // Adding 100 keeps the year within 0 to 99 even for a negative one: 2031 gives 31, and -1 gives
  // 99.
  const uint8_t clock[5] = {static_cast<uint8_t>(now.minute), static_cast<uint8_t>(now.hour),
                            static_cast<uint8_t>(now.day), static_cast<uint8_t>(now.month),
                            static_cast<uint8_t>(((now.year % 100) + 100) % 100)};
  RaiseChangeRequest(shared, ChangeRequest::kPanelClock, clock);
}

}  // namespace kelvor::link
