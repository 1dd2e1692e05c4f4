/*
 * Turns one finished answer into what goes out on the line, changing only the response buffer, the
 * length and the delay, and counting given and lost answers separately.
 */
#include "tools/dryer-sim/network/answer_faults.h"

#include <algorithm>

namespace kelvor::sim {

NodeReply AnswerFaults::Apply(std::span<uint8_t> response, size_t length, size_t blocksWritten) {
  if (length == 0) return {};
  const AnswerFaultConfig& f = config_;
  // A negative block limit switches the loss off, and silentAnswers of 0 makes it permanent.
  if (f.silentAfterBlocks >= 0 && blocksWritten >= static_cast<size_t>(f.silentAfterBlocks) &&
      (f.silentAnswers == 0 || lost_ < static_cast<uint64_t>(f.silentAnswers))) {
    ++lost_;
    return {};
  }
  ++given_;
  NodeReply reply{length, 0};
  // Cutting comes first, so a doubled answer repeats the cut form: 10 bytes become 9, then 18.
  if (Every(f.cutEvery, given_)) --reply.length;
  if (Every(f.twiceEvery, given_) && response.size() >= 2 * reply.length) {
    std::copy_n(response.begin(), reply.length,
                response.begin() + static_cast<ptrdiff_t>(reply.length));
    reply.length *= 2;
  }
  if (Every(f.noiseEvery, given_)) {
    const size_t noise = std::min(1 + random_() % kMaxNoiseBytes, response.size() - reply.length);
    for (size_t i = 0; i < noise; ++i) response[reply.length + i] = static_cast<uint8_t>(random_());
    reply.length += noise;
  }
  if (Every(f.lateEvery, given_)) reply.delayMillis = f.lateMillis;
  return reply;
}

}  // namespace kelvor::sim
