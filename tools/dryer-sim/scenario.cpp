/*
 * Turns scenario text into two lists of checked assignments for the simulated dryer, one for its
 * initial state and one for timed changes. LoadScenarioFile and DefaultScenario both end in
 * ParseScenario, which strips comments, splits each line into words and picks a branch by the
 * first word. "set" and "at" lines share ParseAssignment, which resolves offset, encoding and
 * value and then checks the final combination. "node" lines pass through unparsed, with their line
 * numbers. The first bad line ends the parse, so a caller gets a whole scenario or none.
 */
#include "tools/dryer-sim/scenario.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelvor::sim {
namespace {

// Numbered values run backwards through the frame: plenum_setpoint_6 sits at 59 and
// plenum_setpoint_1 at 69, so number N is at 71 - 2N. Byte order differs between neighbours too,
// so take it from the table and not from the value's size. The array size is written out: a new
// row needs the count raised, and a count set too high would leave rows with an empty name.
constexpr std::array<NamedValue, 85> kNames = {{
    {"fan_heater_count_index", 3, Encoding::kByte},
    {"module_count_index", 4, Encoding::kByte},
    {"fuel_index", 5, Encoding::kByte},
    {"load_system_index", 6, Encoding::kByte},
    {"dryer_length_index", 7, Encoding::kByte},
    {"drying_mode", 8, Encoding::kByte},
    {"heat_timer", 9, Encoding::kMinSec},
    {"heat_timer_setpoint", 11, Encoding::kMinSec},
    {"cool_timer", 14, Encoding::kMinSec},
    {"cool_timer_setpoint", 16, Encoding::kMinSec},
    {"unload_timer", 19, Encoding::kMinSec},
    {"unload_timer_setpoint", 21, Encoding::kMinSec},
    {"out_of_grain_timer", 24, Encoding::kMinSec},
    {"out_of_grain_setpoint", 26, Encoding::kMinSec},
    {"out_of_grain_state", 28, Encoding::kByte},
    {"load_startup_delay_setpoint", 31, Encoding::kMinSec},
    {"unload_cleanout_delay", 39, Encoding::kMinSec},
    {"unload_cleanout_delay_setpoint", 41, Encoding::kMinSec},
    {"fan_delay_setpoint", 46, Encoding::kMinSec},
    {"learning_period_minutes", 52, Encoding::kByte},
    {"metering_roll_motion", 58, Encoding::kByte},
    {"plenum_setpoint_6", 59, Encoding::kU16Le},
    {"plenum_setpoint_5", 61, Encoding::kU16Le},
    {"plenum_setpoint_4", 63, Encoding::kU16Le},
    {"plenum_setpoint_3", 65, Encoding::kU16Le},
    {"plenum_setpoint_2", 67, Encoding::kU16Le},
    {"plenum_setpoint_1", 69, Encoding::kU16Le},
    {"plenum_temperature_6", 71, Encoding::kU16Le},
    {"plenum_temperature_5", 73, Encoding::kU16Le},
    {"plenum_temperature_4", 75, Encoding::kU16Le},
    {"plenum_temperature_3", 77, Encoding::kU16Le},
    {"plenum_temperature_2", 79, Encoding::kU16Le},
    {"plenum_temperature_1", 81, Encoding::kU16Le},
    {"grain_temperature_3", 89, Encoding::kU16Le},
    {"grain_temperature_2", 91, Encoding::kU16Le},
    {"grain_temperature_1", 93, Encoding::kU16Le},
    {"alarm_flags", 118, Encoding::kByte},
    {"burner_state_1", 130, Encoding::kByte},
    {"fan_heater_state_1", 136, Encoding::kByte},
    {"grain_temperature_setpoint", 149, Encoding::kU16Le},
    {"metering_roll_speed_selection", 155, Encoding::kByte},
    {"total_bushels", 164, Encoding::kU32Le},
    {"motion_a", 171, Encoding::kByte},
    {"motion_b", 172, Encoding::kByte},
    {"capacity", 173, Encoding::kU16Be},
    {"control_state", 179, Encoding::kByte},
    {"warning_id", 185, Encoding::kByte},
    {"warning_node_id", 186, Encoding::kByte},
    {"moisture_control", 187, Encoding::kByte},
    {"dryer_state", 188, Encoding::kByte},
    {"discharged_moisture", 189, Encoding::kU16Be},
    {"incoming_moisture", 191, Encoding::kU16Be},
    {"discharged_grain_temperature", 193, Encoding::kU16Be},
    {"incoming_grain_temperature", 195, Encoding::kU16Be},
    {"unload_rate", 197, Encoding::kU16Be},
    {"moisture_setpoint", 199, Encoding::kU16Be},
    {"metering_roll_speed", 245, Encoding::kByte},
    {"panel_options", 266, Encoding::kByte},
    {"selected_speed", 159, Encoding::kByte},
    {"metering_roll_high_speed", 156, Encoding::kByte},
    {"metering_roll_medium_speed", 157, Encoding::kByte},
    {"metering_roll_low_speed", 158, Encoding::kByte},
    {"knob_high_speed", 160, Encoding::kByte},
    {"knob_medium_speed", 161, Encoding::kByte},
    {"knob_low_speed", 162, Encoding::kByte},
    {"batch_counter", 221, Encoding::kU16Be},
    {"auto_start_state", 279, Encoding::kByte},
    {"auto_start_options", 280, Encoding::kByte},
    {"auto_start_moisture", 281, Encoding::kU16Le},
    {"auto_start_grain", 285, Encoding::kByte},
    {"auto_start_start_6", 294, Encoding::kU16Le},
    {"auto_start_start_5", 296, Encoding::kU16Le},
    {"auto_start_start_4", 298, Encoding::kU16Le},
    {"auto_start_start_3", 300, Encoding::kU16Le},
    {"auto_start_start_2", 302, Encoding::kU16Le},
    {"auto_start_start_1", 304, Encoding::kU16Le},
    {"auto_start_end_6", 306, Encoding::kU16Le},
    {"auto_start_end_5", 308, Encoding::kU16Le},
    {"auto_start_end_4", 310, Encoding::kU16Le},
    {"auto_start_end_3", 312, Encoding::kU16Le},
    {"auto_start_end_2", 314, Encoding::kU16Le},
    {"auto_start_end_1", 316, Encoding::kU16Le},
    {"auto_start_total", 318, Encoding::kU16Le},
    {"auto_start_remaining", 320, Encoding::kU16Le},
    {"auto_start_unloading_start", 322, Encoding::kU16Le},
}};

// Keywords whose lines other parts of the simulator read.
constexpr std::array<std::string_view, 1> kExtensionKeywords = {"node"};

// The whole word must be a number: "12x", an empty string, a sign or a value above 32 bits gives
// nullopt. "0x1F" gives 31; a bare "0x" is too short for the prefix test, is read as decimal and
// fails at the x.
std::optional<uint32_t> ParseNumber(std::string_view s) {
  uint32_t v = 0;
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    base = 16;
  }
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// Matches the exact lower-case spelling only; "U16LE" gives nullopt, which the caller reports as
// an unknown encoding.
std::optional<Encoding> ParseEncoding(std::string_view s) {
  if (s == "byte") return Encoding::kByte;
  if (s == "u16le") return Encoding::kU16Le;
  if (s == "u16be") return Encoding::kU16Be;
  if (s == "minsec") return Encoding::kMinSec;
  if (s == "u32le") return Encoding::kU32Le;
  return std::nullopt;
}

// Bytes the encoding takes in the frame. The default covers both 16-bit orders and kMinSec, so a
// new encoding of another width needs its own case here, or the range checks in ParseAssignment go
// wrong.
int Width(Encoding e) {
  switch (e) {
    case Encoding::kByte:
      return 1;
    case Encoding::kU32Le:
      return 4;
    default:
      return 2;
  }
}

// The shift is done in 64 bits because a four-byte encoding shifts by 32, which a 32-bit operand
// does not allow. One byte gives 255, two give 65535, four give 4294967295.
uint32_t Largest(Encoding e) {
  return static_cast<uint32_t>((uint64_t{1} << (8 * Width(e))) - 1);
}

// Seconds of an "at" line: a plain finite number, not below 0 ("nan", "1e400", "5s" are not).
std::optional<double> ParseSeconds(const std::string& s) {
  double v = 0;
  // The fixed format takes no exponent, so "1e400" stops at the e and fails the end test below.
  // "nan" and "inf" do parse, which is why isfinite is tested as well.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v < 0)
    return std::nullopt;
  return v;
}

// "<offset|name> <value> [encoding]" from the words starting at `first`.
bool ParseAssignment(const std::vector<std::string>& words, size_t first, Assignment* out,
                     std::string* why) {
  // `first` is 1 for a "set" line and 3 for an "at" line, so "at 5 set capacity 850" has five
  // words and just meets the minimum. On failure *out may be partly filled; both callers drop it.
  if (words.size() < first + 2 || words.size() > first + 3) {
    *why = "expected: set <offset|name> <value> [encoding]";
    return false;
  }
  const std::string& target = words[first];
  // Names are tried before numbers. A name brings its own encoding while a bare offset starts as
  // one byte: "set capacity 850" fits its 16 bits, but "set 173 850" is refused unless u16be is
  // added.
  if (auto named = FindNamedValue(target)) {
    out->offset = named->offset;
    out->encoding = named->encoding;
  } else if (auto offset = ParseNumber(target)) {
    out->offset = static_cast<int>(*offset);
    out->encoding = Encoding::kByte;
  } else {
    *why = "unknown value name '" + target + "'";
    return false;
  }
  // A written encoding replaces the one from the name. It has to be settled before the checks at
  // the end, which depend on its width.
  if (words.size() == first + 3) {
    auto e = ParseEncoding(words[first + 2]);
    if (!e) {
      *why = "unknown encoding '" + words[first + 2] + "'";
      return false;
    }
    out->encoding = *e;
  }
  const std::string& value = words[first + 1];
  // A colon makes the value a time and forces kMinSec, even over an encoding written on the line.
  // "6:30" becomes 6 * 60 + 30 = 390. With minutes up to 255 the largest result is 15359, which
  // fits two bytes. "6:" and "1:2:3" fail because the part after the first colon is not a number.
  if (auto colon = value.find(':'); colon != std::string::npos) {
    auto m = ParseNumber(std::string_view(value).substr(0, colon));
    auto s = ParseNumber(std::string_view(value).substr(colon + 1));
    if (!m || !s || *m > 255 || *s > 59) {
      *why = "bad time '" + value + "'";
      return false;
    }
    out->value = *m * 60 + *s;
    out->encoding = Encoding::kMinSec;
  } else if (auto v = ParseNumber(value)) {
    out->value = *v;
  } else {
    *why = "bad value '" + value + "'";
    return false;
  }
  // The width counts towards the end bound: a 16-bit value at 327 fills 327 and 328 and passes
  // (327 + 2 = 329), while one at 328 is refused.
  if (out->offset < 3 || out->offset + Width(out->encoding) > 329) {
    *why = "offset outside the status values (3 to 328)";
    return false;
  }
  // Checked last, when the encoding is final. "set drying_mode 300" fails here because a byte
  // holds at most 255.
  if (out->value > Largest(out->encoding)) {
    *why = "value " + value + " does not fit '" + target + "' (0 to " +
           std::to_string(Largest(out->encoding)) + ")";
    return false;
  }
  return true;
}

}  // namespace

