#pragma once
// Cuts the byte stream from the panel into requests. The first byte of every request tells its
// length: 7 a poll, 6 a reconnect request (4 bytes), 8 to 112 a change request frame of that
// total length, 1 to 5 a node programmer command (fixed length per command). Anything else is
// noise and is skipped byte by byte; a frame left incomplete for longer than the gap time is
// dropped, since the panel purges its line before every request.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kelvor::sim {

enum class RequestKind { kPoll, kReconnect, kChangeRequest, kNodeCommand };

// Length of a request that starts with this byte; 0 when no request starts with it.
size_t RequestLength(uint8_t firstByte);
RequestKind KindOf(uint8_t firstByte);

class FrameAssembler {
 public:
  static constexpr size_t kMaxFrame = 261;  // the node programmer's write command
  static constexpr uint64_t kGapMicros = 20'000;

  // Feeds one byte received at time nowMicros. Returns true when it completed a frame, which
  // frame() then holds until the next Feed.
  bool Feed(uint8_t byte, uint64_t nowMicros);

  std::span<const uint8_t> frame() const { return {buffer_.data(), length_}; }
  uint64_t firstByteMicros() const { return firstByteMicros_; }
  size_t skippedBytes() const { return skipped_; }

 private:
  std::array<uint8_t, kMaxFrame> buffer_{};
  size_t held_ = 0;
  size_t length_ = 0;
  size_t expected_ = 0;
  uint64_t firstByteMicros_ = 0;
  uint64_t lastByteMicros_ = 0;
  size_t skipped_ = 0;
};

}  // namespace kelvor::sim
