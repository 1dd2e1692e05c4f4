#pragma once
// How one simulated board spoils its answers on the way back, as a faulty board or line would:
// an answer held back, sent twice, cut short, followed by noise, or lost altogether once part
// of the image has been written. The board's flash is unaffected: it does what it was told and
// only its answer goes wrong.

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

#include "tools/dryer-sim/network/network_config.h"
#include "tools/dryer-sim/sim_board.h"

namespace kelvor::sim {

class AnswerFaults {
 public:
  static constexpr size_t kMaxNoiseBytes = 40;
  // Room an answer needs in the response buffer with every fault applied.
  static constexpr size_t RoomFor(size_t answerLength) { return 2 * answerLength + kMaxNoiseBytes; }

  AnswerFaults(const AnswerFaultConfig& config, uint32_t seed) : config_(config), random_(seed) {}

  // The board's answer of `length` bytes at the start of `response`, with blocksWritten blocks
  // in its flash so far: what actually goes out.
  NodeReply Apply(std::span<uint8_t> response, size_t length, size_t blocksWritten);

  uint64_t answersGiven() const { return given_; }
  uint64_t answersLost() const { return lost_; }

 private:
  static bool Every(int n, uint64_t count) {
    return n > 0 && count % static_cast<uint64_t>(n) == 0;
  }

  AnswerFaultConfig config_;
  std::mt19937 random_;
  uint64_t given_ = 0;
  uint64_t lost_ = 0;
};

}  // namespace kelvor::sim
