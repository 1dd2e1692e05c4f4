#include "tools/dryer-sim/network/simulated_line.h"

#include <algorithm>

#include "common/line_settings.h"

namespace kelvor::sim {

uint64_t SimulatedLine::NowMicros() const {
  return clock_ ? clock_->MonotonicMillis() * 1000 : lineMicros_;
}

ptrdiff_t SimulatedLine::Read(std::span<uint8_t> buffer) {
  size_t n = 0;
  while (n < buffer.size() && !input_.empty() && Arrived(input_.front())) {
    buffer[n++] = input_.front().byte;
    input_.pop_front();
  }
  return static_cast<ptrdiff_t>(n);
}

void SimulatedLine::Purge() {
  while (!input_.empty() && Arrived(input_.front())) input_.pop_front();
}

std::optional<uint64_t> SimulatedLine::nextArrivalMillis() const {
  if (!clock_ || input_.empty()) return std::nullopt;
  return (input_.front().atMicros + 999) / 1000;
}

ptrdiff_t SimulatedLine::Write(std::span<const uint8_t> bytes) {
  const uint64_t character = line::WireTimeMicros(1);
  if (clock_) lineMicros_ = std::max(lineMicros_, NowMicros());
  for (uint8_t b : bytes) {
    // Time runs at the line rate, so that a request is never taken for two.
    lineMicros_ += character;
    if (!assembler_.Feed(b, lineMicros_)) continue;
    ++requests_;
    const size_t length = board_.Respond(assembler_.frame(), lineMicros_ / 1000, answer_);
    // A board that answers late is busy meanwhile: its later answers follow the late one.
    uint64_t at =
        std::max(lineMicros_ + uint64_t{board_.answerDelayMillis()} * 1000, answersFreeMicros_);
    for (size_t i = 0; i < length; ++i) input_.push_back({at += character, answer_[i]});
    answersFreeMicros_ = std::max(answersFreeMicros_, at);
  }
  // Without a clock a pause between writes ends any partial frame, as the gap on the line would;
  // with one, the gap is the real one.
  if (!clock_) lineMicros_ += FrameAssembler::kGapMicros + 1;
  return static_cast<ptrdiff_t>(bytes.size());
}

}  // namespace kelvor::sim
