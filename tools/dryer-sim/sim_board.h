#pragma once
// The Display I/O board on the simulator's end of the line: cuts requests out of the byte
// stream, waits out their wire time, answers a poll, reconnect or change request with a status
// frame of the simulated dryer, and hands node programmer commands to the dryer network.
// Faults can be scripted: silence, dropped, corrupted or shortened answers, noise.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "tools/dryer-sim/frame_assembler.h"
#include "tools/dryer-sim/scenario.h"
#include "tools/dryer-sim/status_model.h"

namespace kelvor::sim {

struct FaultOptions {
  double silentAfterSeconds = -1;  // start of a silent spell; negative: never
  double silentForSeconds = 0;     // its length; 0 with a start: silent to the end
  int dropEvery = 0;               // every Nth status answer is not sent
  int corruptEvery = 0;            // every Nth has one byte changed (its CRC then fails)
  int shortenEvery = 0;            // every Nth loses its last byte
  int noiseEvery = 0;              // after every Nth, a burst of random bytes follows
};

struct SimOptions {
  bool pace = true;
  std::string traceFile;
  FaultOptions faults;
};

// What the dryer network sends back for one node programmer command: the bytes written into
// the response (0: no answer), and how long the board holds them back first.
struct NodeReply {
  size_t length = 0;
  uint32_t delayMillis = 0;
};

// The node programmer's side of the board (the dryer network).
class NodeCommandHandler {
 public:
  virtual ~NodeCommandHandler() = default;
  virtual NodeReply HandleNodeCommand(std::span<const uint8_t> command,
                                      std::span<uint8_t> response) = 0;
};

class SimBoard {
 public:
  SimBoard(int fd, const Scenario& scenario, SimOptions options);
  ~SimBoard();

  void SetNodeCommandHandler(NodeCommandHandler* handler) { network_ = handler; }

  // Serves the line until stop is set.
  void Run(const std::atomic<bool>& stop);

  // One complete request, received elapsedMillis after the start: writes the answer into out
  // and returns its length (0: no answer). Applies the timeline and the faults.
  size_t Respond(std::span<const uint8_t> request, uint64_t elapsedMillis, std::span<uint8_t> out);
  // How long the answer of the last Respond is to be held back (a board that answers late).
  uint32_t answerDelayMillis() const { return answerDelayMillis_; }

  StatusModel& model() { return model_; }
  // A setting changed at the dryer itself (its own keys), from any thread: the dryer holds it
  // from the next request it answers.
  void ChangeAtTheDryer(const Assignment& change);
  // Counts readable from another thread: requests taken, and requests fully dealt with (the
  // answer, if any, written to the line).
  uint64_t requestsSeen() const { return requests_.load(); }
  uint64_t requestsServed() const { return served_.load(); }
  // The last clock setting of the panel the board kept (minute, hour, day, month, year mod 100;
  // zeros before the first), readable from another thread.
  std::array<uint8_t, 5> lastClockSetting() const {
    std::lock_guard lock(clockLock_);
    return lastClock_;
  }

 private:
  void ApplyTimeline(uint64_t elapsedMillis);
  void ApplyChangesAtTheDryer();
  bool Silent(uint64_t elapsedMillis) const;
  void Trace(uint64_t elapsedMicros, const char* what, std::span<const uint8_t> bytes);

  int fd_;
  Scenario scenario_;
  SimOptions options_;
  StatusModel model_;
  FrameAssembler assembler_;
  NodeCommandHandler* network_ = nullptr;
  size_t nextTimed_ = 0;
  std::mutex changesLock_;
  std::vector<Assignment> changesAtTheDryer_;
  std::atomic<uint64_t> requests_{0};
  std::atomic<uint64_t> served_{0};
  int clocksKept_ = 0;  // the model's count of clock settings when lastClock_ was taken
  mutable std::mutex clockLock_;
  std::array<uint8_t, 5> lastClock_{};
  uint64_t answers_ = 0;
  bool pendingNoise_ = false;
  uint32_t answerDelayMillis_ = 0;
  std::mt19937 random_{12345};
  FILE* trace_ = nullptr;
};

}  // namespace kelvor::sim
