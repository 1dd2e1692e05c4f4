/*
 * Matches the command line exactly against a fixed table of words and returns the sentence paired
 * with it; both sides are string literals, so the returned view stays valid for the whole run and
 * needs no owner.
 */
#include "bootloader/upload/fault_words.h"

#include <array>
#include <utility>

namespace kelvor::boot {

std::optional<std::string_view> FaultWordLine(std::string_view commandLine) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kWords = {{
      {"MAIN_IO_MISSING", "Could not locate Main I/O."},
      {"DISPLAY_IO_MISSING", "Could not locate Display I/O."},
      {"NO_FAN_HEATER_PRESENT", "Could not locate any Fan/Heaters."},
      {"INVALID_FH_ADDRESS", "A Fan/Heater address is set incorrectly."},
      {"CONFLICTING_FH_ADDRESS", "More than one Fan/Heater has same address setting."},
      {"DIFFERING_SW_VERSIONS", "Not all the nodes (boards) have same software version."},
  }};
  for (const auto& [word, line] : kWords) {
    if (commandLine == word) return line;
  }
  return std::nullopt;
}

}  // namespace kelvor::boot
