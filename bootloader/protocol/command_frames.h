#pragma once
// The five command frames that the node programmer sends to the Display I/O board, each with its
// CRC-16/MODBUS appended low byte first and the length of the answer it expects.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bootloader/protocol/protocol_constants.h"

namespace kelvor::boot {

struct CommandFrame {
  std::array<uint8_t, kMaxCommandLength> bytes{};
  size_t length = 0;
  size_t expectedResponse = 0;

  std::span<const uint8_t> wire() const { return {bytes.data(), length}; }
};

CommandFrame LinkCommand(uint8_t node, bool open);
CommandFrame EraseCommand();
CommandFrame StartAddressCommand();
// One block of the image: up to 256 bytes, the rest of the block padded with 0xFF.
CommandFrame WriteCommand(uint8_t blockNumber, std::span<const uint8_t> blockBytes);
CommandFrame ScanCommand();

}  // namespace kelvor::boot
