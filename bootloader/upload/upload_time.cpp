/*
 * Adds up wire times and fixed pauses into the least time a board needs, and turns the part still
 * remaining into shares and seconds for the progress bars.
 */
#include "bootloader/upload/upload_time.h"

#include <algorithm>

#include "bootloader/protocol/protocol_constants.h"
#include "common/line_settings.h"

namespace kelvor::boot {

uint64_t ExchangeMicros(size_t commandLength, size_t answerLength) {
  return line::WireTimeMicros(commandLength + answerLength);
}

uint64_t BlocksMicros(size_t blocks) {
  return blocks * ExchangeMicros(kWriteFrameLength, kWriteResponseLength);
}

size_t BlockCount(size_t imageLength) {
  // Rounds up, so a partly filled last block counts in full: with 256-byte blocks, 257 bytes give
  // 2 and 0 bytes give 0.
  return (imageLength + kBlockSize - 1) / kBlockSize;
}

uint64_t BoardOpeningMicros() {
  return uint64_t{kReadFilePauseMillis} * 1000 +
         ExchangeMicros(kLinkFrameLength, kLinkResponseLength) +
         ExchangeMicros(kEraseFrameLength, kEraseResponseLength) +
         ExchangeMicros(kStartAddressFrameLength, kStartAddressResponseLength) +
         uint64_t{kStepFailurePauseMillis} * 1000;
}

uint64_t BoardFloorMicros(size_t imageLength) {
  return BoardOpeningMicros() + BlocksMicros(BlockCount(imageLength)) +
         ExchangeMicros(kLinkFrameLength, kLinkResponseLength);
}

UploadProgress ReckonProgress(double boardShare, uint64_t floorMicros, uint64_t remainingMicros,
                              uint64_t elapsedMicros) {
  UploadProgress p;
  p.board = std::clamp(boardShare, 0.0, 1.0);
  // Keeps the unsigned subtraction below from wrapping.
  remainingMicros = std::min(remainingMicros, floorMicros);
  const uint64_t done = floorMicros - remainingMicros;
  p.network = floorMicros > 0 ? static_cast<double>(done) / static_cast<double>(floorMicros) : 1.0;
  // Until a second's work is done the pace says nothing yet.
  double pace = 1.0;
  if (done >= 1'000'000)
    pace = std::max(1.0, static_cast<double>(elapsedMicros) / static_cast<double>(done));
  if (floorMicros > 0) {
    // With a floor of 10 s, 6 s remaining and 6 s elapsed, 4 s are done, the pace is 1.5 and 9 s
    // are left. Adding 0.5 rounds to the nearest second.
    p.secondsLeft = static_cast<uint64_t>(static_cast<double>(remainingMicros) * pace / 1e6 + 0.5);
  }
  return p;
}

}  // namespace kelvor::boot
