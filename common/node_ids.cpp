/*
 * Turns a board's node id into its display name by direct indexing.
 */
#include "common/node_ids.h"

#include <array>

namespace kelvor {

std::string_view NodeName(int node) {
  // The empty slot 0 lets ids index without an offset: id 2 reads "Fan/Heater #1".
  static constexpr std::array<std::string_view, kNodeCount + 1> kNames = {
      "",
      "Display I/O",
      "Fan/Heater #1",
      "Fan/Heater #2",
      "Fan/Heater #3",
      "Fan/Heater #4",
      "Fan/Heater #5",
      "Fan/Heater #6",
      "Fan/Heater Interface #1",
      "Fan/Heater Interface #2",
      "Fan/Heater Interface #3",
      "Fan/Heater Interface #4",
      "Fan/Heater Interface #5",
      "Fan/Heater Interface #6",
      "Main I/O",
      "Moisture Control",
  };
  // kNodeCount itself is valid, because the array has one slot more.
  if (node < 0 || node > kNodeCount) return {};
  return kNames[static_cast<size_t>(node)];
}

}  // namespace kelvor
