// The dryer-sim program on its pseudo-terminal: node lines from a scenario, node commands on the
// line, and the flash dump when it stops.
#include <gtest/gtest.h>
#include <poll.h>

#include "bootloader/protocol/command_frames.h"
#include "platform/serial_port.h"
#include "support/program_run.h"
#include "support/sim_process.h"
#include "support/temp_root.h"

namespace kelvor::sim {
namespace {

// Sends one command and collects its answer until expectedResponse bytes are in. The three seconds
// apply to each wait, not to the whole answer, so they start again with every piece that arrives.
// On a timeout the bytes received so far are returned, which is why callers check the size before
// they index.
std::vector<uint8_t> Exchange(platform::SerialPort& port, int fd, const boot::CommandFrame& f) {
  port.Write(f.wire());
  std::vector<uint8_t> answer;
  uint8_t buf[256];
  while (answer.size() < f.expectedResponse) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 3000) <= 0) break;
    const ptrdiff_t n = port.Read(buf);
    if (n > 0) answer.insert(answer.end(), buf, buf + n);
  }
  return answer;
}

TEST(DryerSimProgram, AnswersNodeCommandsAndDumpsTheFlash) {
  testing::TempRoot dir;
  dir.Write("scenario.txt", "# two boards\nnode 1\nnode 6 boot=199 refuse=1:start\n");
  // The dump folder has to exist before the program starts, since a missing one is refused at the
  // start.
  dir.MakeFolder("dump");
  testing::SimProcess sim(std::string(KELVOR_PROGRAM_DIR) + "/dryer-sim",
                          {"--no-pace", "--scenario", (dir.path() / "scenario.txt").string(),
                           "--dump-flash", (dir.path() / "dump").string()});
  ASSERT_FALSE(sim.device().empty());
  std::string error;
  auto port = platform::PosixSerialPort::Open(sim.device(), &error);
  ASSERT_TRUE(port) << error;

  const auto scan = Exchange(*port, port->fd(), boot::ScanCommand());
  // Two bytes of head, 160 bytes of entries and a two-byte checksum.
  ASSERT_EQ(scan.size(), 164u);
  // Five bytes per board: boot version, firmware version, address, type, status. Node 6 shows the
  // 199 from its scenario line where node 1 has the default 201.
  EXPECT_EQ(std::vector<uint8_t>(scan.begin() + 2, scan.begin() + 12),
            (std::vector<uint8_t>{201, 215, 1, 8, 1, 199, 215, 6, 10, 1}));
  std::vector<uint8_t> block(256);
  // Each byte holds its own position, so shifted or swapped data would show in the dump.
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i);
  // One command and the answer expected to it. The yes or no sits at a different position
  // depending on the command, hence resultAt.
  struct Step {
    const char* what;
    boot::CommandFrame command;
    size_t resultAt;  // the byte of the answer that says yes (1) or no (0)
    uint8_t result;
  };
  // The steps build on each other: the link selects node 6, and the later commands act on the
  // linked board. Because of refuse=1:start the first start address command gets a 0 and the same
  // command sent again gets a 1. Block 1 carries only 10 bytes.
  const Step steps[] = {
      {"link node 6", boot::LinkCommand(6, true), 3, 1},
      {"erase", boot::EraseCommand(), 4, 1},
      {"start address, refused once", boot::StartAddressCommand(), 3, 0},
      {"start address", boot::StartAddressCommand(), 3, 1},
      {"write block 0", boot::WriteCommand(0, block), 2, 1},
      {"write block 1", boot::WriteCommand(1, {block.data(), 10}), 2, 1},
  };
  for (const Step& step : steps) {
    const auto answer = Exchange(*port, port->fd(), step.command);
    ASSERT_EQ(answer.size(), step.command.expectedResponse) << step.what;
    // Guards the index in the next check.
    ASSERT_GT(answer.size(), step.resultAt) << step.what;
    EXPECT_EQ(answer[step.resultAt], step.result) << step.what;
  }
  // The test lets go of the line first; the dump is read after Stop because it is made when the
  // program ends.
  port.reset();
  EXPECT_EQ(sim.Stop(), 0);

  const std::string flash = dir.Read("dump/NID_06.bin");
  // Each board has 512 KB of flash. Bytes 0 to 255 are block 0, 256 to 265 the short block 1, and
  // everything from 266 on still has the erased value 0xFF.
  ASSERT_EQ(flash.size(), 524288u);
  EXPECT_EQ(std::string(flash.data(), 256), std::string(block.begin(), block.end()));
  EXPECT_EQ(flash.substr(256, 10), std::string(block.begin(), block.begin() + 10));
  EXPECT_EQ(flash.substr(266), std::string(524288 - 266, '\xFF'));
  // Node 1 was never linked, so nothing sent to node 6 may show up here.
  EXPECT_EQ(dir.Read("dump/NID_01.bin"), std::string(524288, '\xFF'));
}

// Each mistake stops the simulator before it creates its line, with a message that says where.
TEST(DryerSimProgram, RefusesBadInputAtTheStartNamingFileAndLine) {
  testing::TempRoot dir;
  const std::string folder = dir.path().string();
  const std::string scenario = (dir.path() / "scenario.txt").string();
  // One way to start the program wrongly, with the text its error output must contain.
  struct Case {
    const char* what;
    std::string file;  // scenario text; empty: none
    std::vector<std::string> args;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"a misspelt keyword",
       "set drying_mode 0\nst capacity 850\n",
       {},
       scenario + ": line 2: unknown keyword 'st'"},
      {"a value too large",
       "# mode\nset drying_mode 300\n",
       {},
       scenario + ": line 2: value 300 does not fit"},
      {"a bad node line",
       "set drying_mode 0\nnode 1\nnode 3 adress=0x12\n",
       {},
       scenario + ": line 3: "},
      {"a folder as scenario", "", {"--scenario", folder}, folder + " is a folder"},
      {"nan seconds", "", {"--silent-after", "nan"}, "bad or missing value for --silent-after"},
      {"inf seconds", "", {"--silent-for", "inf"}, "bad or missing value for --silent-for"},
      {"a trace in a missing folder",
       "",
       {"--trace", folder + "/no/such/trace.txt"},
       "--trace " + folder + "/no/such/trace.txt"},
      {"a trace that is a folder", "", {"--trace", folder}, "is a folder"},
      {"a flash dump to a missing folder",
       "",
       {"--dump-flash", folder + "/gone"},
       "--dump-flash " + folder + "/gone"},
      {"an unknown option", "", {"--silentafter", "5"}, "unknown option --silentafter"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    if (!c.file.empty()) {
      dir.Write("scenario.txt", c.file);
      // The scenario option goes in front of the case's own arguments. The file is written again
      // for each case that has text, under the same name, so the expected messages can share one
      // path.
      args.insert(args.begin(), {"--scenario", scenario});
    }
    const testing::ProgramRun run =
        testing::RunProgram(std::string(KELVOR_PROGRAM_DIR) + "/dryer-sim", args);
    // Bad input ends with code 2, and the message goes to the error output while the standard
    // output stays empty.
    EXPECT_EQ(run.exitCode, 2) << c.what;
    EXPECT_EQ(run.out, "") << c.what << ": no line may be offered";
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
  }
}

}  // namespace
}  // namespace kelvor::sim
