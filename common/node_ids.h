#pragma once
// Boards of the dryer network, by node id. Warnings, warning pictures, shutdown records and
// the node programmer's scan are all keyed by these ids.

#include <cstdint>
#include <string_view>

namespace kelvor {

enum NodeId : uint8_t {
  kNodeDisplayIo = 1,
  kNodeFanHeater1 = 2,  // Fan/Heater #1..#6 are 2..7
  kNodeFanHeater6 = 7,
  kNodeFanHeaterInterface1 = 8,  // Fan/Heater Interface #1..#6 are 8..13
  kNodeFanHeaterInterface6 = 13,
  kNodeMainIo = 14,
  kNodeMoistureControl = 15,
};

inline constexpr int kNodeCount = 15;

constexpr bool IsFanHeater(int node) {
  return node >= kNodeFanHeater1 && node <= kNodeFanHeater6;
}
constexpr bool IsFanHeaterInterface(int node) {
  return node >= kNodeFanHeaterInterface1 && node <= kNodeFanHeaterInterface6;
}

// "Display I/O", "Fan/Heater #3", "Fan/Heater Interface #2", "Main I/O", "Moisture Control";
// empty for ids outside 1..15.
std::string_view NodeName(int node);

}  // namespace kelvor
