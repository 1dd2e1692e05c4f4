// What one link cycle costs: the status decoding (steady and fully changed frames), the change
// request builder, the frame check, and the whole cycle; and that a cycle allocates nothing.
#include <benchmark/benchmark.h>

#include <array>

#include "common/crc16.h"
#include "panel/model/link/change_request_builder.h"
#include "panel/model/link/change_requests.h"
#include "panel/model/link/controller_link.h"
#include "panel/model/link/status_decoder.h"
#include "support/allocation_count.h"
#include "support/fixed_answer_port.h"

namespace kelvor::link {
namespace {

using Frame = std::array<uint8_t, kStatusFrameLength>;

Frame FilledFrame(uint8_t value) {
  Frame f;
  f.fill(value);
  AppendFrameCrc(f.data(), kStatusCrcCovered);
  return f;
}

// A steady dryer: a plausible mix of values that repeats frame after frame.
Frame SteadyFrame() {
  Frame f{};
  for (size_t o = 3; o < kStatusCrcCovered; ++o) f[o] = static_cast<uint8_t>(o * 37 + 11);
  AppendFrameCrc(f.data(), kStatusCrcCovered);
  return f;
}

using kelvor::testing::AllocationCount;
using kelvor::testing::FixedAnswerPort;

void CheckNoAllocations(benchmark::State& state, uint64_t before) {
  const uint64_t allocations = AllocationCount() - before;
  state.counters["allocs_per_call"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (allocations != 0) state.SkipWithError("the link cycle allocated on the heap");
}

void BM_StatusFrameCrc(benchmark::State& state) {
  const Frame frame = SteadyFrame();
  for (auto _ : state) benchmark::DoNotOptimize(CheckFrameCrc(frame.data(), kStatusCrcCovered));
}
BENCHMARK(BM_StatusFrameCrc);

void BM_DecodeUnchangedFrame(benchmark::State& state) {
  LinkShared shared;
  const Frame frame = SteadyFrame();
  DecodeStatusFrame(frame.data(), shared);
  const uint64_t before = AllocationCount();
  for (auto _ : state) {
    DecodeStatusFrame(frame.data(), shared);
    benchmark::ClobberMemory();
  }
  CheckNoAllocations(state, before);
}
BENCHMARK(BM_DecodeUnchangedFrame);

// Two frames that differ in every byte, in turn: every value changes, every rule runs.
void BM_DecodeEveryValueChanged(benchmark::State& state) {
  LinkShared shared;
  const Frame frames[2] = {FilledFrame(0x55), FilledFrame(0xAA)};
  size_t next = 0;
  const uint64_t before = AllocationCount();
  for (auto _ : state) {
    DecodeStatusFrame(frames[next].data(), shared);
    next ^= 1;
    // The window thread takes what the decoding asked for.
    benchmark::DoNotOptimize(shared.windows.TakeRepaints());
    benchmark::DoNotOptimize(shared.windows.TakeLayout());
  }
  CheckNoAllocations(state, before);
}
BENCHMARK(BM_DecodeEveryValueChanged);

void BM_BuildNothingPending(benchmark::State& state) {
  LinkShared shared;
  uint8_t send[kSendBufferLength];
  for (auto _ : state) benchmark::DoNotOptimize(BuildChangeRequestFrame(send, shared));
}
BENCHMARK(BM_BuildNothingPending);

void BM_BuildEverythingPending(benchmark::State& state) {
  LinkShared shared;
  for (size_t id = 0; id < kChangeRequestCount; ++id) RaiseChangeRequest(shared, ChangeRequest(id));
  uint8_t send[kSendBufferLength];
  const uint64_t before = AllocationCount();
  for (auto _ : state) {
    // The one-shot requests are taken by every frame; raise them again as their screens would.
    RaiseChangeRequest(shared, ChangeRequest::kPanelClock);
    RaiseChangeRequest(shared, ChangeRequest::kPanelOptions);
    benchmark::DoNotOptimize(BuildChangeRequestFrame(send, shared));
  }
  CheckNoAllocations(state, before);
}
BENCHMARK(BM_BuildEverythingPending);

// The whole cycle: read, check, decode, build, write. Argument 1: a setting is pending.
void BM_LinkCycle(benchmark::State& state) {
  LinkShared shared;
  ControllerLink link(shared);
  const Frame frame = SteadyFrame();
  FixedAnswerPort port(frame.data(), frame.size());
  if (state.range(0)) {
    const uint8_t setpoint[] = {200, 0};
    RaiseChangeRequest(shared, ChangeRequest::kGrainHighSetpoint, setpoint);  // never confirmed
  }
  link.RunCycle(port);
  const uint64_t before = AllocationCount();
  for (auto _ : state) {
    link.RunCycle(port);
    benchmark::DoNotOptimize(port.written());
  }
  CheckNoAllocations(state, before);
}
BENCHMARK(BM_LinkCycle)->Arg(0)->Arg(1);

}  // namespace
}  // namespace kelvor::link

BENCHMARK_MAIN();
