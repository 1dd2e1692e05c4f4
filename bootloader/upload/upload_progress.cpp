// How far an upload has come and how long it will still take: the boards' images measured at
// the start, and what remains of each at the line's least time.
#include <algorithm>
#include <utility>

#include "bootloader/upload/node_programmer.h"

namespace kelvor::boot {

// The images' lengths, for the time the upload will take; each file is converted once here and
// again when its board's turn comes, as the log tells.
void NodeProgrammer::PlanUpload() {
  plan_.clear();
  planFloorMicros_ = uint64_t{kFinishPauseMillis} * 1000;
  uploadStartedAt_ = clock_.MonotonicMillis();
  std::vector<std::pair<std::string, std::optional<size_t>>> converted;
  HexImage scratch;
  for (int node : kUploadOrder) {
    if (!WillProgram(node)) continue;
    const FirmwareFile* file =
        FindFirmwareFile(files_, FirmwareFileName(node, presence().moistureControlGeneration));
    auto known = std::find_if(converted.begin(), converted.end(),
                              [&](const auto& c) { return c.first == file->name; });
    if (known == converted.end()) {
      std::string text;
      std::optional<size_t> length;
      if (ReadFirmwareText(*file, &text) && ConvertIntelHex(text, &scratch).ok)
        length = scratch.length;
      known = converted.insert(converted.end(), {file->name, length});
    }
    if (!known->second) continue;
    plan_.push_back({node, *known->second});
    planFloorMicros_ += BoardFloorMicros(*known->second);
  }
}

uint64_t NodeProgrammer::RemainingMicros() const {
  if (!uploadRunning_) return 0;
  const uint64_t now = clock_.MonotonicMillis();
  auto left = [now](std::optional<uint64_t> until) {
    return until && *until > now ? (*until - now) * 1000 : 0;
  };
  uint64_t remaining = 0;
  for (const PlannedBoard& b : plan_) {
    const bool current = b.node == currentNode_;
    if (current && boardStartAt_) {
      remaining += left(boardStartAt_) + BoardFloorMicros(b.imageLength) -
                   uint64_t{kReadFilePauseMillis} * 1000;
    } else if (current && boardInProgress_ && link_.nodeInProgress()) {
      if (!link_.startAccepted())
        remaining += BoardOpeningMicros() - uint64_t{kReadFilePauseMillis} * 1000;
      remaining += link_.pauseLeftMillis() * 1000;
      remaining += BlocksMicros(BlockCount(b.imageLength) - BlockCount(link_.imagePosition())) +
                   ExchangeMicros(kLinkFrameLength, kLinkResponseLength);
    } else if (results_[static_cast<size_t>(b.node)] == BoardResult::kNotAttempted) {
      remaining += BoardFloorMicros(b.imageLength);
    }
  }
  if (finishResumeAt_) return remaining + left(finishResumeAt_);
  return remaining + (finishStep_ <= 2 ? uint64_t{kFinishPauseMillis} * 1000 : 0);
}

UploadProgress NodeProgrammer::IncompleteProgress() const {
  UploadProgress p;
  p.incomplete = true;
  uint64_t planned = 0, confirmed = 0;
  for (int node : kUploadOrder) {
    const auto i = static_cast<size_t>(node);
    // A board whose file could not be read or converted is not in the plan: it shows empty.
    const auto board = std::find_if(plan_.begin(), plan_.end(),
                                    [&](const PlannedBoard& b) { return b.node == node; });
    const size_t length = board != plan_.end() ? board->imageLength : 0;
    const size_t written = std::min(confirmedBytes_[i], length);
    planned += length;
    confirmed += written;
    if (results_[i] != BoardResult::kProgrammed && results_[i] != BoardResult::kNotAttempted) {
      p.failedBoard = node;
      p.board = length ? static_cast<double>(written) / static_cast<double>(length) : 0.0;
    }
  }
  p.network = planned ? static_cast<double>(confirmed) / static_cast<double>(planned) : 0.0;
  return p;
}

UploadProgress NodeProgrammer::Progress() const {
  if (incomplete_) return IncompleteProgress();
  double board = 1.0;
  if (boardStartAt_) board = 0.0;
  if (boardInProgress_ && link_.nodeInProgress() && link_.imageLength() > 0) {
    board = static_cast<double>(link_.imagePosition()) / static_cast<double>(link_.imageLength());
  }
  const uint64_t elapsed = (clock_.MonotonicMillis() - uploadStartedAt_) * 1000;
  return ReckonProgress(board, planFloorMicros_, RemainingMicros(), elapsed);
}

}  // namespace kelvor::boot
