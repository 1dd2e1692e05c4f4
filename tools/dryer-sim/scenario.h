#pragma once
// Scenario files: the initial state of the simulated dryer and a timeline of changes.
//
//   # comment
//   set <offset|name> <value> [byte|u16le|u16be|minsec|u32le]
//   at <seconds> set <offset|name> <value> [encoding]
//
// Values are decimal, 0x-hexadecimal, or m:ss for timers. A name carries its own offset and
// encoding (see the table in status_model.cpp). A value must fit its encoding. "node" lines are
// kept for the network part of the simulator; any other keyword is refused.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvor::sim {

enum class Encoding { kByte, kU16Le, kU16Be, kMinSec, kU32Le };

struct Assignment {
  int offset = 0;
  Encoding encoding = Encoding::kByte;
  uint32_t value = 0;
};

struct TimedAssignment {
  uint64_t atMillis = 0;
  Assignment assignment;
};

struct Scenario {
  std::vector<Assignment> initial;
  std::vector<TimedAssignment> timeline;  // in file order; applied when their time has come
  // Lines of other keywords, by keyword, without the keyword itself, and their line numbers.
  std::map<std::string, std::vector<std::string>> extensions;
  std::map<std::string, std::vector<int>> extensionLines;
};

// Parses a scenario; on error returns nullopt and "line N: what is wrong". The file's error
// starts with its path; a folder or a file that cannot be read is an error too.
std::optional<Scenario> ParseScenario(std::string_view text, std::string* error);
std::optional<Scenario> LoadScenarioFile(const std::string& path, std::string* error);

// The dryer that runs when no scenario is given: continuous flow, running and unloading.
Scenario DefaultScenario();

// Named values of the status frame: offset and encoding.
struct NamedValue {
  std::string_view name;
  int offset;
  Encoding encoding;
};
std::optional<NamedValue> FindNamedValue(std::string_view name);

}  // namespace kelvor::sim
