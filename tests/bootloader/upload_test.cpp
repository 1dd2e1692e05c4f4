/*
 * Runs whole uploads against simulated boards and checks what reached each flash, each board's
 * result, the log and the messages shown. Most tests build an UploadBench, put firmware files in
 * the package, scan, run the upload to its end and then look at the outcome. The scan has to come
 * first, because it supplies the boards and generations from which the upload picks its files. The
 * last test wires the simulated line by hand instead, so that a port noting the clock at every
 * write can sit between programmer and line, and it judges when frames go out rather than what
 * they hold.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "bootloader/upload/node_programmer.h"
#include "common/line_settings.h"
#include "upload_bench.h"

namespace kelvor::testing {
namespace {

using boot::BoardResult;

// The position in this list, not the node number, is what FlashHolds takes: node 1 is 0, nodes 2
// to 7 are 1 to 6, node 14 is 7 and node 15 is 8. Adding or reordering nodes shifts those indexes
// in the test below.
std::vector<sim::SimNodeConfig> FullNetwork() {
  std::vector<sim::SimNodeConfig> nodes = {Node("1")};
  for (int id = 2; id <= 7; ++id) nodes.push_back(Node(std::to_string(id)));
  nodes.push_back(Node("14"));
  nodes.push_back(Node("15 gen=2"));
  return nodes;
}

TEST(Upload, WholeNetworkEveryFlashHoldsItsImage) {
  UploadBench bench(FullNetwork());
  // 70001 bytes make 274 blocks, so the one-byte block number runs 0 to 255 and then 0 to 17
  // again. If the wrap were mishandled, the blocks after the 256th would be refused or land
  // wrongly, and the flash comparison would show it.
  const auto di = FirmwareImage(70001, 1);  // more than 256 blocks: the block number wraps
  const auto fh = FirmwareImage(3000, 2);
  const auto mi = FirmwareImage(5000, 3);
  const auto mc1 = FirmwareImage(4000, 4);
  const auto mc2 = FirmwareImage(4500, 5);
  bench.AddFirmware("DI.HEX", di);
  bench.AddFirmware("fh.hex", fh);  // lower case still counts
  bench.AddFirmware("MI.HEX", mi);
  bench.AddFirmware("MC.HEX", mc1);
  bench.AddFirmware("MC_GEN2.HEX", mc2);
  bench.AddPrograms();
  // An older copy already on the disk makes the check on Sequor.exe below one of overwriting,
  // while Dryer.exe is not there yet and has to be created.
  bench.root.Write("Sequor.exe", "old Sequor");
  bench.Scan();

  EXPECT_TRUE(bench.programmer.MissingFileWarnings().empty());
  // The names count fan/heaters from one while their node numbers start at two: node 2 is
  // Fan/Heater #1 and node 7 is #6.
  const std::vector<std::string> boards = {
      "Display I/O (Gen 1)",   "Fan/Heater #1 (Gen 1)", "Fan/Heater #2 (Gen 1)",
      "Fan/Heater #3 (Gen 1)", "Fan/Heater #4 (Gen 1)", "Fan/Heater #5 (Gen 1)",
      "Fan/Heater #6 (Gen 1)", "Main I/O (Gen 1)",      "Moisture Control (Gen 2)"};
  EXPECT_EQ(bench.programmer.BoardListLines(), boards);

  ASSERT_TRUE(bench.Upload());
  EXPECT_TRUE(bench.FlashHolds(0, di));
  for (size_t b = 1; b <= 6; ++b) EXPECT_TRUE(bench.FlashHolds(b, fh));
  EXPECT_TRUE(bench.FlashHolds(7, mi));
  EXPECT_TRUE(bench.FlashHolds(8, mc2));  // generation 2 takes MC_GEN2.HEX
  for (int node : boot::kUploadOrder)
    EXPECT_EQ(bench.programmer.result(node), BoardResult::kProgrammed);
  // These are rows of the board list above, not node numbers: each of the nine rows is highlighted
  // once, in upload order.
  EXPECT_EQ(bench.highlighted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

  const auto& log = bench.programmer.lists().log;
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(log.back(), "PROGRAM UPLOAD TO DRYER COMPLETE.");
  EXPECT_EQ(log[log.size() - 2], " ");
  EXPECT_EQ(log[log.size() - 3], "KelvorDryer.exe successfully copied to Hard Disk.");
  EXPECT_EQ(bench.root.Read("Sequor.exe"), "new Sequor.exe");
  EXPECT_EQ(bench.root.Read("Dryer.exe"), "new Dryer.exe");
  // The window closes on a tick, so one more is given after the upload has ended. The count of
  // exactly 1 also catches a second closing.
  bench.programmer.Tick();
  EXPECT_EQ(bench.windowClosed, 1);
}

TEST(Upload, LogOfOneBoard) {
  UploadBench bench({Node("14")});
  bench.AddFirmware("MI.HEX", FirmwareImage(600, 9));
  bench.Scan();
  bench.programmer.ListPackages();
  bench.programmer.ChoosePackage(0);
  bench.programmer.StartUpload();
  // Taken as a copy, because the log is emptied when the first board begins; the full comparison
  // further down starts at that board's heading, with none of these seven lines left.
  const auto header = bench.programmer.lists().log;
  // The log reports the size of the Intel HEX text on disk, which is more than twice the 600 bytes
  // of the image, so the expected figure is read from the file itself.
  const std::string size = std::to_string(bench.root.Read("CAN_DRYER_P001/MI.HEX").size());
  ASSERT_EQ(header.size(), 7u);
  EXPECT_EQ(header[0], "Starting Program Upload...  Please Wait.");
  EXPECT_EQ(header[2], "Program Selection is CAN_DRYER_P001");
  EXPECT_EQ(header[4], "  This Program File Contains:");
  EXPECT_EQ(header[5],
            "         MI.HEX........................." + std::string(6 - size.size(), '0') + size);
  EXPECT_EQ(header[6], std::string(86, '-'));
  // The tick that records the board's result starts the copy.
  ASSERT_TRUE(
      bench.RunUntil([&] { return bench.programmer.result(14) == BoardResult::kProgrammed; }));
  // The three blocks of this image leave a single progress line, since each new percentage
  // replaces the line before it. Only the final 100.0 % can therefore be seen here.
  const std::vector<std::string> expected = {
      "***** UPLOADING PROGRAM TO MAIN I/O NODE *****",
      "  ",
      " - Reading MI.HEX File...",
      "     Number of Bytes Read:  " + size,
      "  ",
      " << Attempting to Open Link to Main I/O...",
      " >> Link with Main I/O Open.",
      "  ",
      " << Attempting to Erase Main I/O Flash Memory...",
      " >> Erasing of Main I/O Done.",
      "  ",
      " << Sending Flash Starting Address...",
      " >> Flash Start Address Accepted. [01]",
      " >> File Upload Progress:  100.0 %",
      "  ",
      " << Attempting to Close Link to Main I/O...",
      " >> Link with Main I/O Closed.",
      "  ",
      "Copying Dryer.exe, KelvorDryer.exe, Sequor.exe to Hard Disk...  Please Wait.",
  };
  EXPECT_EQ(bench.programmer.lists().log, expected);
}

TEST(Upload, TheLastPartialBlockIsPaddedWithFF) {
  UploadBench bench({Node("1")});
  const auto image = FirmwareImage(1000, 7);
  bench.AddFirmware("DI.HEX", image);
  bench.Scan();
  ASSERT_TRUE(bench.Upload());
  std::vector<std::vector<uint8_t>> writes;
  // Byte 0 of a frame is its command, and 4 is the write command. Its 261 bytes are a head of
  // three with the block number at index 2, then 256 image bytes, then a two-byte CRC.
  for (const auto& w : bench.port.writes) {
    if (!w.empty() && w[0] == 4) writes.push_back(w);
  }
  ASSERT_EQ(writes.size(), 4u);
  for (size_t n = 0; n < 4; ++n) {
    ASSERT_EQ(writes[n].size(), 261u);
    EXPECT_EQ(writes[n][2], n);
    // For n = 3 this is 1000 - 768 = 232 bytes, which leaves 24 of padding. With n at most 3 the
    // unsigned subtraction cannot wrap.
    const size_t bytes = std::min<size_t>(256, 1000 - n * 256);
    EXPECT_TRUE(std::equal(image.begin() + static_cast<ptrdiff_t>(n * 256),
                           image.begin() + static_cast<ptrdiff_t>(n * 256 + bytes),
                           writes[n].begin() + 3));
    if (n == 3) {
      EXPECT_EQ(bytes, 232u);
      // The range ends at 259 to leave out the two CRC bytes, which could be FF by chance and
      // spoil the count.
      EXPECT_EQ(std::count(writes[n].begin() + 3 + 232, writes[n].begin() + 259, 0xFF), 24);
    }
  }
}

// Walks the limit on refusals from both sides. With six refusals the seventh command succeeds, and
// with seven the seventh is the last sent, so both erase cases count 7 commands and differ only in
// the result. The write and start cases show that the same limit holds for other steps. Boards 1
// and 14 stand before and after the refusing one to show that its failure does not spread.
TEST(Upload, NegativeAnswersSixAreToleratedTheSeventhAbandons) {
  struct Case {
    const char* refuse;
    BoardResult result;
    size_t eraseCommands;
  } cases[] = {
      {"refuse=6:erase", BoardResult::kProgrammed, 7},
      {"refuse=7:erase", BoardResult::kRefused, 7},
      {"refuse=7:write", BoardResult::kRefused, 0},
      {"refuse=6:start", BoardResult::kProgrammed, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refuse);
    UploadBench bench({Node("1"), Node(std::string("2 ") + c.refuse), Node("14")});
    const auto fh = FirmwareImage(2000, 11);
    bench.AddFirmware("DI.HEX", FirmwareImage(900, 10));
    bench.AddFirmware("FH.HEX", fh);
    bench.AddFirmware("MI.HEX", FirmwareImage(700, 12));
    bench.Scan();
    // Taken after the scan, so that the difference below covers the upload alone.
    const size_t erasesBefore = bench.port.Count(2);
    ASSERT_TRUE(bench.Upload());
    EXPECT_EQ(bench.programmer.result(2), c.result);
    EXPECT_EQ(bench.programmer.result(1), BoardResult::kProgrammed);
    EXPECT_EQ(bench.programmer.result(14), BoardResult::kProgrammed);
    // A count of 0 or 1 in the table means it is not checked. Otherwise the two extra commands are
    // the single erases of boards 1 and 14, because Count(2) takes in the erase frames of all
    // boards.
    if (c.eraseCommands > 1) {
      EXPECT_EQ(bench.port.Count(2) - erasesBefore, c.eraseCommands + 2);
    }
    const auto& log = bench.programmer.lists().log;
    if (c.result == BoardResult::kProgrammed) {
      EXPECT_TRUE(bench.FlashHolds(1, fh));
      EXPECT_EQ(log.back(), "PROGRAM UPLOAD TO DRYER COMPLETE.");
    } else {
      EXPECT_EQ(log.back(), "NOT PROGRAMMED: Fan/Heater #1 - refused seven times");
      EXPECT_EQ(log[log.size() - 2], "Programmed: Display I/O, Main I/O");
      EXPECT_EQ(log[log.size() - 3], "PROGRAM UPLOAD TO DRYER NOT COMPLETE.");
      bench.programmer.Tick();
      EXPECT_EQ(bench.windowClosed, 0);  // left open for the technician to read
    }
  }
}

// The failing board sits between two good ones: the board before it must keep its image, and the
// one after it must still be reached once the retries have run out. No answer is a result of its
// own, apart from a refusal.
TEST(Upload, ABoardThatVanishesOrNeverAnswersIsNotProgrammed) {
  struct Case {
    const char* node;
    const char* line;
  } cases[] = {
      {"3 vanish-after=5", "NOT PROGRAMMED: Fan/Heater #2 - no answer"},
      {"3 silent", "NOT PROGRAMMED: Fan/Heater #2 - no answer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    UploadBench bench({Node("2"), Node(c.node), Node("15 gen=1")});
    const auto fh = FirmwareImage(4000, 21);
    const auto mc = FirmwareImage(1500, 22);
    bench.AddFirmware("FH.HEX", fh);
    bench.AddFirmware("MC.HEX", mc);
    bench.Scan();
    ASSERT_TRUE(bench.Upload());
    EXPECT_EQ(bench.programmer.result(3), BoardResult::kNoAnswer);
    EXPECT_TRUE(bench.FlashHolds(0, fh));
    EXPECT_TRUE(bench.FlashHolds(2, mc));  // generation 1 takes MC.HEX; the upload went on
    EXPECT_EQ(bench.programmer.lists().log.back(), c.line);
    // A silent board's open request went out once and ten times again.
    if (std::string(c.node).find("silent") != std::string::npos) {
      EXPECT_EQ(bench.port.Count(1, 3, 1), 11u);
    }
  }
}

TEST(Upload, ADamagedFileIsRefusedBeforeAnythingIsSent) {
  UploadBench bench({Node("1"), Node("2"), Node("3")});
  std::string fh = ToIntelHex(FirmwareImage(3000, 31));
  const size_t third = fh.find('\n', fh.find('\n') + 1) + 1;  // start of line 3
  // An Intel HEX record has nine characters before its data (colon, length, address, type), so
  // index 12 is the low digit of the second data byte. Choosing between 0 and 1 by the present
  // digit makes sure that it changes, and a change of less than 16 in one byte cannot cancel out
  // in the checksum.
  fh[third + 12] = fh[third + 12] == '0' ? '1' : '0';         // a data digit: checksum fails
  bench.root.Write("CAN_DRYER_P001/FH.HEX", fh);
  const auto di = FirmwareImage(1200, 32);
  bench.AddFirmware("DI.HEX", di);
  bench.Scan();
  ASSERT_TRUE(bench.Upload());
  EXPECT_TRUE(bench.FlashHolds(0, di));
  // Not even a link request goes to boards 2 and 3, so neither is opened, let alone erased, for a
  // file that cannot be used.
  EXPECT_EQ(bench.port.Count(1, 2), 0u);
  EXPECT_EQ(bench.port.Count(1, 3), 0u);
  EXPECT_TRUE(bench.FlashHolds(1, {}));
  const auto& log = bench.programmer.lists().log;
  // Both fan/heaters take the same FH.HEX, so the same fault is reported once for each of them.
  const std::string fault = "FH.HEX is damaged at line 3: record checksum is wrong.";
  const std::vector<std::string> tail = {
      "PROGRAM UPLOAD TO DRYER NOT COMPLETE.",
      "Programmed: Display I/O",
      "NOT PROGRAMMED: Fan/Heater #1 - " + fault,
      "NOT PROGRAMMED: Fan/Heater #2 - " + fault,
  };
  ASSERT_GE(log.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()), tail);
  EXPECT_EQ(std::count(log.begin(), log.end(), "PROGRAM UPLOAD TO DRYER COMPLETE."), 0);
}

TEST(Upload, BoardsWithoutTheirFileAreWarnedAndSkipped) {
  UploadBench bench({Node("1"), Node("2"), Node("3"), Node("14"), Node("15 gen=2")});
  bench.AddFirmware("DI.HEX", FirmwareImage(500, 41));
  bench.AddFirmware("FH.HEX", FirmwareImage(500, 42));
  // Node 15 is generation 2 and must not fall back on this file: it gets the missing-file warning
  // just as Main I/O does, which has no file at all.
  bench.AddFirmware("MC.HEX", FirmwareImage(500, 43));  // generation 1's file only
  bench.Scan();
  bench.programmer.ChoosePackage(0);
  EXPECT_EQ(bench.programmer.MissingFileWarnings(),
            (std::vector<std::string>{
                "Main IO Program File Not present... Main IO will not be programmed!",
                "Moisture Control Program File not present... M/C will not be programmed!"}));
  EXPECT_EQ(bench.programmer.BoardListLines(),
            (std::vector<std::string>{"Display I/O (Gen 1)", "Fan/Heater #1 (Gen 1)",
                                      "Fan/Heater #2 (Gen 1)"}));
  ASSERT_TRUE(bench.Upload());
  EXPECT_EQ(bench.port.Count(1, 14), 0u);
  EXPECT_EQ(bench.port.Count(1, 15), 0u);
  EXPECT_EQ(bench.programmer.result(14), BoardResult::kNotAttempted);
  // Boards skipped for want of a file stay kNotAttempted and do not count as failures, so the
  // closing line still says complete.
  EXPECT_EQ(bench.programmer.lists().log.back(), "PROGRAM UPLOAD TO DRYER COMPLETE.");
}

TEST(Upload, CopyFailuresAreReportedAndDoNotStopTheOthers) {
  UploadBench bench({Node("1")});
  bench.AddFirmware("DI.HEX", FirmwareImage(300, 51));
  bench.root.Write("CAN_DRYER_P001/Sequor.exe",
                   "new Sequor");  // Dryer.exe and KelvorDryer.exe missing
  bench.root.Write("Dryer.exe", "old Dryer");
  bench.Scan();
  ASSERT_TRUE(bench.Upload());
  // A failed copy leaves the program already on the disk as it was. Sequor.exe, copied last, still
  // arrives after two failures.
  EXPECT_EQ(bench.root.Read("Dryer.exe"), "old Dryer");
  EXPECT_EQ(bench.root.Read("Sequor.exe"), "new Sequor");
  EXPECT_EQ(bench.messages,
            (std::vector<std::string>{
                "Dryer.exe | CAN_DRYER_P001\\Dryer.exe",
                " FILE COPY FAILURE | Failure to copy Dryer.exe to Hard Disk!",
                " FILE COPY FAILURE | Failure to copy KelvorDryer.exe to Hard Disk!"}));
}

}  // namespace
}  // namespace kelvor::testing

namespace kelvor::testing {
namespace {

// Notes the fake clock's time of every frame written.
class TimedPort final : public platform::SerialPort {
 public:
  // Only references are kept, so the line and the clock must outlive this port.
  TimedPort(platform::SerialPort& line, const platform::Clock& clock)
      : line_(line), clock_(clock) {}
  ptrdiff_t Read(std::span<uint8_t> b) override { return line_.Read(b); }
  ptrdiff_t Write(std::span<const uint8_t> b) override {
    // The time is noted before the frame is passed on, so it marks the start of sending. The bytes
    // are copied because the span only borrows the caller's buffer.
    writes.push_back({clock_.MonotonicMillis(), std::vector<uint8_t>(b.begin(), b.end())});
    return line_.Write(b);
  }
  void Purge() override { line_.Purge(); }
  void PurgeOutput() override { line_.PurgeOutput(); }

  struct Sent {
    uint64_t atMillis;
    std::vector<uint8_t> frame;
  };
  std::vector<Sent> writes;

 private:
  platform::SerialPort& line_;
  const platform::Clock& clock_;
};

// Gives the length of a whole answer, so that the test can work out when its last byte arrives. A
// code that is none of the four upload commands is taken for a scan.
size_t AnswerLength(uint8_t command) {
  switch (command) {
    case boot::kLinkCommand:
      return boot::kLinkResponseLength;
    case boot::kEraseCommand:
      return boot::kEraseResponseLength;
    case boot::kStartAddressCommand:
      return boot::kStartAddressResponseLength;
    case boot::kWriteCommand:
      return boot::kWriteResponseLength;
    default:
      return boot::kScanResponseLength;
  }
}

// On a line with the real line's times, each command goes out as soon as the line has settled
// after the last byte of the answer before it: never earlier (that would be on a partial
// answer), and not a tick later. The pauses hold the next command back exactly their length.
TEST(Upload, TheNextCommandGoesOutWhenTheAnswerIsWhole) {
  platform::FakeClock clock;
  const sim::Scenario scenario = sim::DefaultScenario();
  sim::DryerNetwork network({Node("1"), Node("2")});
  sim::SimBoard board(-1, scenario, {false, {}, {}});
  board.SetNodeCommandHandler(&network);
  sim::SimulatedLine line(board, clock);
  TimedPort port(line, clock);
  TempRoot root;
  root.Write("CAN_DRYER_P001/DI.HEX", ToIntelHex(FirmwareImage(2500, 91)));
  root.Write("CAN_DRYER_P001/FH.HEX", ToIntelHex(FirmwareImage(1800, 92)));
  boot::NodeProgrammer programmer(root.fs(), clock, &port);
  ProgrammerLoop loop(programmer, clock, line);
  programmer.StartScan();
  ASSERT_TRUE(loop.RunUntil([&] { return programmer.link().scanComplete(); }, 10'000));
  programmer.ListPackages();
  programmer.ChoosePackage(0);
  programmer.StartUpload();
  ASSERT_TRUE(loop.RunUntil([&] { return !programmer.uploadRunning(); }));
  ASSERT_EQ(programmer.result(1), boot::BoardResult::kProgrammed);
  ASSERT_EQ(programmer.result(2), boot::BoardResult::kProgrammed);

  const auto& w = port.writes;
  // 2500 bytes make 10 blocks and 1800 make 8, so 27 frames in all. An exact total also rules out
  // any repeated command, which would upset the pairing of each frame with the next.
  ASSERT_EQ(w.size(), 1 + 2 * 4 + 10 + 8u);  // scan; per board link, erase, start, close; blocks
  int blocksChecked = 0;
  // Starts after the scan frame and stops one short of the end, because each frame is judged by
  // when the next one goes out.
  for (size_t i = 1; i + 1 < w.size(); ++i) {
    SCOPED_TRACE(i);
    const uint8_t code = w[i].frame[0];
    const bool boardEnds = code == boot::kLinkCommand && w[i].frame[3] == boot::kLinkClose;
    if (boardEnds) continue;  // the next board's file is read and its pause runs
    const uint64_t wire = line::WireTimeMicros(w[i].frame.size() + AnswerLength(code));
    // Rounded up to the clock's whole milliseconds. A block and its answer are 261 + 5 characters,
    // about 76.2 ms on the wire, and count as 77.
    const uint64_t whole = w[i].atMillis + (wire + 999) / 1000;  // the answer's last byte is in
    const uint64_t pause = code == boot::kStartAddressCommand ? boot::kStepFailurePauseMillis : 0;
    EXPECT_GE(w[i + 1].atMillis, whole + pause);
    // The pause and the settling time run side by side, so the longer of the two sets the limit,
    // not their sum; the extra millisecond allows for rounding.
    EXPECT_LE(w[i + 1].atMillis, whole + std::max<uint64_t>(pause, boot::kLineSettleMillis) + 1);
    blocksChecked += code == boot::kWriteCommand;
  }
  // Shows that the loop really judged all 18 blocks and did not pass by skipping them.
  EXPECT_EQ(blocksChecked, 18);
  // Each board's open request comes 2000 ms after its file was read (at once after the board
  // before it closed).
  for (size_t i = 1; i < w.size(); ++i) {
    // Byte 3 tells open from close only in a link frame, so the command is tested first. Frame 1
    // is left out because the scan comes before it, not another board's close.
    if (w[i].frame[0] != boot::kLinkCommand || w[i].frame[3] != boot::kLinkOpen || i == 1) continue;
    // The close request and its answer are 6 + 6 characters, about 3.4 ms, counted as 4.
    const uint64_t closed = w[i - 1].atMillis + (line::WireTimeMicros(12) + 999) / 1000;
    EXPECT_GE(w[i].atMillis, closed + boot::kReadFilePauseMillis);
    // Here the settling time adds to the pause: the file is read only once the close answer has
    // settled, and the pause starts from there.
    EXPECT_LE(w[i].atMillis, closed + boot::kReadFilePauseMillis + boot::kLineSettleMillis + 1);
  }
}

}  // namespace
}  // namespace kelvor::testing
