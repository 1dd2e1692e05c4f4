/*
 * Gathers bytes in one buffer until the count foretold by the first byte is reached, then releases
 * the frame; the gap check runs before the new byte is judged, so a stale beginning cannot swallow
 * the start of the next request.
 */
#include "tools/dryer-sim/frame_assembler.h"

namespace kelvor::sim {

size_t RequestLength(uint8_t firstByte) {
  switch (firstByte) {
    case 1:
      return 6;  // link command
    case 2:
      return 6;  // erase command
    case 3:
      return 5;  // start address command
    case 4:
      return 261;  // write command
    case 5:
      return 4;  // scan command
    case 6:
      return 4;  // reconnect request
    case 7:
      return 7;  // poll request
    default:
      return (firstByte >= 8 && firstByte <= 112) ? firstByte : 0;
  }
}

RequestKind KindOf(uint8_t firstByte) {
  if (firstByte >= 1 && firstByte <= 5) return RequestKind::kNodeCommand;
  if (firstByte == 6) return RequestKind::kReconnect;
  if (firstByte == 7) return RequestKind::kPoll;
  return RequestKind::kChangeRequest;
}

bool FrameAssembler::Feed(uint8_t byte, uint64_t nowMicros) {
  length_ = 0;
  if (held_ > 0 && nowMicros - lastByteMicros_ > kGapMicros) {
    skipped_ += held_;
    held_ = 0;
  }
  lastByteMicros_ = nowMicros;
  if (held_ == 0) {
    expected_ = RequestLength(byte);
    if (expected_ == 0) {
      ++skipped_;
      return false;
    }
    firstByteMicros_ = nowMicros;
  }
  buffer_[held_++] = byte;
  if (held_ < expected_) return false;
  // held_ returns to 0 while the bytes stay in buffer_, so frame() remains readable until the next
  // Feed sets length_ to 0.
  length_ = held_;
  held_ = 0;
  return true;
}

}  // namespace kelvor::sim
