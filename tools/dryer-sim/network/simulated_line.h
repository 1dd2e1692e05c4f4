#pragma once
// The serial line and the simulated Display I/O board in one process, without a terminal: what
// a program writes is cut into requests and answered by the board at once, and the answers wait
// to be read. For tests and tools that drive a program's tick themselves.

#include <array>
#include <cstdint>
#include <deque>
#include <span>

#include "platform/serial_port.h"
#include "tools/dryer-sim/frame_assembler.h"
#include "tools/dryer-sim/sim_board.h"

namespace kelvor::sim {

class SimulatedLine final : public platform::SerialPort {
 public:
  explicit SimulatedLine(SimBoard& board) : board_(board) {}

  ptrdiff_t Read(std::span<uint8_t> buffer) override;
  ptrdiff_t Write(std::span<const uint8_t> bytes) override;
  void Purge() override { input_.clear(); }
  void PurgeOutput() override {}

  uint64_t requests() const { return requests_; }

 private:
  SimBoard& board_;
  FrameAssembler assembler_;
  std::deque<uint8_t> input_;
  std::array<uint8_t, 1024> answer_{};
  uint64_t nowMicros_ = 0;
  uint64_t requests_ = 0;
};

}  // namespace kelvor::sim
