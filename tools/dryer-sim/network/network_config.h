#pragma once
// Which boards the simulated dryer network holds, configured by "node" lines of a scenario:
//
//   node <id> [type=<n>] [address=<byte>] [boot=<n>] [firmware=<n>] [gen=<n>] [status=<byte>]
//             [invalid] [conflicting] [silent] [refuse=<n>[:link|erase|start|write|close]]
//             [vanish-after=<blocks>] [late=<n>:<ms>] [twice=<n>] [cut=<n>] [noise=<n>]
//             [silent-after=<blocks>[:<answers>]]
//
// id is the node id 1..15; the board answers a link command for the low four bits of its
// address byte (default: the id). Numbers are decimal or 0x-hexadecimal. "silent" never
// answers a command meant for it; "refuse=3:erase" answers the first three erase commands
// negatively (erase when no command is named); "vanish-after=K" stops answering, and leaves
// the scan, once K blocks have been written into it. The answer faults count the answers the
// board gives (link, erase, start address, write, close): "late=5:3000" holds every fifth back
// for three seconds, "twice=4" sends every fourth twice, "cut=6" sends every sixth one byte
// short, "noise=3" sends a burst of random bytes after every third; "silent-after=K:M" loses
// the board's next M answers (all of them without M) once K blocks have been written, while
// the board goes on writing what it receives.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvor::sim {

// How a board spoils its answers; every count is "every Nth answer", 0 for never.
struct AnswerFaultConfig {
  int lateEvery = 0;
  uint32_t lateMillis = 0;
  int twiceEvery = 0;
  int cutEvery = 0;
  int noiseEvery = 0;
  int silentAfterBlocks = -1;  // negative: never
  int silentAnswers = 0;       // answers lost from then on; 0: all of them

  bool operator==(const AnswerFaultConfig&) const = default;
};

struct SimNodeConfig {
  int node = 1;
  uint8_t address = 1;  // byte 2 of its scan entry
  uint8_t type = 8;    // byte 3: 0 moisture control, 8 Display I/O, 9 Main I/O, 10 F/H, 11 F/H int.
  uint8_t boot = 201;  // boot loader version, 201 shows "2.01"
  uint8_t firmware = 215;  // dryer firmware version, 215 shows "2.15"
  int generation = 1;
  uint8_t statusBits =
      0x01;  // low four bits of the status: 1 nothing to report, 2 invalid, 4 conflict
  bool silent = false;
  int refuseCount = 0;
  uint8_t refuseCommand = 2;  // command code whose answers are negative
  int vanishAfterBlocks = -1;
  AnswerFaultConfig answerFaults;

  // Byte 4 of the scan entry.
  uint8_t StatusByte() const {
    return static_cast<uint8_t>(((generation - 1) & 0x0F) << 4 | (statusBits & 0x0F));
  }
};

// The board type a node id has unless told otherwise.
uint8_t DefaultNodeType(int node);

// Parses one "node" line (without the keyword); nullopt and a message on error.
std::optional<SimNodeConfig> ParseNodeLine(std::string_view line, std::string* error);

// All "node" lines of a scenario; an empty list gives the default network. An error names the
// line by its number in `lineNumbers` (the file's), else by its place among the node lines.
std::optional<std::vector<SimNodeConfig>> ParseNetwork(const std::vector<std::string>& lines,
                                                       std::string* error,
                                                       const std::vector<int>& lineNumbers = {});

// Display I/O, Fan/Heater #1 and #2, Main I/O and a Moisture Control of generation 2.
std::vector<SimNodeConfig> DefaultNetwork();

}  // namespace kelvor::sim
