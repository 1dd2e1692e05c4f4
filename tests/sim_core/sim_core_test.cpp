// The simulator's side of the line: request framing, scenarios, answers and faults.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "common/crc16.h"
#include "support/board_on_pty.h"
#include "support/status_frames.h"
#include "support/wait.h"
#include "tools/dryer-sim/frame_assembler.h"
#include "tools/dryer-sim/sim_board.h"

namespace kelvor::sim {
namespace {

using kelvor::testing::kPollRequest;
using kelvor::testing::kReconnectRequest;

// Feeds every byte to one FrameAssembler with its time in microseconds and copies out the frame
// each time Feed returns true. The copy matters because the same assembler goes on to take the
// bytes of the next frame. Bytes that complete nothing leave no trace in the result, so a test
// sees skipped noise only as a missing frame.
std::vector<std::vector<uint8_t>> Cut(const std::vector<std::pair<uint64_t, uint8_t>>& timedBytes) {
  FrameAssembler assembler;
  std::vector<std::vector<uint8_t>> frames;
  for (auto [at, byte] : timedBytes) {
    if (assembler.Feed(byte, at))
      frames.emplace_back(assembler.frame().begin(), assembler.frame().end());
  }
  return frames;
}

// Spaces the bytes 286 microseconds apart, the time one character takes on the line. A seven-byte
// poll starting at 0 therefore has its last byte at 6 x 286 = 1716.
std::vector<std::pair<uint64_t, uint8_t>> At(uint64_t start, const std::vector<uint8_t>& bytes) {
  std::vector<std::pair<uint64_t, uint8_t>> out;
  for (size_t i = 0; i < bytes.size(); ++i) out.push_back({start + i * 286, bytes[i]});
  return out;
}

TEST(FrameAssembler, CutsRequestsByTheirFirstByte) {
  std::vector<uint8_t> change = {0x08, 0x01, 0x00, 0x03, 0x01, 0x02, 0, 0};
  // The checksum covers the first six bytes and fills the two zeros at the end, which makes an
  // eight-byte request.
  AppendFrameCrc(change.data(), 6);
  auto stream = At(0, kPollRequest);
  for (auto b : At(10'000, kReconnectRequest)) stream.push_back(b);
  for (auto b : At(20'000, change)) stream.push_back(b);
  for (auto b : At(30'000, {0x00, 0xFF, 0x99})) stream.push_back(b);        // noise: skipped
  for (auto b : At(31'000, {0x05, 0x00, 0x41, 0xC0})) stream.push_back(b);  // node programmer scan
  // The last noise byte falls at 30,572 and the scan begins at 31,000, only 428 microseconds
  // later, so the assembler has to find the scan's first byte directly behind the noise.
  const auto frames = Cut(stream);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0], kPollRequest);
  EXPECT_EQ(frames[1], kReconnectRequest);
  EXPECT_EQ(frames[2], change);
  EXPECT_EQ(frames[3].size(), 4u);
}

// The three bytes end at 572 microseconds and the next poll starts at 100,000. If the fragment
// were kept, the first four bytes of the new poll would fill it up to seven and give a wrong
// frame, which is why the content is compared as well as the count.
TEST(FrameAssembler, AnIncompleteRequestIsDroppedAfterAGap) {
  auto stream = At(0, {0x07, 0x00, 0x00});                       // a poll cut short
  for (auto b : At(100'000, kPollRequest)) stream.push_back(b);  // the next cycle's poll
  const auto frames = Cut(stream);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0], kPollRequest);
}

TEST(Scenario, ValuesByNameAndOffsetAndTheTimeline) {
  std::string error;
  auto s = ParseScenario(
      "# a test dryer\n"
      "set plenum_setpoint_1 300\n"
      "set moisture_setpoint 300\n"
      "set out_of_grain_timer 8:00\n"
      "set 188 0x40\n"
      "set 264 513 u16be\n"
      "at 2.5 set warning_id 5\n"
      "node 1 boot=201\n",
      &error);
  ASSERT_TRUE(s) << error;
  StatusModel model(*s);
  // The same 300 (0x012C) is stored in both byte orders, chosen by the value's name: low byte
  // first at 69 and 70, high byte first at 199 and 200.
  EXPECT_EQ(model.At(69), 0x2C);
  EXPECT_EQ(model.At(70), 0x01);
  EXPECT_EQ(model.At(199), 0x01);
  EXPECT_EQ(model.At(200), 0x2C);
  // A time takes two bytes, hours and then minutes, so 8:00 becomes 8 and 0.
  EXPECT_EQ(model.At(24), 8);
  EXPECT_EQ(model.At(25), 0);
  EXPECT_EQ(model.At(188), 0x40);
  // An offset with an explicit encoding: 513 is 2 x 256 + 1, and u16be puts the 2 first.
  EXPECT_EQ(model.At(264), 2);
  EXPECT_EQ(model.At(265), 1);
  ASSERT_EQ(s->timeline.size(), 1u);
  EXPECT_EQ(s->timeline[0].atMillis, 2500u);
  // Node lines are not status values; they are collected under their keyword for the network code
  // to read.
  EXPECT_EQ(s->extensions["node"].size(), 1u);
}

// Blank lines and comment lines count towards the line number, so the message leads to the right
// place in an editor. A bad number is quoted as it was written, 0x10000 and not 65536. Seconds
// must be a finite number, not negative and with nothing behind it.
TEST(Scenario, ErrorsNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"set nosuchname 1\n", "line 1: unknown value name"},
      {"\nset 400 1\n", "line 2: offset outside"},
      {"set 10 12:75\n", "line 1: bad time"},
      {"at soon set 10 1\n", "line 1: expected: at"},
      {"set 10 1 float\n", "line 1: unknown encoding"},
      {"set drying_mode 0\nsett drying_mode 1\n", "line 2: unknown keyword 'sett'"},
      {"# a dryer\n\nmode 3\n", "line 3: unknown keyword 'mode'"},
      {"set drying_mode 300\n", "line 1: value 300 does not fit 'drying_mode' (0 to 255)"},
      {"set 59 70000 u16le\n", "line 1: value 70000 does not fit '59' (0 to 65535)"},
      {"set capacity 0x10000\n", "line 1: value 0x10000 does not fit 'capacity'"},
      {"at nan set 10 1\n", "line 1: expected: at"},
      {"at inf set 10 1\n", "line 1: expected: at"},
      {"at -1 set 10 1\n", "line 1: expected: at"},
      {"at 5s set 10 1\n", "line 1: expected: at"},
      {"at 1 set drying_mode 256\n", "line 1: value 256 does not fit"},
  };
  for (auto [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(ParseScenario(text, &error)) << text;
    // Messages are matched as a substring, so a case may give just the part that matters and leave
    // out, say, the range at the end.
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

TEST(Scenario, ValuesAtTheEdgesOfTheirEncodingAreTaken) {
  std::string error;
  const auto s = ParseScenario(
      "set drying_mode 255\nset 59 65535 u16le\nset total_bushels 4294967295\n"
      "at 0 set 10 0\nat 12.5 set 10 1\nnode 3\n",
      &error);
  ASSERT_TRUE(s) << error;
  // The largest values of one, two and four bytes; one more would be refused. The entries of
  // initial keep the order of the text.
  EXPECT_EQ(s->initial[0].value, 255u);
  EXPECT_EQ(s->initial[1].value, 65535u);
  EXPECT_EQ(s->initial[2].value, 4294967295u);
  EXPECT_EQ(s->timeline[1].atMillis, 12500u);
  // The node line is the sixth line of the text, counted over all lines and not among the node
  // lines.
  EXPECT_EQ(s->extensionLines.at("node"), std::vector<int>{6});
}

TEST(SimBoard, AnswersEveryKindOfRequestWithAValidStatusFrameAndAppliesTheTimeline) {
  Scenario s = DefaultScenario();
  s.timeline.push_back({3000, {185, Encoding::kByte, 7}});
  SimOptions options;
  options.pace = false;
  // There is no line behind this board: the descriptor is -1 and the test calls Respond itself,
  // passing the time in milliseconds.
  SimBoard board(-1, s, options);
  std::vector<uint8_t> out(1024);
  // A full answer is 329 bytes of status plus a two-byte checksum, 331 in all.
  ASSERT_EQ(board.Respond(kPollRequest, 0, out), 331u);
  EXPECT_TRUE(CheckFrameCrc(out.data(), 329));
  EXPECT_EQ(out[185], 0);
  ASSERT_EQ(board.Respond(kReconnectRequest, 3000, out), 331u);
  EXPECT_EQ(out[185], 7) << "the timeline's value from second 3 on";
  std::vector<uint8_t> badCrc = kPollRequest;
  // Flips one bit in the checksum's last byte and leaves the rest of the request as it was, so the
  // checksum alone decides.
  badCrc[6] ^= 1;
  EXPECT_EQ(board.Respond(badCrc, 3100, out), 0u) << "a damaged request is ignored";
}

TEST(SimBoard, FaultsEveryNthAnswer) {
  struct Case {
    const char* name;
    FaultOptions faults;
    std::vector<size_t> lengths;  // of answers 1..6
    std::vector<bool> valid;
  };
  FaultOptions drop, corrupt, shorten, silent;
  drop.dropEvery = 3;
  corrupt.corruptEvery = 2;
  shorten.shortenEvery = 3;
  silent.silentAfterSeconds = 1;
  silent.silentForSeconds = 2;
  // With dropEvery 3, answers 3 and 6 have length 0. A corrupted answer keeps its full length and
  // fails only its checksum; a shortened one lacks one byte. The silence covers 1000 ms up to but
  // not including 3000 ms, so the sixth request is answered.
  const Case cases[] = {
      {"drop", drop, {331, 331, 0, 331, 331, 0}, {true, true, false, true, true, false}},
      {"corrupt", corrupt, {331, 331, 331, 331, 331, 331}, {true, false, true, false, true, false}},
      {"shorten", shorten, {331, 331, 330, 331, 331, 330}, {true, true, false, true, true, false}},
      // requests at 0, 0.6, 1.2, 1.8, 2.4, 3.0 s: silent from 1 s for 2 s
      {"silent", silent, {331, 331, 0, 0, 0, 331}, {true, true, false, false, false, true}},
  };
  for (const auto& c : cases) {
    SimOptions options;
    options.pace = false;
    options.faults = c.faults;
    // A new board for each case starts the answer count again at 1.
    SimBoard board(-1, DefaultScenario(), options);
    std::vector<uint8_t> out(1024);
    for (size_t i = 0; i < c.lengths.size(); ++i) {
      const size_t n = board.Respond(kPollRequest, i * 600, out);
      EXPECT_EQ(n, c.lengths[i]) << c.name << " answer " << i + 1;
      // The length is tested first because the buffer is reused: after a dropped answer it may
      // still hold the previous frame.
      EXPECT_EQ(n == 331 && CheckFrameCrc(out.data(), 329), c.valid[i])
          << c.name << " answer " << i + 1;
    }
  }
}

TEST(SimBoard, TracesWhatItReceivesAndAnswersOnTheLine) {
  const std::string trace = ::testing::TempDir() + "/sim-trace.txt";
  SimOptions options;
  options.traceFile = trace;
  auto simulated = std::make_unique<kelvor::testing::BoardOnPty>(options);
  SimBoard& board = simulated->board();
  // The test plays the panel on the slave side.
  const int fd = ::open(simulated->slavePath().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  termios tio{};
  tcgetattr(fd, &tio);
  // Raw mode stops the terminal layer from echoing, translating or holding back bytes until a
  // newline, which would spoil binary frames.
  cfmakeraw(&tio);
  tcsetattr(fd, TCSANOW, &tio);
  ASSERT_EQ(::write(fd, kPollRequest.data(), 7), 7);
  ASSERT_TRUE(kelvor::testing::WaitUntil([&] { return board.requestsServed() >= 1; }));
  std::vector<uint8_t> answer(400);
  size_t got = 0;
  // A read may return only part of the answer, so the loop collects until all 331 bytes are in or
  // a read fails.
  while (got < 331) {
    const ssize_t n = ::read(fd, answer.data() + got, answer.size() - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ASSERT_EQ(got, 331u);
  EXPECT_TRUE(CheckFrameCrc(answer.data(), 329));
  // Ends the simulator before its trace is read. The reference board points into this object and
  // must not be used from here on.
  simulated.reset();
  ::close(fd);
  std::ifstream in(trace);
  std::string line;
  std::getline(in, line);
  EXPECT_NE(line.find("RX 07 00 00 00 00 91 C0"), std::string::npos) << line;
}

}  // namespace
}  // namespace kelvor::sim
