#pragma once
// The least time an upload can take on the line: the wire time of every command and its answer
// (11 bits a character at 38400 baud) and the pauses the boards are given. The progress bars
// reckon the time left from it, stretched by the pace the upload has kept so far.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kelvor::boot {

// One command and its answer on the wire.
uint64_t ExchangeMicros(size_t commandLength, size_t answerLength);
// The write commands of `blocks` blocks and their answers.
uint64_t BlocksMicros(size_t blocks);
// Blocks of 256 bytes an image of this length is sent in.
size_t BlockCount(size_t imageLength);
// Link, erase and start address with their pauses (the file's and the start address's), before
// the first block.
uint64_t BoardOpeningMicros();
// A whole board: its opening, its blocks and the close.
uint64_t BoardFloorMicros(size_t imageLength);

struct UploadProgress {
  double board = 0;    // share of the board in progress sent, 0 to 1
  double network = 0;  // share of the whole upload's time done, 0 to 1
  std::optional<uint64_t> secondsLeft;
  // An upload that ended without writing every board: the bars hold the shares of the image
  // bytes the boards confirmed (the board's those of `failedBoard`, the last one not written),
  // and there is no time left.
  bool incomplete = false;
  int failedBoard = 0;
};

// Progress from the least time of the whole upload, of what remains of it, and the time it has
// taken so far: the time left is what remains, at the pace kept so far (never faster than the
// line).
UploadProgress ReckonProgress(double boardShare, uint64_t floorMicros, uint64_t remainingMicros,
                              uint64_t elapsedMicros);

}  // namespace kelvor::boot