// Exact, case-sensitive search. The returned name views a string literal, so the result may be
// kept for as long as the program runs.
std::optional<NamedValue> FindNamedValue(std::string_view name) {
  for (const NamedValue& n : kNames) {
    if (n.name == name) return n;
  }
  return std::nullopt;
}

// `error` may be null, in which case failures show only as nullopt. Text without any statements is
// not an error and gives an empty scenario.
std::optional<Scenario> ParseScenario(std::string_view text, std::string* error) {
  Scenario scenario;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counts blank and comment lines too, so that messages match the line numbers of an editor.
    ++number;
    // The comment is cut before the line is split, so it also stays out of the text kept for
    // "node" lines. A # inside a word starts a comment as well.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words_in(line);
    std::vector<std::string> words;
    for (std::string w; words_in >> w;) words.push_back(w);
    if (words.empty()) continue;
    std::string why;
    if (words[0] == "set") {
      Assignment a;
      if (!ParseAssignment(words, 1, &a, &why)) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
      }
      // Repeated offsets are neither merged nor refused; both assignments stay, in file order.
      scenario.initial.push_back(a);
    } else if (words[0] == "at") {
      TimedAssignment t;
      // The word count is tested first because words[1] does not exist on a bare "at".
      const std::optional<double> seconds =
          words.size() >= 2 ? ParseSeconds(words[1]) : std::nullopt;
      if (!seconds || words.size() < 3 || words[2] != "set") {
        if (error) *error = "line " + std::to_string(number) + ": expected: at <seconds> set ...";
        return std::nullopt;
      }
      if (!ParseAssignment(words, 3, &t.assignment, &why)) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
      }
      // The cast truncates, so adding 0.5 rounds to the nearest millisecond: 1.5 s gives 1500, and
      // 2.0006 s gives 2001 instead of 2000.
      t.atMillis = static_cast<uint64_t>(*seconds * 1000.0 + 0.5);
      scenario.timeline.push_back(t);
    } else if (std::find(kExtensionKeywords.begin(), kExtensionKeywords.end(), words[0]) !=
               kExtensionKeywords.end()) {
      // Only blanks can stand before the first word, so find hits the keyword itself. The rest
      // keeps its leading blank: "node 3 silent" leaves " 3 silent".
      const std::string rest = line.substr(line.find(words[0]) + words[0].size());
      scenario.extensions[words[0]].push_back(rest);
      // Runs parallel to the list above: entry i here is the line number of entry i there, so both
      // must grow together.
      scenario.extensionLines[words[0]].push_back(number);
    } else {
      if (error)
        *error = "line " + std::to_string(number) + ": unknown keyword '" + words[0] +
                 "' (set, at, node)";
      return std::nullopt;
    }
  }
  return scenario;
}

