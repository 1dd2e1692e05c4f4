/*
 * Builds the commands as finished byte frames, with the checksum in place and the expected answer
 * length beside them, so that a sender needs only the bytes and that length. The short commands
 * share one helper; the write command fills its own frame because it carries a whole block.
 */
#include "bootloader/protocol/command_frames.h"

#include <algorithm>
#include <initializer_list>

#include "common/crc16.h"

namespace kelvor::boot {
namespace {

// The length counts the CRC, so the head should supply length - kCrcBytes bytes; those it leaves
// out stay 0 and are covered by the CRC too.
CommandFrame Frame(std::initializer_list<uint8_t> head, size_t length, size_t expected) {
  CommandFrame f;
  std::copy(head.begin(), head.end(), f.bytes.begin());
  f.length = length;
  f.expectedResponse = expected;
  AppendFrameCrc(f.bytes.data(), length - kCrcBytes);
  return f;
}

}  // namespace

CommandFrame LinkCommand(uint8_t node, bool open) {
  return Frame({kLinkCommand, kLinkCountByte, node, open ? kLinkOpen : kLinkClose},
               kLinkFrameLength, kLinkResponseLength);
}

CommandFrame EraseCommand() {
  return Frame({kEraseCommand, kEraseCountByte, kEraseParam0, kEraseParam1}, kEraseFrameLength,
               kEraseResponseLength);
}

CommandFrame StartAddressCommand() {
  return Frame({kStartAddressCommand, kStartAddressCountByte, kFlashStartAddress},
               kStartAddressFrameLength, kStartAddressResponseLength);
}

CommandFrame WriteCommand(uint8_t blockNumber, std::span<const uint8_t> blockBytes) {
  CommandFrame f;
  f.bytes[0] = kWriteCommand;
  f.bytes[1] = kWriteCountByte;
  f.bytes[2] = blockNumber;
  // Input beyond one block is cut off. A last block of 100 bytes is copied and followed by 156
  // fill bytes, so the frame length never varies.
  const size_t n = std::min(blockBytes.size(), kBlockSize);
  std::copy_n(blockBytes.begin(), n, f.bytes.begin() + 3);
  std::fill(f.bytes.begin() + 3 + static_cast<ptrdiff_t>(n), f.bytes.begin() + 3 + kBlockSize,
            kErasedByte);
  f.length = kWriteFrameLength;
  f.expectedResponse = kWriteResponseLength;
  AppendFrameCrc(f.bytes.data(), kWriteFrameLength - kCrcBytes);
  return f;
}

CommandFrame ScanCommand() {
  return Frame({kScanCommand, kScanCountByte}, kScanFrameLength, kScanResponseLength);
}

}  // namespace kelvor::boot
