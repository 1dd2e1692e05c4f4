// Boards that answer late, twice, cut short, with noise after the answer, or fall silent in the
// middle of an image, on a line that keeps the real line's times, with answers handled as they
// arrive. Each case is compared with the record the tick path made of it (fixtures/tick_path/,
// recorded before answers were handled on arrival): the same frames on the wire, the same log,
// the same result for every board.
//
// One difference is meant: the tick path judged an answer cut short on the bytes that came.
// Now an answer is judged only when whole; one that stays short is treated as lost, and the
// resend timer sends the frame again. Without its CRC checked, a short answer cannot be told
// from one that lost its verdict byte, and taking it could count a failed block as written.
#include <gtest/gtest.h>

#include "bootloader/upload/node_programmer.h"
#include "hex_writer.h"
#include "platform/clock.h"
#include "programmer_loop.h"
#include "support/temp_root.h"
#include "tools/dryer-sim/network/dryer_network.h"
#include "tools/dryer-sim/network/simulated_line.h"
#include "tools/dryer-sim/scenario.h"
#include "upload_record.h"

namespace kelvor::testing {
namespace {

sim::SimNodeConfig NodeLine(const std::string& line) {
  std::string error;
  auto c = sim::ParseNodeLine(line, &error);
  if (!c) throw std::runtime_error(error);
  return *c;
}

// Display I/O, the board under test as Fan/Heater #1, and Main I/O after it.
class RecordedUpload {
 public:
  explicit RecordedUpload(const std::string& fanHeater)
      : network({NodeLine("1"), NodeLine(fanHeater), NodeLine("14")}),
        board(-1, scenario, {false, {}, {}}),
        line(board, clock),
        port(line, record),
        programmer(root.fs(), clock, &port),
        loop(programmer, clock, line) {
    board.SetNodeCommandHandler(&network);
    root.Write("CAN_DRYER_P001/DI.HEX", ToIntelHex(FirmwareImage(900, 71)));
    root.Write("CAN_DRYER_P001/FH.HEX", ToIntelHex(fh));
    root.Write("CAN_DRYER_P001/MI.HEX", ToIntelHex(FirmwareImage(700, 73)));
  }

