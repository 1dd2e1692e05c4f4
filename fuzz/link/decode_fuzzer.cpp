// Any status frame that passes the check, against any pending requests and outgoing values:
// the decoding and the next change request frame must stay inside their buffers, and the frame
// must be well formed.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/crc16.h"
#include "panel/model/link/change_request_builder.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/link_frames.h"
#include "panel/model/link/status_decoder.h"
#include "platform/clock.h"

namespace {

using namespace kelvor::link;

// Takes the next n bytes of the input, zeros once it runs out.
struct Input {
  const uint8_t* data;
  size_t size;
  void Take(uint8_t* out, size_t n) {
    const size_t k = n < size ? n : size;
    std::memcpy(out, data, k);
    std::memset(out + k, 0, n - k);
    data += k;
    size -= k;
  }
  uint8_t Byte() {
    uint8_t b;
    Take(&b, 1);
    return b;
  }
};

void CheckChangeRequestFrame(const uint8_t* send) {
  const size_t length = send[0];
  if (length < kMinChangeRequestLength || length > kMaxChangeRequestLength) __builtin_trap();
  size_t pos = 2;
  for (int item = 0; item < send[1]; ++item) {
    const size_t n = send[pos + 2];
    if (n < 1 || n > 5) __builtin_trap();
    pos += 3 + n;
    if (pos > length - 2) __builtin_trap();
  }
  if (pos != length - 2) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in{data, size};
  static LinkShared state;  // kept across inputs: the image remembers like the panel's
  LinkShared* shared = &state;
  static kelvor::platform::FakeClock clock;
  shared->shutdowns.SetClock(&clock);
  ShutdownEvent drained;
  while (shared->shutdowns.queue.Pop(drained)) {
  }

  const uint8_t options = in.Byte();
  shared->meterRoll.panelKeys.store(options & 1);
  shared->meterRoll.speedDialogOpen.store((options >> 1) & 1);
  shared->marks.mainScreenShown.store((options >> 2) & 1);
  shared->deferred.dipswitchReminderDismissed.store((options >> 3) & 1);
  if (options & 0x10) {
    for (int i = 0; i < 100; ++i) shared->shutdowns.LowerHoldOff();
  }

  uint8_t pending[kChangeRequestCount];
  in.Take(pending, sizeof pending);
  uint8_t outgoing[kStatusFrameLength];
  in.Take(outgoing, sizeof outgoing);
  for (size_t o = 0; o < kStatusFrameLength; ++o) shared->outgoing.Set(o, outgoing[o]);
  for (size_t id = 0; id < kChangeRequestCount; ++id) {
    if (pending[id] & 1)
      RaiseChangeRequest(*shared, ChangeRequest(id));
    else
      WithdrawChangeRequest(*shared, ChangeRequest(id));
  }

  // Two frames in turn, each with a good CRC, then a change request frame after each.
  for (int f = 0; f < 2; ++f) {
    uint8_t frame[kStatusFrameLength];
    in.Take(frame, kStatusCrcCovered);
    kelvor::AppendFrameCrc(frame, kStatusCrcCovered);
    DecodeStatusFrame(frame, *shared);
    shared->windows.TakeRepaints();
    shared->windows.TakeLayout();
    uint8_t send[kSendBufferLength];
    std::memset(send, 0xEE, sizeof send);
    if (BuildChangeRequestFrame(send, *shared)) CheckChangeRequestFrame(send);
  }
  return 0;
}
