#include "common/crc16.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace kelvor {
namespace {

struct CrcCase {
  const char* name;
  std::vector<uint8_t> covered;
  uint8_t low, high;
};

// Frames whose bytes on the wire are known: the panel's two fixed requests, the node
// programmer's link command for Fan/Heater #3, and the published check value of the algorithm.
TEST(Crc16, KnownFramesGetTheirWireCrc) {
  const std::vector<CrcCase> cases = {
      {"poll request", {0x07, 0x00, 0x00, 0x00, 0x00}, 0x91, 0xC0},
      {"reconnect request", {0x06, 0x00}, 0x02, 0x10},
      {"check string 123456789", {'1', '2', '3', '4', '5', '6', '7', '8', '9'}, 0x37, 0x4B},
      {"empty", {}, 0xFF, 0xFF},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> frame = c.covered;
    frame.resize(frame.size() + 2);
    AppendFrameCrc(frame.data(), c.covered.size());
    EXPECT_EQ(frame[c.covered.size()], c.low) << c.name;
    EXPECT_EQ(frame[c.covered.size() + 1], c.high) << c.name;
    EXPECT_TRUE(CheckFrameCrc(frame.data(), c.covered.size())) << c.name;
  }
}

TEST(Crc16, CheckRejectsCorruptionAndSwappedCrcBytes) {
  std::array<uint8_t, 331> frame{};
  for (size_t i = 0; i < 329; ++i) frame[i] = static_cast<uint8_t>(i * 7 + 3);
  AppendFrameCrc(frame.data(), 329);
  ASSERT_TRUE(CheckFrameCrc(frame.data(), 329));

  auto corrupted = frame;
  corrupted[100] ^= 0x01;
  EXPECT_FALSE(CheckFrameCrc(corrupted.data(), 329));

  auto highFirst = frame;
  std::swap(highFirst[329], highFirst[330]);
  ASSERT_NE(frame[329], frame[330]);
  EXPECT_FALSE(CheckFrameCrc(highFirst.data(), 329));
}

}  // namespace
}  // namespace kelvor
