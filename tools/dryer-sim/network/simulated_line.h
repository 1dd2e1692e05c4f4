#pragma once
// The serial line and the simulated Display I/O board in one process, without a terminal: what
// a program writes is cut into requests and answered by the board, and the answers wait to be
// read. For tests and tools that drive a program themselves.
//
// Without a clock no time passes on the line: an answer is readable as soon as its request has
// been written. With a clock (a test's fake clock) the line keeps the times of the real one: a
// request reaches the board after its wire time, the answer's bytes become readable one
// character time apart after that (later when the board holds its answer back, and never
// before the board's previous answer has ended), so a program reading the line can catch an
// answer half-way, as it would on the wire.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>

#include "platform/clock.h"
#include "platform/serial_port.h"
#include "tools/dryer-sim/frame_assembler.h"
#include "tools/dryer-sim/sim_board.h"

namespace kelvor::sim {

class SimulatedLine final : public platform::SerialPort {
 public:
  explicit SimulatedLine(SimBoard& board) : board_(board) {}
  SimulatedLine(SimBoard& board, const platform::Clock& clock) : board_(board), clock_(&clock) {}

  ptrdiff_t Read(std::span<uint8_t> buffer) override;
  ptrdiff_t Write(std::span<const uint8_t> bytes) override;
  // Discards what has arrived; what is still on its way comes all the same.
  void Purge() override;
  void PurgeOutput() override {}

  uint64_t requests() const { return requests_; }
  // When the next byte on its way becomes readable, in milliseconds of the clock (rounded up);
  // nullopt when nothing is on its way or the line has no clock.
  std::optional<uint64_t> nextArrivalMillis() const;

 private:
  struct Arriving {
    uint64_t atMicros;
    uint8_t byte;
  };
  uint64_t NowMicros() const;
  bool Arrived(const Arriving& a) const { return !clock_ || a.atMicros <= NowMicros(); }

  SimBoard& board_;
  const platform::Clock* clock_ = nullptr;
  FrameAssembler assembler_;
  std::deque<Arriving> input_;
  std::array<uint8_t, 1024> answer_{};
  uint64_t lineMicros_ = 0;         // the line's time (without a clock: it runs only while writing)
  uint64_t answersFreeMicros_ = 0;  // the board's last answer has left the line by then
  uint64_t requests_ = 0;
};

}  // namespace kelvor::sim
