#pragma once
// The boards behind the Display I/O board as the node programmer sees them: the Display I/O
// relays link, erase, start address, write and scan commands; each board keeps a flash memory
// of 524288 bytes that the commands act on as the board's boot loader would. Only the board
// whose link is open is erased and written; block n of a write goes to n * 256 past the last
// 64 KB boundary reached, since block numbers wrap after 255. A board's answers go through its
// answer faults (late, twice, cut short, noise, lost) on the way back.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "tools/dryer-sim/network/answer_faults.h"
#include "tools/dryer-sim/network/network_config.h"
#include "tools/dryer-sim/sim_board.h"

namespace kelvor::sim {

inline constexpr size_t kFlashSize = 524288;

class DryerNetwork final : public NodeCommandHandler {
 public:
  explicit DryerNetwork(std::vector<SimNodeConfig> nodes);

  NodeReply HandleNodeCommand(std::span<const uint8_t> command,
                              std::span<uint8_t> response) override;

  size_t boardCount() const { return boards_.size(); }
  const SimNodeConfig& config(size_t board) const { return boards_[board].config; }
  // A copy of a board's flash (the boards are numbered as configured).
  std::vector<uint8_t> Flash(size_t board) const;
  size_t blocksWritten(size_t board) const;
  bool vanished(size_t board) const;
  // Answers of a board that went out, and that its answer faults lost.
  uint64_t answersGiven(size_t board) const;
  uint64_t answersLost(size_t board) const;

  // Writes NID_nn.bin (nn the node id; NID_nn_2.bin for a second board of the same id) for
  // every board into dir. False and a message on failure.
  bool DumpFlash(const std::filesystem::path& dir, std::string* error) const;

 private:
  struct Board {
    explicit Board(const SimNodeConfig& c, uint32_t seed)
        : config(c), faults(c.answerFaults, seed) {}
    SimNodeConfig config;
    AnswerFaults faults;
    std::vector<uint8_t> flash;
    int refusalsLeft = 0;
    bool vanished = false;
    bool positioned = false;  // a write has set the position since the start address
    size_t position = 0;      // offset of the last block written
    size_t blocksWritten = 0;
  };

  Board* BoardAnswering(int node);
  bool Refuses(Board& b, uint8_t command);
  size_t Answer(std::span<uint8_t> response, std::initializer_list<uint8_t> bytes) const;
  // Carries out one command; *answering is set to the board whose answer it is (left null for
  // the Display I/O's own answers). Returns the answer's length.
  size_t Command(std::span<const uint8_t> command, std::span<uint8_t> response, Board** answering);
  size_t ScanResponse(std::span<uint8_t> response) const;

  mutable std::mutex mutex_;
  std::vector<Board> boards_;
  Board* linked_ = nullptr;
};

}  // namespace kelvor::sim
