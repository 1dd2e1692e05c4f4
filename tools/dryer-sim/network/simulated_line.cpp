#include "tools/dryer-sim/network/simulated_line.h"

#include "common/line_settings.h"

namespace kelvor::sim {

ptrdiff_t SimulatedLine::Read(std::span<uint8_t> buffer) {
  size_t n = 0;
  while (n < buffer.size() && !input_.empty()) {
    buffer[n++] = input_.front();
    input_.pop_front();
  }
  return static_cast<ptrdiff_t>(n);
}

ptrdiff_t SimulatedLine::Write(std::span<const uint8_t> bytes) {
  for (uint8_t b : bytes) {
    // Time runs at the line rate, so that a request is never taken for two.
    nowMicros_ += line::WireTimeMicros(1);
    if (!assembler_.Feed(b, nowMicros_)) continue;
    ++requests_;
    const size_t length = board_.Respond(assembler_.frame(), nowMicros_ / 1000, answer_);
    input_.insert(input_.end(), answer_.begin(), answer_.begin() + static_cast<ptrdiff_t>(length));
  }
  // A pause between writes ends any partial frame, as the gap on the line would.
  nowMicros_ += FrameAssembler::kGapMicros + 1;
  return static_cast<ptrdiff_t>(bytes.size());
}

}  // namespace kelvor::sim
