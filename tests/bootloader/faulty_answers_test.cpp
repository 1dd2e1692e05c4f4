// Boards that answer late, twice, cut short, with noise after the answer, or fall silent in the
// middle of an image, on a line that keeps the real line's times. Each case is compared with
// the record the tick path made of it (fixtures/tick_path/): the same frames on the wire, the
// same log, the same result for every board.
#include <gtest/gtest.h>

#include "bootloader/upload/node_programmer.h"
#include "hex_writer.h"
#include "platform/clock.h"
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
        programmer(root.fs(), clock, &port) {
    board.SetNodeCommandHandler(&network);
    root.Write("CAN_DRYER_P001/DI.HEX", ToIntelHex(FirmwareImage(900, 71)));
    root.Write("CAN_DRYER_P001/FH.HEX", ToIntelHex(fh));
    root.Write("CAN_DRYER_P001/MI.HEX", ToIntelHex(FirmwareImage(700, 73)));
  }

  // The window's 50 ms timer, on the fake clock; a tick that ran long is followed at once.
  void Tick() {
    if (clock.MonotonicMillis() < nextTick) clock.Advance(nextTick - clock.MonotonicMillis());
    programmer.Tick();
    nextTick = std::max(nextTick + boot::kTickMillis, clock.MonotonicMillis());
  }

  std::vector<std::string> Run() {
    programmer.StartScan();
    for (int i = 0; i < 100 && !programmer.link().scanComplete(); ++i) Tick();
    if (!programmer.link().scanComplete()) throw std::runtime_error("scan did not complete");
    programmer.ListPackages();
    programmer.ChoosePackage(0);
    record.clear();
    RecordLog(programmer.lists(), record);
    programmer.StartUpload();
    // Ten minutes of the panel's time is far more than any case needs.
    while (programmer.uploadRunning() && clock.MonotonicMillis() < 600'000) Tick();
    RecordResults(programmer, record);
    return record;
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
  const std::vector<uint8_t> fh = FirmwareImage(2000, 72);
  uint64_t nextTick = 0;
};

struct Case {
  const char* name;
  const char* fanHeater;  // the node line of the board under test
  const char* what;
};

const Case kCases[] = {
    {"clean", "2", "answers everything at once"},
    {"late_within_resend", "2 late=6:1000", "every sixth answer comes a second late"},
    {"late_past_one_resend", "2 late=6:3000", "every sixth answer comes three seconds late"},
    {"late_past_two_resends", "2 late=6:6000", "every sixth answer comes six seconds late"},
    {"twice", "2 twice=3", "every third answer comes twice"},
    {"noise", "2 noise=2", "random bytes follow every second answer"},
    {"cut_write_answers", "2 cut=5", "every fifth answer (write answers) lacks its last byte"},
    {"cut_every_second", "2 cut=2", "every second answer (the erase answer first) lacks its last byte"},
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
    const auto kept = FixtureRecord(std::string("tick_path/") + c.name + ".txt", record,
                                    std::string("The tick path's upload, Fan/Heater #1 as \"node ") +
                                        c.fanHeater + "\": " + c.what + ".\n"
                                        "TX a frame written, + a log line, ~ a log line replacing the last.");
    EXPECT_EQ(record, kept);
  }
}

}  // namespace
}  // namespace kelvor::testing
