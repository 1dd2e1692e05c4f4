// Whatever arrives on the line, the link cycle writes only well-formed requests: a poll, a
// reconnect request, or a change request frame of 8 to 112 bytes with its CRC.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/crc16.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/controller_link.h"
#include "panel/model/link/link_frames.h"

namespace {

using namespace kelvor::link;

void CheckRequest(const std::vector<uint8_t>& w) {
  if (w.size() < 4 || !kelvor::CheckFrameCrc(w.data(), w.size() - 2)) __builtin_trap();
  if (w[0] == kPollRequestKind) {
    if (w.size() != kPollRequestCovered + 2) __builtin_trap();
  } else if (w[0] == kReconnectRequestKind) {
    if (w.size() != kReconnectRequestCovered + 2) __builtin_trap();
  } else if (w[0] != w.size() || w.size() < kMinChangeRequestLength ||
             w.size() > kMaxChangeRequestLength) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  LinkShared shared;
  ControllerLink link(shared);
  kelvor::platform::MemorySerialPort port;
  const uint8_t options = data[0];
  // Some settings pending, so change request frames go out too.
  for (size_t id = 0; id < kChangeRequestCount; id += 1 + (options & 7)) {
    RaiseChangeRequest(shared, ChangeRequest(id));
  }
  const uint8_t* bytes = data + 1;
  size_t left = size - 1;
  while (left > 0) {
    // Chunks of the input as what arrived during one cycle; with bit 7 of the first byte set a
    // 331-byte chunk gets a valid CRC, so the decoding runs on it.
    const size_t chunk =
        left < kStatusFrameLength ? left : (bytes[0] % 2 ? kStatusFrameLength : 1 + bytes[0] % 400);
    const size_t n = chunk < left ? chunk : left;
    std::vector<uint8_t> arrived(bytes, bytes + n);
    if ((options & 0x80) && n == kStatusFrameLength)
      kelvor::AppendFrameCrc(arrived.data(), kStatusCrcCovered);
    port.Feed(arrived);
    if (options & 0x40) shared.link.reconnectFlag.store(1);
    link.RunCycle(port);
    for (const auto& w : port.TakeWrites()) CheckRequest(w);
    bytes += n;
    left -= n;
  }
  return 0;
}
