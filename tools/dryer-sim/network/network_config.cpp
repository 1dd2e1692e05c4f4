/*
 * Turns the scenario's node lines into board settings. ParseNetwork hands each line to
 * ParseNodeLine, which fills in defaults from the node id and then applies the words from left to
 * right, so a later word overrides an earlier one for the same setting. The first mistake ends the
 * parsing with a message and an empty result, so callers never receive a partly read network.
 * Without lines, the default network is built through the same line parser.
 */
#include "tools/dryer-sim/network/network_config.h"

#include <charconv>
#include <sstream>

namespace kelvor::sim {
namespace {

// Reads decimal, or hexadecimal after 0x, and demands that the whole text is used. For an unsigned
// type from_chars takes no sign and reports overflow, so -1, 5x and 4294967296 are refused; 0x1F
// gives 31.
std::optional<uint32_t> Number(std::string_view s) {
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    base = 16;
  }
  uint32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// The codes are the first bytes of the command frames, against which DryerNetwork::Refuses
// compares them.
std::optional<uint8_t> CommandCode(std::string_view name) {
  if (name == "link" || name == "close") return 1;
  if (name == "erase") return 2;
  if (name == "start") return 3;
  if (name == "write") return 4;
  return std::nullopt;
}

}  // namespace

uint8_t DefaultNodeType(int node) {
  if (node == 1) return 8;
  if (node >= 2 && node <= 7) return 10;
  if (node >= 8 && node <= 13) return 11;
  if (node == 14) return 9;
  return 0;
}

std::optional<SimNodeConfig> ParseNodeLine(std::string_view line, std::string* error) {
  std::istringstream in{std::string(line)};
  std::string word;
  auto fail = [&](const std::string& what) -> std::optional<SimNodeConfig> {
    if (error) *error = what;
    return std::nullopt;
  };
  if (!(in >> word)) return fail("node line without a node id");
  const auto id = Number(word);
  if (!id || *id < 1 || *id > 15) return fail("node id must be 1 to 15: " + word);
  SimNodeConfig c;
  c.node = static_cast<int>(*id);
  // The address starts out equal to the id. An address word changes only what the board answers
  // to; its flash file is still named by the id.
  c.address = static_cast<uint8_t>(c.node);
  c.type = DefaultNodeType(c.node);
  if (c.node == 15) c.generation = 2;
  while (in >> word) {
    const size_t eq = word.find('=');
    // Without an equals sign eq is npos, and substr then takes the whole word as the key. The flag
    // words insist on an empty value, so silent=1 ends as an unknown setting.
    const std::string key = word.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
    auto byteValue = [&](uint32_t max) -> std::optional<uint32_t> {
      auto v = Number(value);
      if (!v || *v > max) return std::nullopt;
      return v;
    };
    if (key == "invalid" && value.empty()) {
      // Bit 0 gives way to bit 1 here and to bit 2 for conflicting; a line with both words has
      // both bits set.
      c.statusBits = static_cast<uint8_t>((c.statusBits & ~0x01) | 0x02);
    } else if (key == "conflicting" && value.empty()) {
      c.statusBits = static_cast<uint8_t>((c.statusBits & ~0x01) | 0x04);
    } else if (key == "silent" && value.empty()) {
      c.silent = true;
    } else if (key == "type" || key == "address" || key == "boot" || key == "firmware" ||
               key == "status") {
      auto v = byteValue(255);
      if (!v) return fail("bad value for " + key + ": " + value);
      const uint8_t b = static_cast<uint8_t>(*v);
      if (key == "type") c.type = b;
      if (key == "address") c.address = b;
      if (key == "boot") c.boot = b;
      if (key == "firmware") c.firmware = b;
      if (key == "status") {
        // One byte sets two things: the low four bits are kept as status bits, the high four are
        // the generation less one. status=0x13 gives bits 3 and generation 2, and a gen word after
        // it replaces that generation.
        c.statusBits = b & 0x0F;
        c.generation = (b >> 4) + 1;
      }
    } else if (key == "gen") {
      auto v = byteValue(16);
      if (!v || *v < 1) return fail("gen must be 1 to 16: " + value);
      c.generation = static_cast<int>(*v);
    } else if (key == "refuse") {
      // In refuse=2:erase the colon is at index 1, which gives count 2 and command 2. Without a
      // colon substr takes the whole value and refuseCommand keeps its default.
      const size_t colon = value.find(':');
      auto n = Number(std::string_view(value).substr(0, colon));
      if (!n || *n > 1000) return fail("bad refuse count: " + value);
      c.refuseCount = static_cast<int>(*n);
      if (colon != std::string::npos) {
        auto code = CommandCode(std::string_view(value).substr(colon + 1));
        if (!code) return fail("refuse names no command (link, erase, start, write): " + value);
        c.refuseCommand = *code;
      }
    } else if (key == "late") {
      const size_t colon = value.find(':');
      auto n = Number(std::string_view(value).substr(0, colon));
      auto ms = colon == std::string::npos ? std::nullopt
                                           : Number(std::string_view(value).substr(colon + 1));
      if (!n || *n < 1 || !ms || *ms > 600'000)
        return fail("late needs <every>:<milliseconds>: " + value);
      c.answerFaults.lateEvery = static_cast<int>(*n);
      c.answerFaults.lateMillis = *ms;
    } else if (key == "twice" || key == "cut" || key == "noise") {
      auto n = byteValue(1'000'000);
      if (!n || *n < 1) return fail("bad count for " + key + ": " + value);
      int& every = key == "twice" ? c.answerFaults.twiceEvery
                   : key == "cut" ? c.answerFaults.cutEvery
                                  : c.answerFaults.noiseEvery;
      every = static_cast<int>(*n);
    } else if (key == "silent-after") {
      const size_t colon = value.find(':');
      auto blocks = Number(std::string_view(value).substr(0, colon));
      // Leaving out the colon yields 0, which stands for losing all later answers. A written 0 is
      // therefore refused below, as it would silence the board for good instead of for no answers.
      auto answers = colon == std::string::npos ? std::optional<uint32_t>(0)
                                                : Number(std::string_view(value).substr(colon + 1));
      if (!blocks || *blocks > (1u << 20) || !answers || *answers > 1'000'000 ||
          (colon != std::string::npos && *answers == 0)) {
        return fail("silent-after needs <blocks>[:<answers>]: " + value);
      }
      c.answerFaults.silentAfterBlocks = static_cast<int>(*blocks);
      c.answerFaults.silentAnswers = static_cast<int>(*answers);
    } else if (key == "vanish-after") {
      auto v = byteValue(1u << 20);
      if (!v) return fail("bad block count for vanish-after: " + value);
      c.vanishAfterBlocks = static_cast<int>(*v);
    } else {
      return fail("unknown node setting: " + word);
    }
  }
  return c;
}

std::optional<std::vector<SimNodeConfig>> ParseNetwork(const std::vector<std::string>& lines,
                                                       std::string* error,
                                                       const std::vector<int>& lineNumbers) {
  if (lines.empty()) return DefaultNetwork();
  std::vector<SimNodeConfig> nodes;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string why;
    auto c = ParseNodeLine(lines[i], &why);
    if (!c) {
      // lineNumbers may be empty or shorter than lines; the message then names the place among the
      // node lines, counted from 1.
      if (error) {
        *error = i < lineNumbers.size() ? "line " + std::to_string(lineNumbers[i]) + ": " + why
                                        : "node line " + std::to_string(i + 1) + ": " + why;
      }
      return std::nullopt;
    }
    nodes.push_back(*c);
  }
  // The same limit as in ScanResponse, which fills no more than 15 entries; a further board would
  // be missing from the scan.
  if (nodes.size() > 15) {
    if (error) *error = "a scan reports at most 15 boards";
    return std::nullopt;
  }
  return nodes;
}

std::vector<SimNodeConfig> DefaultNetwork() {
  std::vector<SimNodeConfig> nodes;
  for (int id : {1, 2, 3, 14, 15}) {
    std::string unused;
    // Going through the parser gives these boards the same type, address and generation as a bare
    // node line. The ids all lie within 1 to 15, so the result is present and can be dereferenced.
    nodes.push_back(*ParseNodeLine(std::to_string(id), &unused));
  }
  return nodes;
}

}  // namespace kelvor::sim
