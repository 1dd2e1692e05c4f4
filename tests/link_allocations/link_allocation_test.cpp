// The link cycle allocates nothing, whatever the frames bring and whatever is pending: a panel
// that runs for months must not grow or fragment its heap 350 ms at a time.
#include <gtest/gtest.h>

#include <array>

#include "common/crc16.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/controller_link.h"
#include "support/allocation_count.h"
#include "support/fixed_answer_port.h"

namespace kelvor::link {
namespace {

using kelvor::testing::AllocationCount;

std::array<uint8_t, kStatusFrameLength> Frame(uint8_t fill) {
  std::array<uint8_t, kStatusFrameLength> f;
  f.fill(fill);
  AppendFrameCrc(f.data(), kStatusCrcCovered);
  return f;
}

TEST(LinkAllocations, NoCycleAllocates) {
  // Frames that differ in every byte, in turn, run every rule of the decoding: a warning to be
  // recorded, the knob, the screen mode, the auto-start end; and a damaged frame between them.
  const auto first = Frame(0x55), second = Frame(0xAA);
  auto damaged = Frame(0x33);
  damaged[100] ^= 1;
  LinkShared shared;
  platform::FakeClock clock;
  shared.shutdowns.SetClock(&clock);
  ControllerLink link(shared);
  kelvor::testing::FixedAnswerPort port(first.data(), first.size());
  link.RunCycle(port);

  const uint8_t setpoint[] = {200, 0};
  const uint64_t before = AllocationCount();
  for (int cycle = 0; cycle < 300; ++cycle) {
    const auto& answer = cycle % 3 == 0 ? first : cycle % 3 == 1 ? second : damaged;
    port.Answer(answer.data(), answer.size());
    if (cycle % 10 == 0) {
      for (size_t id = 0; id < kChangeRequestCount; ++id)
        RaiseChangeRequest(shared, ChangeRequest(id));
    }
    RaiseChangeRequest(shared, ChangeRequest::kGrainHighSetpoint, setpoint);
    if (cycle % 7 == 0) shared.link.reconnectFlag.store(1);
    ASSERT_TRUE(link.RunCycle(port));
    ShutdownEvent recorded;
    while (shared.shutdowns.queue.Pop(recorded)) {
    }
    shared.windows.TakeRepaints();
    shared.windows.TakeLayout();
  }
  EXPECT_EQ(AllocationCount() - before, 0u);
  EXPECT_GT(port.written(), 0u);
}

}  // namespace
}  // namespace kelvor::link
