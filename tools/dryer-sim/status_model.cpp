/*
 * Keeps the simulated dryer's status bytes and turns them into frames. Scenario assignments write
 * straight into the array, while the items of a change request are bounds checked here and handed
 * to the board model, which works on the same array. A status frame is a copy of that array with
 * its first three bytes zeroed and a CRC at its end.
 */
#include "tools/dryer-sim/status_model.h"

#include "common/crc16.h"

namespace kelvor::sim {
StatusModel::StatusModel(const Scenario& scenario) {
  for (const Assignment& a : scenario.initial) Apply(a);
}

void StatusModel::Apply(const Assignment& a) {
  const size_t o = static_cast<size_t>(a.offset);
  const uint32_t v = a.value;
  switch (a.encoding) {
    case Encoding::kByte:
      state_[o] = static_cast<uint8_t>(v);
      break;
    case Encoding::kU16Le:
      state_[o] = static_cast<uint8_t>(v);
      state_[o + 1] = static_cast<uint8_t>(v >> 8);
      break;
    case Encoding::kU16Be:
      state_[o] = static_cast<uint8_t>(v >> 8);
      state_[o + 1] = static_cast<uint8_t>(v);
      break;
    // Minutes first, then seconds: 125 is stored as 2 and 5.
    case Encoding::kMinSec:
      state_[o] = static_cast<uint8_t>(v / 60);
      state_[o + 1] = static_cast<uint8_t>(v % 60);
      break;
    case Encoding::kU32Le:
      for (int i = 0; i < 4; ++i) state_[o + i] = static_cast<uint8_t>(v >> (8 * i));
      break;
  }
}

// Each item goes to the board as soon as it passes its checks, so a false return can leave earlier
// items applied.
bool StatusModel::ApplyChangeRequest(std::span<const uint8_t> frame) {
  if (frame.size() < 4) return false;
  const size_t end = frame.size() - 2;  // the CRC
  size_t pos = 2;
  for (int item = 0; item < frame[1]; ++item) {
    if (pos + 3 > end) return false;
    const size_t offset = static_cast<size_t>(frame[pos]) * 256 + frame[pos + 1];
    const size_t n = frame[pos + 2];
    // Offsets stop short of the status frame's two CRC bytes: at offset 328 one byte fits, two do
    // not.
    if (n == 0 || pos + 3 + n > end || offset + n > kStatusFrameLength - 2) return false;
    board_.ApplyItem(offset, frame.subspan(pos + 3, n));
    pos += 3 + n;
  }
  return pos == end;
}

void StatusModel::BuildStatusFrame(std::span<uint8_t, kStatusFrameLength> out) const {
  for (size_t i = 0; i < kStatusFrameLength; ++i) out[i] = state_[i];
  out[0] = out[1] = out[2] = 0;
  AppendFrameCrc(out.data(), kStatusFrameLength - 2);
}

}  // namespace kelvor::sim
