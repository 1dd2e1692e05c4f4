/*
 * Keeps one atomic pending flag per change request in the shared link state. Raising a request
 * with a value writes the bytes to the outgoing buffer before the release store of the flag, so a
 * thread that sees the flag through the acquire load also sees those bytes.
 */
#include "panel/link/change_requests.h"

namespace kelvor::link {
void RaiseChangeRequest(LinkShared& shared, ChangeRequest id) {
  shared.pending[static_cast<size_t>(id)].store(1, std::memory_order_release);
}

void RaiseChangeRequest(LinkShared& shared, ChangeRequest id, std::span<const uint8_t> value) {
  const ChangeRequestEntry& entry = EntryOf(id);
  if (entry.source == DataSource::kOutgoing) {
    // A shorter value leaves the rest of the entry's outgoing bytes as they were; a longer one is
    // cut.
    const size_t n = value.size() < entry.bytes ? value.size() : entry.bytes;
    for (size_t i = 0; i < n; ++i) shared.outgoing.Set(entry.sourceOffset + i, value[i]);
  }
  RaiseChangeRequest(shared, id);
}

void WithdrawChangeRequest(LinkShared& shared, ChangeRequest id) {
  shared.pending[static_cast<size_t>(id)].store(0, std::memory_order_relaxed);
}

bool IsChangeRequestPending(const LinkShared& shared, ChangeRequest id) {
  return shared.pending[static_cast<size_t>(id)].load(std::memory_order_acquire) != 0;
}

void RaisePanelClockRequest(LinkShared& shared, const platform::LocalTime& now) {
  // Adding 100 before the second remainder keeps the year in 0 to 99: 2031 gives 31, and -1 gives
  // 99.
  const uint8_t clock[5] = {static_cast<uint8_t>(now.minute), static_cast<uint8_t>(now.hour),
                            static_cast<uint8_t>(now.day), static_cast<uint8_t>(now.month),
                            static_cast<uint8_t>(((now.year % 100) + 100) % 100)};
  RaiseChangeRequest(shared, ChangeRequest::kPanelClock, clock);
}

}  // namespace kelvor::link
