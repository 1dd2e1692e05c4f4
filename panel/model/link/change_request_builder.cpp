#include "panel/model/link/change_request_builder.h"

#include "panel/model/link/change_requests.h"
#include "panel/model/link/status_bits.h"

namespace kelvor::link {
namespace {

// Items are added while the frame is shorter than this; the longest item that still starts
// below it ends at byte 106.
constexpr size_t kItemLengthLimit = 100;
constexpr size_t kHeaderLength = 2;
constexpr size_t kCrcLength = 2;
constexpr size_t kItemHeaderLength = 3;

uint8_t SourceByte(const LinkShared& shared, const ChangeRequestEntry& entry, size_t i) {
  const size_t offset = entry.sourceOffset + i;
  switch (entry.source) {
    case DataSource::kImage:
      return shared.image.Get(offset);
    case DataSource::kHeld:
      return shared.held.Get(offset);
    case DataSource::kOutgoing:
      break;
  }
  return shared.outgoing.Get(offset);
}

}  // namespace

bool BuildChangeRequestFrame(uint8_t* sendBuffer, LinkShared& shared) {
  const auto& table = ChangeRequestTable();
  // A raise waits while the items are taken, so each is its old value or its new one, whole.
  std::lock_guard lock(shared.requestLock);
  size_t length = kHeaderLength;
  uint8_t items = 0;
  for (size_t id = 0; id < kChangeRequestCount; ++id) {
    std::atomic<uint8_t>& flag = shared.pending[id];
    if (flag.load(std::memory_order_acquire) == 0) continue;
    const ChangeRequestEntry& entry = table[id];
    if (length >= kItemLengthLimit && !entry.noLengthLimit) continue;
    if (entry.confirmation == Confirmation::kOneShot ||
        entry.confirmation == Confirmation::kOneShotOrEcho) {
      flag.store(0, std::memory_order_relaxed);
    }

    uint8_t* item = sendBuffer + length;
    item[0] = static_cast<uint8_t>(entry.code / 256);
    item[1] = static_cast<uint8_t>(entry.code % 256);
    item[2] = entry.bytes;
    for (size_t i = 0; i < entry.bytes; ++i)
      item[kItemHeaderLength + i] = SourceByte(shared, entry, i);
    length += kItemHeaderLength + entry.bytes;
    ++items;

    if (id == static_cast<size_t>(ChangeRequest::kPanelOptions)) {
      // The commands went out with this frame; a press that comes after it raises them anew.
      const uint8_t sent = item[kItemHeaderLength];
      shared.outgoing.Set(entry.sourceOffset,
                          static_cast<uint8_t>(sent & ~status::kPanelCommandBits));
    }
  }
  sendBuffer[0] = static_cast<uint8_t>(length + kCrcLength);
  sendBuffer[1] = items;
  return items > 0;
}

}  // namespace kelvor::link
