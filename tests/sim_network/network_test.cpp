/*
 * Runs the simulated dryer network in process: node lines become board configurations, bootloader
 * commands go in, and the answers, the flash and the counters are checked. Node parses one line,
 * and Network sends command frames to a DryerNetwork and keeps the delay of the last reply. Boards
 * hold state between commands, so a test links a board before it writes, and the answer faults
 * depend on how many answers or blocks came before. SimulatedLine adds wire time, with a FakeClock
 * that the test moves by hand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "bootloader/protocol/command_frames.h"
#include "common/crc16.h"
#include "support/temp_root.h"
#include "tools/dryer-sim/network/dryer_network.h"
#include "tools/dryer-sim/network/network_config.h"
#include "tools/dryer-sim/network/simulated_line.h"

namespace kelvor::sim {
namespace {

// Takes what follows the keyword on a scenario's node line. A parse error fails the test but does
// not stop it; the default configuration is returned so that the caller never unwraps an empty
// result.
SimNodeConfig Node(const std::string& line) {
  std::string error;
  auto c = ParseNodeLine(line, &error);
  EXPECT_TRUE(c) << error;
  return c.value_or(SimNodeConfig{});
}

// Wraps a DryerNetwork so that a test can send a command frame and get the answer as a vector.
// Boards are looked up by their place in the list given here, not by node id: with nodes 1, 2 and
// 3, Flash(2) belongs to node 3.
class Network {
 public:
  explicit Network(std::vector<SimNodeConfig> nodes) : network(std::move(nodes)) {}
  // The answer to a command, empty for none.
  std::vector<uint8_t> Send(const boot::CommandFrame& f) {
    std::array<uint8_t, 512> out{};
    const NodeReply reply = network.HandleNodeCommand(f.wire(), out);
    // A delay is only reported by the network, never waited for here, so tests of late answers run
    // at full speed.
    lastDelayMillis = reply.delayMillis;
    return {out.begin(), out.begin() + static_cast<ptrdiff_t>(reply.length)};
  }
  // Fills all 256 bytes with one value, so looking at a single byte of a block tells which write
  // reached it.
  std::vector<uint8_t> Write(uint8_t block, uint8_t fill) {
    std::vector<uint8_t> bytes(256, fill);
    return Send(boot::WriteCommand(block, bytes));
  }
  DryerNetwork network;
  // Overwritten by every Send, so it has to be checked before the next command.
  uint32_t lastDelayMillis = 0;
};

TEST(NetworkConfig, NodeLines) {
  // The expected values show the defaults too. The type follows from the node id even when the
  // address is changed, as for node 2 at 0x13. The refused command is 2, erase, unless the line
  // names another, such as write for 4. A vanish of -1 means the board stays.
  struct Case {
    const char* line;
    uint8_t address, type, status;
    bool silent;
    int refuse;
    uint8_t refuseCommand;
    int vanish;
  } cases[] = {
      {"1", 1, 8, 0x01, false, 0, 2, -1},
      {"3 boot=0x65 firmware=210", 3, 10, 0x01, false, 0, 2, -1},
      {"9", 9, 11, 0x01, false, 0, 2, -1},
      {"14 invalid", 14, 9, 0x02, false, 0, 2, -1},
      {"15", 15, 0, 0x11, false, 0, 2, -1},
      {"15 gen=1", 15, 0, 0x01, false, 0, 2, -1},
      {"2 address=0x13 conflicting", 0x13, 10, 0x04, false, 0, 2, -1},
      {"2 status=0x30", 2, 10, 0x30, false, 0, 2, -1},
      {"4 silent refuse=3", 4, 10, 0x01, true, 3, 2, -1},
      {"5 refuse=7:write vanish-after=40", 5, 10, 0x01, false, 7, 4, 40},
  };
  for (const Case& c : cases) {
    // Adds the node line to every failure message in this pass, including one from inside Node.
    SCOPED_TRACE(c.line);
    const SimNodeConfig n = Node(c.line);
    EXPECT_EQ(n.address, c.address);
    EXPECT_EQ(n.type, c.type);
    EXPECT_EQ(n.StatusByte(), c.status);
    EXPECT_EQ(n.silent, c.silent);
    EXPECT_EQ(n.refuseCount, c.refuse);
    EXPECT_EQ(n.refuseCommand, c.refuseCommand);
    EXPECT_EQ(n.vanishAfterBlocks, c.vanish);
  }
  // Settings a line does not mention must keep their defaults: the whole structure is compared, so
  // a value that ends up in the wrong field is noticed.
  struct FaultCase {
    const char* line;
    AnswerFaultConfig faults;
  } faultCases[] = {
      {"2", {}},
      {"2 late=5:3000", {.lateEvery = 5, .lateMillis = 3000}},
      {"2 twice=4 cut=6 noise=3", {.twiceEvery = 4, .cutEvery = 6, .noiseEvery = 3}},
      {"2 silent-after=40", {.silentAfterBlocks = 40}},
      {"2 silent-after=0:3", {.silentAfterBlocks = 0, .silentAnswers = 3}},
  };
  for (const FaultCase& c : faultCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Node(c.line).answerFaults, c.faults);
  }
  // Node ids run from 1 to 15, so 0 and 16 are refused. A boot version must fit a byte, late needs
  // both its numbers, and a repeat count of 0 is an error, although silent-after accepts 0 blocks.
  for (const char* bad :
       {"", "0", "16", "2 boot=300", "2 refuse=2:dance", "2 colour=red", "2 gen=0", "2 late=5",
        "2 late=0:100", "2 twice=0", "2 cut=x", "2 silent-after=4:0", "2 silent-after=:3"}) {
    std::string error;
    EXPECT_FALSE(ParseNodeLine(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // An empty list is not an error but gives a standard network of five boards.
  auto defaults = ParseNetwork({}, &error);
  ASSERT_TRUE(defaults);
  std::vector<int> ids;
  for (const auto& n : *defaults) ids.push_back(n.node);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 14, 15}));
  EXPECT_EQ(defaults->back().generation, 2);
  EXPECT_FALSE(ParseNetwork({"1", "bogus"}, &error));
  // Comparing rfind at position 0 with 0 asks whether the text begins with the prefix. The number
  // is the place in the list: "bogus" is the second.
  EXPECT_EQ(error.rfind("node line 2:", 0), 0u);
}

TEST(DryerNetwork, ScanListsTheBoardsWithTheirEntries) {
  Network net({Node("1 boot=201 firmware=215"), Node("2 address=0x13 conflicting"), Node("15")});
  const auto r = net.Send(boot::ScanCommand());
  ASSERT_EQ(r.size(), 164u);
  EXPECT_EQ(r[0], 0x85);
  EXPECT_EQ(r[1], 160);
  // The checksum covers the two head bytes and the 160 bytes of entries, 162 in all.
  EXPECT_TRUE(CheckFrameCrc(r.data(), 162));
  EXPECT_EQ(std::vector<uint8_t>(r.begin() + 2, r.begin() + 17),
            (std::vector<uint8_t>{201, 215, 1, 8, 0x01, 201, 215, 0x13, 10, 0x04, 201, 215, 15, 0,
                                  0x11}));
  // Three entries of five bytes fill positions 2 to 16, so a fourth would start at 17 with its
  // status at 21. A status of 0 marks an empty place.
  EXPECT_EQ(r[17 + 4], 0);  // no fourth board
}

TEST(DryerNetwork, OnlyTheLinkedBoardIsErasedAndWritten) {
  Network net({Node("1"), Node("2"), Node("3")});
  // Without a link nothing is written, and the answer says so.
  const auto refused = net.Write(0, 0x11);
  ASSERT_EQ(refused.size(), 5u);
  EXPECT_EQ(refused[2], 0);
  EXPECT_EQ(net.Send(boot::LinkCommand(3, true))[3], 1);
  EXPECT_EQ(net.Send(boot::EraseCommand())[4], 1);
  EXPECT_EQ(net.Send(boot::StartAddressCommand())[3], 1);
  EXPECT_EQ(net.Write(0, 0x22)[2], 1);
  EXPECT_EQ(net.Write(1, 0x33)[2], 1);
  // Closing the link is answered with 0, which here means the link is now closed and not that the
  // command was refused.
  EXPECT_EQ(net.Send(boot::LinkCommand(3, false))[3], 0);
  const auto flash = net.network.Flash(2);
  EXPECT_EQ(flash[0], 0x22);
  EXPECT_EQ(flash[256], 0x33);
  EXPECT_EQ(flash[512], 0xFF);
  // Counting 0xFF over all 524288 bytes proves that not one byte of the unlinked boards changed.
  for (size_t b : {0u, 1u}) {
    const auto other = net.network.Flash(b);
    EXPECT_EQ(std::count(other.begin(), other.end(), 0xFF), 524288) << b;
  }
  // No board answers for a node id that is not on the network.
  EXPECT_TRUE(net.Send(boot::LinkCommand(9, true)).empty());
}

// A block number is a single byte, so 300 blocks need it to start again at 0. The board has to
// take the 0 after 255 as the next 64 KB, and a number equal to the last one as a repeat of that
// block.
TEST(DryerNetwork, BlockNumbersWrapEvery64KAndResendsRewriteTheSameBlock) {
  Network net({Node("14")});
  net.Send(boot::LinkCommand(14, true));
  net.Send(boot::EraseCommand());
  net.Send(boot::StartAddressCommand());
  // The fill is n % 251 so that blocks with the same number differ: block 0 is filled with 0 and
  // block 256 with 5. Filling with the low byte of n would give 0 for both and hide a missed wrap.
  for (int n = 0; n < 300; ++n)
    ASSERT_EQ(net.Write(static_cast<uint8_t>(n), static_cast<uint8_t>(n % 251))[2], 1);
  net.Write(299 & 0xFF, 0xEE);  // the last block again
  const auto flash = net.network.Flash(0);
  EXPECT_EQ(flash[255 * 256], 255 % 251);
  EXPECT_EQ(flash[256 * 256], 256 % 251);  // block number 0 again, 64 KB further
  EXPECT_EQ(flash[298 * 256], 298 % 251);
  // The repeat carried number 43 (299 & 0xFF), the same as the write before it, so 0xEE replaces
  // the old fill in place and the block after it stays erased.
  EXPECT_EQ(flash[299 * 256], 0xEE);
  EXPECT_EQ(flash[300 * 256], 0xFF);
  // Of 301 writes, the repeated one is not counted as a new block.
  EXPECT_EQ(net.network.blocksWritten(0), 300u);
}

TEST(DryerNetwork, FaultsOnRequest) {
  Network net({Node("2 refuse=2:erase"), Node("3 silent"), Node("4 vanish-after=2")});
  net.Send(boot::LinkCommand(2, true));
  // A refusal is an answer with result 0, unlike silence, which gives no answer at all. After two
  // refusals the third erase succeeds.
  EXPECT_EQ(net.Send(boot::EraseCommand())[4], 0);
  EXPECT_EQ(net.Send(boot::EraseCommand())[4], 0);
  EXPECT_EQ(net.Send(boot::EraseCommand())[4], 1);
  EXPECT_TRUE(net.Send(boot::LinkCommand(3, true)).empty());
  net.Send(boot::LinkCommand(4, true));
  net.Send(boot::StartAddressCommand());
  EXPECT_EQ(net.Write(0, 1).size(), 5u);
  EXPECT_TRUE(net.Write(1, 2).empty());  // the second block is its last
  EXPECT_TRUE(net.Write(2, 3).empty());
  EXPECT_TRUE(net.network.vanished(2));
  const auto scan = net.Send(boot::ScanCommand());
  // The status byte of the third entry: 2 bytes of head, two entries of five bytes, then the fifth
  // byte.
  EXPECT_EQ(scan[2 + 5 * 2 + 4], 0);  // gone from the scan
}

// The answer faults spoil only the answer: the board still does what it was told.
TEST(DryerNetwork, AnswerFaultsSpoilTheAnswerNotTheFlash) {
  const std::vector<uint8_t> written = {0x84, 1, 1};
  // Completes an expected answer by making room for two bytes and writing the checksum of
  // everything before them.
  auto whole = [](std::vector<uint8_t> head) {
    head.resize(head.size() + 2);
    AppendFrameCrc(head.data(), head.size() - 2);
    return head;
  };
  const auto linkOpen = whole({0x81, 2, 2, 1});
  const auto writeOk = whole(written);

  // With late=2 every second answer is delayed. The first carries no delay, and the erase still
  // reports success although its answer is late.
  Network late({Node("2 late=2:3000")});
  EXPECT_EQ(late.Send(boot::LinkCommand(2, true)), linkOpen);
  EXPECT_EQ(late.lastDelayMillis, 0u);
  EXPECT_EQ(late.Send(boot::EraseCommand())[4], 1);  // the second answer
  EXPECT_EQ(late.lastDelayMillis, 3000u);

  Network twice({Node("2 twice=1")});
  auto doubled = linkOpen;
  doubled.insert(doubled.end(), linkOpen.begin(), linkOpen.end());
  EXPECT_EQ(twice.Send(boot::LinkCommand(2, true)), doubled);

  Network cut({Node("2 cut=2")});
  cut.Send(boot::LinkCommand(2, true));
  cut.Send(boot::StartAddressCommand());
  // Answer 3 is whole again at six bytes, as cut=2 spoils only answers 2 and 4.
  EXPECT_EQ(cut.Send(boot::StartAddressCommand()).size(), 6u);
  const auto shortWrite = cut.Write(0, 0x5A);  // the fourth answer
  // A cut answer lacks just its last byte, while the block itself is in the flash.
  EXPECT_EQ(shortWrite, std::vector<uint8_t>(writeOk.begin(), writeOk.end() - 1));
  EXPECT_EQ(cut.network.Flash(0)[0], 0x5A);

  Network noise({Node("2 noise=1")});
  const auto noisy = noise.Send(boot::LinkCommand(2, true));
  ASSERT_GT(noisy.size(), linkOpen.size());
  // Noise is added behind the answer and its length varies up to a limit, so the test checks a
  // range and that the first six bytes are untouched.
  EXPECT_LE(noisy.size(), linkOpen.size() + AnswerFaults::kMaxNoiseBytes);
  EXPECT_EQ(std::vector<uint8_t>(noisy.begin(), noisy.begin() + 6), linkOpen);

  // Silent for two answers once two blocks are written; the blocks are written all the same.
  Network mute({Node("2 silent-after=2:2")});
  mute.Send(boot::LinkCommand(2, true));
  mute.Send(boot::StartAddressCommand());
  EXPECT_EQ(mute.Write(0, 0x10), writeOk);
  // The write that brings the count to two blocks is the first to go unanswered. Its repeat uses
  // up the second silence, and the third attempt is answered.
  EXPECT_TRUE(mute.Write(1, 0x11).empty());
  EXPECT_TRUE(mute.Write(1, 0x11).empty());
  EXPECT_EQ(mute.Write(1, 0x11), writeOk);
  EXPECT_EQ(mute.Write(2, 0x12), writeOk);
  EXPECT_EQ(mute.network.Flash(0)[256], 0x11);
  EXPECT_EQ(mute.network.Flash(0)[512], 0x12);
  EXPECT_EQ(mute.network.answersLost(0), 2u);
  // Link, start address, block 0, the third attempt at block 1 and block 2 make five answers
  // given.
  EXPECT_EQ(mute.network.answersGiven(0), 5u);

  // For good without a count; the scan (the Display I/O's answer) is not affected.
  Network gone({Node("2 silent-after=1")});
  gone.Send(boot::LinkCommand(2, true));
  EXPECT_TRUE(gone.Write(0, 1).empty());
  EXPECT_TRUE(gone.Send(boot::LinkCommand(2, false)).empty());
  EXPECT_EQ(gone.Send(boot::ScanCommand()).size(), 164u);
}

// With a clock the in-process line takes the real line's time: 286 us a character, the board
// answering once the request's last byte is in, a late answer holding back the ones after it.
TEST(SimulatedLine, WithAClockBytesTakeTheirWireTime) {
  platform::FakeClock clock;
  DryerNetwork network({Node("14 late=2:1000")});
  const Scenario scenario = DefaultScenario();
  SimBoard board(-1, scenario, {false, {}, {}});
  // The board is handed a pointer, so the network is declared before it and outlives it.
  board.SetNodeCommandHandler(&network);
  SimulatedLine line(board, clock);
  auto readAll = [&] {
    std::array<uint8_t, 64> buf{};
    const ptrdiff_t n = line.Read(buf);
    return std::vector<uint8_t>(buf.begin(), buf.begin() + n);
  };

  // 6 bytes out, 6 back: the answer's characters end at 7 x 286 us to 12 x 286 us.
  line.Write(boot::LinkCommand(14, true).wire());
  // The first answer character ends at 7 x 286 = 2002 us, just past 2 ms, and the arrival is
  // rounded up to 3.
  EXPECT_EQ(line.nextArrivalMillis(), 3u);
  clock.Advance(2);
  EXPECT_TRUE(readAll().empty());
  clock.Advance(1);
  // By 3000 us the characters 7 to 10 have ended (10 x 286 = 2860); the eleventh ends at 3146.
  EXPECT_EQ(readAll().size(), 4u);  // half an answer
  clock.Advance(1);
  EXPECT_EQ(readAll().size(), 2u);
  EXPECT_FALSE(line.nextArrivalMillis());

  // The erase answer is held back a second; the start address answer, asked for meanwhile,
  // follows it. A purge takes only what has arrived.
  line.Write(boot::EraseCommand().wire());
  line.Write(boot::StartAddressCommand().wire());
  clock.Advance(500);
  line.Purge();
  EXPECT_TRUE(readAll().empty());
  // This is a time on the clock, not a wait from now. The erase was written at 4 ms; its wire
  // time, the 1000 ms delay and the first answer character lead to 1007.
  EXPECT_EQ(line.nextArrivalMillis(), 1007u);
  clock.Advance(510);
  const auto both = readAll();
  // Seven bytes of erase answer followed by six of the start address answer, in the order of the
  // requests.
  ASSERT_EQ(both.size(), 13u);
  EXPECT_EQ(both[0], 0x82);
  EXPECT_EQ(both[7], 0x83);
}

// Files are named after the node id, so two boards with id 7 would collide; the second gets the
// suffix _2. Only the first board 7 was linked and written, and a board without writes still gets
// a full file of 0xFF.
TEST(DryerNetwork, DumpFlashWritesOneFilePerBoard) {
  Network net({Node("1"), Node("7"), Node("7 address=0x17")});
  net.Send(boot::LinkCommand(7, true));
  net.Send(boot::StartAddressCommand());
  net.Write(0, 0x42);
  testing::TempRoot dir;
  std::string error;
  ASSERT_TRUE(net.network.DumpFlash(dir.path(), &error)) << error;
  const std::string seven = dir.Read("NID_07.bin");
  ASSERT_EQ(seven.size(), 524288u);
  EXPECT_EQ(static_cast<uint8_t>(seven[0]), 0x42);
  EXPECT_EQ(dir.Read("NID_01.bin"), std::string(524288, '\xFF'));
  EXPECT_EQ(dir.Read("NID_07_2.bin"), std::string(524288, '\xFF'));
}

}  // namespace
}  // namespace kelvor::sim
