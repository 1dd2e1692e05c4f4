/*
 * Plays the board's end of the serial line. Run reads bytes, lets the assembler cut them into
 * requests, waits out their wire time and passes each to Respond, which brings the model up to
 * date and writes an answer into a buffer. Delay and noise are only noted by Respond; Run carries
 * them out when it writes. The model belongs to the serving thread, while other threads go through
 * the locked change queue, the locked clock copy and the atomic counters.
 */
#include "tools/dryer-sim/sim_board.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

#include "common/crc16.h"
#include "common/line_settings.h"
#include "tools/dryer-sim/wire.h"

namespace kelvor::sim {

SimBoard::SimBoard(int fd, const Scenario& scenario, SimOptions options)
    : fd_(fd), scenario_(scenario), options_(std::move(options)), model_(scenario) {
  // ApplyTimeline walks the list once from the front and needs it in time order. The stable sort
  // keeps file order for equal times, so the later line is applied last.
  std::stable_sort(scenario_.timeline.begin(), scenario_.timeline.end(),
                   [](const auto& a, const auto& b) { return a.atMillis < b.atMillis; });
  // If the file cannot be opened trace_ stays null, and Trace does nothing.
  if (!options_.traceFile.empty()) trace_ = std::fopen(options_.traceFile.c_str(), "w");
}

// fd_ is not closed here; it stays with the caller.
SimBoard::~SimBoard() {
  if (trace_) std::fclose(trace_);
}

void SimBoard::ApplyTimeline(uint64_t elapsedMillis) {
  // Runs only when a request comes in, so changes that fell due in between are made together: with
  // entries at 1000 and 1500 ms, a request at 1600 ms applies both.
  while (nextTimed_ < scenario_.timeline.size() &&
         scenario_.timeline[nextTimed_].atMillis <= elapsedMillis) {
    model_.Apply(scenario_.timeline[nextTimed_++].assignment);
  }
}

// Only queues the change, so a calling thread never touches the model while a request is being
// answered.
void SimBoard::ChangeAtTheDryer(const Assignment& change) {
  std::lock_guard lock(changesLock_);
  changesAtTheDryer_.push_back(change);
}

void SimBoard::ApplyChangesAtTheDryer() {
  std::lock_guard lock(changesLock_);
  for (const Assignment& change : changesAtTheDryer_) model_.Apply(change);
  changesAtTheDryer_.clear();
}

bool SimBoard::Silent(uint64_t elapsedMillis) const {
  const FaultOptions& f = options_.faults;
  if (f.silentAfterSeconds < 0) return false;
  const double t = static_cast<double>(elapsedMillis) / 1000.0;
  if (t < f.silentAfterSeconds) return false;
  // The end is exclusive: a start of 10 and a length of 5 is silent from 10.0 s up to, but not at,
  // 15.0 s.
  return f.silentForSeconds <= 0 || t < f.silentAfterSeconds + f.silentForSeconds;
}

size_t SimBoard::Respond(std::span<const uint8_t> request, uint64_t elapsedMillis,
                         std::span<uint8_t> out) {
  ++requests_;
  // Cleared first, so that a delay from an earlier node command does not hold back this answer.
  answerDelayMillis_ = 0;
  model_.AdvanceTo(elapsedMillis);
  ApplyTimeline(elapsedMillis);
  // Comes after the timeline, so a change made at the dryer is applied over a timeline entry due
  // at the same request. All of this happens before the silence test: a silent board's state still
  // moves on.
  ApplyChangesAtTheDryer();
  if (request.empty() || Silent(elapsedMillis)) return 0;
  // The size test guards the subtraction, which would wrap to a huge length for a one-byte
  // request.
  const bool crcGood = request.size() >= 3 && CheckFrameCrc(request.data(), request.size() - 2);
  if (KindOf(request[0]) == RequestKind::kNodeCommand) {
    // The network judges its own frames (the node programmer's CRC is not checked by it).
    if (!network_) return 0;
    const NodeReply reply = network_->HandleNodeCommand(request, out);
    answerDelayMillis_ = reply.delayMillis;
    return reply.length;
  }
  if (!crcGood) return 0;  // the board ignores a damaged request
  if (KindOf(request[0]) == RequestKind::kChangeRequest) model_.ApplyChangeRequest(request);

  // Counts status answers only, dropped ones included: with dropEvery = 3 the third, sixth and
  // ninth are lost. A change request was applied above, so it holds even if its answer is dropped.
  ++answers_;
  const FaultOptions& f = options_.faults;
  if (f.dropEvery > 0 && answers_ % static_cast<uint64_t>(f.dropEvery) == 0) return 0;
  // `out` must have room for kStatusFrameLength bytes; building the span from a pointer does not
  // check it.
  std::span<uint8_t, kStatusFrameLength> frame(out.data(), kStatusFrameLength);
  model_.BuildStatusFrame(frame);
  size_t length = kStatusFrameLength;
  if (f.corruptEvery > 0 && answers_ % static_cast<uint64_t>(f.corruptEvery) == 0)
    frame[150] ^= 0x5A;
  if (f.shortenEvery > 0 && answers_ % static_cast<uint64_t>(f.shortenEvery) == 0) --length;
  // Not reached for a dropped answer: with dropEvery = 2 and noiseEvery = 4 the fourth answer is
  // dropped and no noise follows.
  pendingNoise_ = f.noiseEvery > 0 && answers_ % static_cast<uint64_t>(f.noiseEvery) == 0;
  return length;
}

void SimBoard::Trace(uint64_t elapsedMicros, const char* what, std::span<const uint8_t> bytes) {
  if (!trace_) return;
  std::fprintf(trace_, "%10.3f %s", static_cast<double>(elapsedMicros) / 1e6, what);
  for (uint8_t b : bytes) std::fprintf(trace_, " %02X", b);
  std::fputc('\n', trace_);
  // Flushed after each line, so the trace is complete up to the last request even if the process
  // is killed.
  std::fflush(trace_);
}

void SimBoard::Run(const std::atomic<bool>& stop) {
  const uint64_t start = NowMicros();
  std::array<uint8_t, 512> in{};
  std::vector<uint8_t> out(1024);
  while (!stop.load(std::memory_order_relaxed)) {
    pollfd p{fd_, POLLIN, 0};
    // The 20 ms limit lets the loop see stop on a quiet line.
    const int ready = ::poll(&p, 1, 20);
    if (ready <= 0) continue;
    if (!(p.revents & POLLIN)) {
      // No program holds the other end of the line: wait for the next one to open it.
      ::usleep(20000);
      continue;
    }
    const ssize_t n = ::read(fd_, in.data(), in.size());
    if (n <= 0) {
      // Lasting errors would make poll return at once again and again; the pause keeps the loop
      // from spinning.
      if (n < 0 && errno != EAGAIN && errno != EINTR) ::usleep(20000);
      continue;
    }
    for (ssize_t i = 0; i < n; ++i) {
      const uint64_t now = NowMicros();
      if (!assembler_.Feed(in[static_cast<size_t>(i)], now)) continue;
      const auto request = assembler_.frame();
      // The last byte of a request reaches a real board only after the request's wire time.
      if (options_.pace) {
        SleepUntilMicros(assembler_.firstByteMicros() + line::WireTimeMicros(request.size()));
      }
      const uint64_t elapsed = NowMicros() - start;
      Trace(elapsed, "RX", request);
      const size_t length = Respond(request, elapsed / 1000, out);
      // Copies the panel clock only when the model's count has moved, so the lock is not taken for
      // every request.
      if (model_.clockUpdates() != clocksKept_) {
        std::lock_guard lock(clockLock_);
        lastClock_ = model_.panelClock();
        clocksKept_ = model_.clockUpdates();
      }
      // A board that answers late is busy meanwhile: what arrives waits on the line for it.
      const uint64_t answerAt = NowMicros() + uint64_t{answerDelayMillis_} * 1000;
      // Waits in slices of at most 20 ms so that stop can cut a long delay short; the answer is
      // then written without further delay.
      while (NowMicros() < answerAt && !stop.load(std::memory_order_relaxed)) {
        SleepUntilMicros(std::min(answerAt, NowMicros() + 20'000));
      }
      if (length > 0) WriteAtLineRate(fd_, {out.data(), length}, options_.pace);
      if (pendingNoise_) {
        // 1 to 40 bytes. The generator has a fixed seed, so the same requests bring the same noise
        // on each run.
        std::vector<uint8_t> noise(1 + random_() % 40);
        for (auto& b : noise) b = static_cast<uint8_t>(random_());
        WriteAtLineRate(fd_, noise, options_.pace);
        pendingNoise_ = false;
      }
      // Raised only after answer and noise are written, and for unanswered requests too. requests_
      // already rises when Respond starts, so a thread waiting for the answer must watch this
      // count.
      served_.fetch_add(1);
    }
  }
}

}  // namespace kelvor::sim
