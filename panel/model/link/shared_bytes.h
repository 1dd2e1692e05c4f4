#pragma once
// 331 bytes laid out like the status frame, shared by the link thread and the window thread.
// Every byte is read and written whole (relaxed atomics); a 16-bit value is two such bytes.
// The outgoing values are changed under the request lock of the shared state.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace kelvor::link {

inline constexpr size_t kStatusFrameLength = 331;
inline constexpr size_t kStatusCrcCovered = 329;

class SharedBytes {
 public:
  uint8_t Get(size_t offset) const { return bytes_[offset].load(std::memory_order_relaxed); }
  void Set(size_t offset, uint8_t value) { bytes_[offset].store(value, std::memory_order_relaxed); }

  uint16_t U16LowFirst(size_t offset) const {
    return static_cast<uint16_t>(Get(offset) | Get(offset + 1) << 8);
  }
  uint16_t U16HighFirst(size_t offset) const {
    return static_cast<uint16_t>(Get(offset) << 8 | Get(offset + 1));
  }
  // A minutes byte followed by a seconds byte, as seconds.
  uint32_t MinutesSeconds(size_t offset) const { return Get(offset) * 60u + Get(offset + 1); }
  void SetU16LowFirst(size_t offset, uint16_t v) {
    Set(offset, static_cast<uint8_t>(v));
    Set(offset + 1, static_cast<uint8_t>(v >> 8));
  }
  void SetU16HighFirst(size_t offset, uint16_t v) {
    Set(offset, static_cast<uint8_t>(v >> 8));
    Set(offset + 1, static_cast<uint8_t>(v));
  }

 private:
  std::array<std::atomic<uint8_t>, kStatusFrameLength> bytes_{};
};

}  // namespace kelvor::link