  std::vector<std::string> Run() {
    programmer.StartScan();
    if (!loop.RunUntil([&] { return programmer.link().scanComplete(); }, 10'000)) {
      throw std::runtime_error("scan did not complete");
    }
    programmer.ListPackages();
    programmer.ChoosePackage(0);
    record.clear();
    RecordLog(programmer.lists(), record);
    programmer.StartUpload();
    // Ten minutes of the panel's time is far more than any case needs.
    loop.RunUntil([&] { return !programmer.uploadRunning(); }, 600'000);
    RecordResults(programmer, record);
    return record;
  }

  bool FanHeaterFlashHoldsItsImage() const {
    const auto flash = network.Flash(1);
    return std::equal(fh.begin(), fh.end(), flash.begin()) &&
           std::all_of(flash.begin() + static_cast<ptrdiff_t>(fh.size()), flash.end(),
                       [](uint8_t b) { return b == 0xFF; });
  }

  TempRoot root;
  platform::FakeClock clock;
  sim::Scenario scenario = sim::DefaultScenario();
  sim::DryerNetwork network;
  sim::SimBoard board;
  sim::SimulatedLine line;
  std::vector<std::string> record;
  RecordingPort port;
  boot::NodeProgrammer programmer;
  ProgrammerLoop loop;
  const std::vector<uint8_t> fh = FirmwareImage(2000, 72);
};

// The record without the frames sent again because their answer came cut short: each such
// resend directly follows the frame ("No Response... Trying Again." and the same frame), since a
// short answer is not judged and logs nothing. The frames so taken out go to *resent.
std::vector<std::string> WithoutResendsAfterCutAnswers(const std::vector<std::string>& record,
                                                       std::vector<std::string>* resent) {
  std::vector<std::string> kept;
  for (size_t i = 0; i < record.size(); ++i) {
    const bool resend = !kept.empty() && kept.back().rfind("TX ", 0) == 0 &&
                        record[i] == "+ No Response... Trying Again." && i + 1 < record.size() &&
                        record[i + 1] == kept.back();
    if (!resend) {
      kept.push_back(record[i]);
      continue;
    }
    resent->push_back(record[++i]);
  }
  return kept;
}

struct Case {
  const char* name;
  const char* fanHeater;  // the node line of the board under test
  const char* what;
  std::vector<std::string> resentAfterCut = {};  // frames whose answer came cut short
};

const std::string kErase = "TX 02 02 00 FF E0 1C", kStart = "TX 03 01 00 80 50";
// Fan/Heater #1's write commands and its close, as the record writes them.
const std::string kWrite[] = {"TX 04 00 00 [256 bytes] 7E 56", "TX 04 00 01 [256 bytes] 95 AD",
                              "TX 04 00 02 [256 bytes] 92 ED", "TX 04 00 03 [256 bytes] 85 65",
                              "TX 04 00 04 [256 bytes] C9 CD", "TX 04 00 05 [256 bytes] B0 30",
                              "TX 04 00 06 [256 bytes] 2D 9C", "TX 04 00 07 [256 bytes] E5 26"};
const std::string kClose = "TX 01 02 02 00 A1 78";

const Case kCases[] = {
    {"clean", "2", "answers everything at once"},
    {"late_within_resend", "2 late=6:1000", "every sixth answer comes a second late"},
    {"late_past_one_resend", "2 late=6:3000", "every sixth answer comes three seconds late"},
    {"late_past_two_resends", "2 late=6:6000", "every sixth answer comes six seconds late"},
    {"twice", "2 twice=3", "every third answer comes twice"},
    {"noise", "2 noise=2", "random bytes follow every second answer"},
    // The fifth answer (block 1) is cut; its resend's answer is the sixth, block 5's the tenth.
    {"cut_write_answers",
     "2 cut=5",
     "every fifth answer (write answers) lacks its last byte",
     {kWrite[1], kWrite[5]}},
    // Every step's first answer is cut, its resend's is not.
    {"cut_every_second",
     "2 cut=2",
     "every second answer (the erase answer first) lacks its last byte",
     {kErase, kStart, kWrite[0], kWrite[1], kWrite[2], kWrite[3], kWrite[4], kWrite[5], kWrite[6],
      kWrite[7], kClose}},
    {"silent_for_three", "2 silent-after=3:3", "after three blocks, three answers are lost"},
    {"silent_for_good", "2 silent-after=3", "after three blocks, nothing more is answered"},
    {"vanishes", "2 vanish-after=5", "the board vanishes after five blocks"},
    {"write_refused_twice", "2 refuse=2:write", "the first two writes are refused"},
};

TEST(FaultyAnswers, JudgedAsTheTickPathJudgedThem) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    RecordedUpload upload(c.fanHeater);
    const auto record = upload.Run();
    const auto kept =
        FixtureRecord(std::string("tick_path/") + c.name + ".txt", record,
                      std::string("The tick path's upload, Fan/Heater #1 as \"node ") +
                          c.fanHeater + "\": " + c.what +
                          ".\n"
                          "TX a frame written, + a log line, ~ a log line replacing the last.");
    std::vector<std::string> resent;
    const auto compared =
        c.resentAfterCut.empty() ? record : WithoutResendsAfterCutAnswers(record, &resent);
    EXPECT_EQ(compared, kept);
    EXPECT_EQ(resent, c.resentAfterCut);
    // Counted as programmed only with every byte of the image in its flash.
    if (upload.programmer.result(2) == boot::BoardResult::kProgrammed) {
      EXPECT_TRUE(upload.FanHeaterFlashHoldsItsImage());
    }
  }
}

}  // namespace
}  // namespace kelvor::testing
