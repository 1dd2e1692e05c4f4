/*
 * Compares the command frames, and the answer length each one expects, with bytes written out by
 * hand. WithCrc completes such a head through AppendFrameCrc, so one frame with its CRC as literal
 * bytes guards against an error in that routine itself.
 */
#include "bootloader/protocol/command_frames.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/crc16.h"

namespace kelvor::boot {
namespace {

std::vector<uint8_t> WithCrc(std::vector<uint8_t> head) {
  const size_t n = head.size();
  // Room for the two CRC bytes has to exist before AppendFrameCrc writes them behind the n head
  // bytes.
  head.resize(n + 2);
  AppendFrameCrc(head.data(), n);
  return head;
}

std::vector<uint8_t> Bytes(const CommandFrame& f) {
  return {f.wire().begin(), f.wire().end()};
}

TEST(CommandFrames, CarryTheirParametersAndCrcLowByteFirst) {
  struct Case {
    const char* what;
    CommandFrame frame;
    std::vector<uint8_t> head;
    size_t expectedResponse;
  } cases[] = {
      {"open Fan/Heater #3", LinkCommand(4, true), {1, 2, 4, 1}, 6},
      {"close Main I/O", LinkCommand(14, false), {1, 2, 14, 0}, 6},
      {"erase", EraseCommand(), {2, 2, 0, 0xFF}, 7},
      {"start address", StartAddressCommand(), {3, 1, 0}, 6},
      {"scan", ScanCommand(), {5, 0}, 164},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Bytes(c.frame), WithCrc(c.head));
    EXPECT_EQ(c.frame.expectedResponse, c.expectedResponse);
  }
  // CRC-16/MODBUS of 01 02 04 01 is 0x1863, worked out bit by bit from the polynomial.
  EXPECT_EQ(Bytes(LinkCommand(4, true)), (std::vector<uint8_t>{1, 2, 4, 1, 0x63, 0x18}));
}

TEST(CommandFrames, WriteCarriesBlockNumberAndPadsAShortBlockWithFF) {
  std::vector<uint8_t> bytes(232);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  const CommandFrame f = WriteCommand(3, bytes);
  // One command byte, two for the block number (high byte first), 256 of data and two of CRC make
  // 261. The 232 bytes given leave 24 to be padded.
  ASSERT_EQ(f.length, 261u);
  EXPECT_EQ(f.expectedResponse, 5u);
  EXPECT_EQ(f.bytes[0], 4);
  EXPECT_EQ(f.bytes[1], 0);
  EXPECT_EQ(f.bytes[2], 3);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), f.bytes.begin() + 3));
  for (size_t i = 3 + 232; i < 3 + 256; ++i) EXPECT_EQ(f.bytes[i], 0xFF) << i;
  EXPECT_TRUE(CheckFrameCrc(f.bytes.data(), 259));
}

}  // namespace
}  // namespace kelvor::boot