std::optional<Scenario> LoadScenarioFile(const std::string& path, std::string* error) {
  std::error_code ec;
  // A folder gets its own message before any attempt to open it. The error_code form does not
  // throw; for a missing path it returns false, and the open below reports the failure.
  if (std::filesystem::is_directory(path, ec)) {
    if (error) *error = path + " is a folder, not a scenario file";
    return std::nullopt;
  }
  std::ifstream in(path);
  if (!in) {
    if (error) *error = "cannot read scenario file " + path;
    return std::nullopt;
  }
  // An empty file leaves this stream empty and parses as an empty scenario.
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    if (error) *error = "cannot read scenario file " + path;
    return std::nullopt;
  }
  auto s = ParseScenario(text.str(), error);
  if (!s && error) *error = path + ": " + *error;
  return s;
}

// The default is written as scenario text and so passes the same checks as a file. Bare offsets
// such as 135 and 129 are stored as single bytes.
Scenario DefaultScenario() {
  static constexpr std::string_view kDefault = R"(
# A continuous-flow dryer with two fan/heaters, running and unloading.
set fan_heater_count_index 1
set drying_mode 0
set out_of_grain_timer 6:30
set out_of_grain_setpoint 8:00
set load_startup_delay_setpoint 0:30
set unload_cleanout_delay_setpoint 2:00
set fan_delay_setpoint 0:15
set plenum_setpoint_1 180
set plenum_setpoint_2 180
set plenum_temperature_1 178
set plenum_temperature_2 181
set grain_temperature_1 105
set grain_temperature_setpoint 105
set burner_state_1 0x03
set fan_heater_state_1 0x03
set 135 0x03
set 129 0x03
set metering_roll_speed_selection 1
set 156 80
set 157 50
set 158 20
set knob_high_speed 80
set knob_medium_speed 50
set knob_low_speed 20
set metering_roll_motion 0x08
set total_bushels 0
set motion_a 0xE0
set motion_b 0x01
set capacity 850
set moisture_control 0x83
set dryer_state 0x40
set discharged_moisture 155
set incoming_moisture 220
set discharged_grain_temperature 950
set incoming_grain_temperature 620
set unload_rate 425
set moisture_setpoint 155
set metering_roll_speed 50
set 163 100
)";
  // Dereferenced without a test, so the text above must always parse: renaming an entry of kNames
  // or narrowing its encoding means changing the text too.
  return *ParseScenario(kDefault, nullptr);
}

}  // namespace kelvor::sim
