#pragma once
// A status image fed with frames the way the link thread feeds it, and what the decoding asked
// of the window thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/crc16.h"
#include "panel/model/link/change_request_builder.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/status_decoder.h"

namespace kelvor::link {

class DecoderTest : public ::testing::Test {
 protected:
  // Sets values of the board's next frame; the frame keeps them until they are set again.
  void Board(std::initializer_list<std::pair<size_t, uint8_t>> values) {
    for (auto [offset, value] : values) frame_[offset] = value;
  }
  // Decodes the board's frame; returns the repaints it asked for and keeps its layout requests.
  uint32_t Decode() {
    AppendFrameCrc(frame_.data(), 329);
    DecodeStatusFrame(frame_.data(), shared_);
    layout_ = shared_.windows.TakeLayout();
    return shared_.windows.TakeRepaints();
  }
  bool Pending(ChangeRequest id) const { return IsChangeRequestPending(shared_, id); }
  // The next change request frame without its CRC; empty when the cycle would send a poll.
  std::vector<uint8_t> BuildFrame() {
    uint8_t send[kSendBufferLength] = {};
    if (!BuildChangeRequestFrame(send, shared_)) return {};
    return std::vector<uint8_t>(send, send + send[0] - 2);
  }

  LinkShared shared_;
  // Zeros like the image at start, motion byte A included.
  std::vector<uint8_t> frame_ = [] {
    std::vector<uint8_t> f(331, 0);
    f[status::kMotionByteA] = kMotionByteAStart;
    return f;
  }();
  uint32_t layout_ = 0;
};

}  // namespace kelvor::link
