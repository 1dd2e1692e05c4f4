// The change requests in the order the frame builder takes them: code, item size, where the
// data comes from and how the dryer's echo confirms it.
#include "panel/link/change_requests.h"

namespace kelvor::link {
namespace {

using C = Confirmation;
constexpr DataSource kOut = DataSource::kOutgoing;
constexpr DataSource kImg = DataSource::kImage;
constexpr DataSource kHeld = DataSource::kHeld;

constexpr ChangeRequestEntry Out(uint16_t code, uint8_t bytes, C confirmation,
                                 uint32_t repaintWhilePending = 0) {
  return {code, bytes, kOut, code, confirmation, false, repaintWhilePending};
}

constexpr std::array<ChangeRequestEntry, kChangeRequestCount> kTable = {{
    Out(3, 1, C::kSameFrame),                 // fan/heater count index
    Out(4, 1, C::kSameFrame),                 // module count index
    Out(5, 1, C::kSameFrame),                 // fuel index
    Out(6, 1, C::kSameFrame),                 // load system index
    Out(7, 1, C::kSameFrame),                 // dryer length index
    Out(8, 1, C::kSameFrame),                 // drying mode
    Out(11, 2, C::kSameFrame),                // heat timer setpoint
    Out(9, 2, C::kRestart),                   // heat timer restart
    Out(254, 2, C::kSameFrame),               // low heat timer setpoint
    Out(252, 2, C::kRestart),                 // low heat timer restart
    Out(16, 2, C::kSameFrame),                // cool timer setpoint
    Out(14, 2, C::kRestart),                  // cool timer restart
    Out(21, 2, C::kSameFrame),                // unload timer setpoint
    Out(19, 2, C::kRestart),                  // unload timer restart
    Out(26, 2, C::kSameFrame),                // out-of-grain timer setpoint
    Out(31, 2, C::kSameFrame),                // load startup delay setpoint
    Out(41, 2, C::kSameFrame),                // unload cleanout delay setpoint
    Out(46, 2, C::kSameFrame),                // fan delay setpoint
    Out(49, 1, C::kSameFrame),                // metering roll options
    Out(50, 1, C::kSameFrame),                // plenum temperature manager
    {53, 5, kOut, 53, C::kOneShot, true, 0},  // panel clock
    // The board echoes plenum setpoints one frame late.
    Out(59, 2, C::kNextFrame),  // plenum setpoint #6
    Out(61, 2, C::kNextFrame),
    Out(63, 2, C::kNextFrame),
    Out(65, 2, C::kNextFrame),
    Out(67, 2, C::kNextFrame),
    Out(69, 2, C::kNextFrame),  // plenum setpoint #1
    Out(95, 1, C::kSameFrame),  // burner differential #6
    Out(96, 1, C::kSameFrame),
    Out(97, 1, C::kSameFrame),
    Out(98, 1, C::kSameFrame),
    Out(99, 1, C::kSameFrame),
    Out(100, 1, C::kSameFrame),  // burner differential #1
    Out(101, 1, C::kSameFrame),  // burner mode #6
    Out(102, 1, C::kSameFrame),
    Out(103, 1, C::kSameFrame),
    Out(104, 1, C::kSameFrame),
    Out(105, 1, C::kSameFrame),
    Out(106, 1, C::kSameFrame),                         // burner mode #1
    Out(149, 2, C::kNextFrame, kRepaintGrainMoisture),  // grain temperature setpoint
    // The grain keypads' other two setpoints are echoed as late as the grain setpoint.
    Out(151, 2, C::kNextFrame),      // grain high setpoint
    Out(153, 2, C::kNextFrame),      // grain low setpoint
    Out(159, 1, C::kSelectedSpeed),  // selected speed
    Out(156, 1, C::kOnChange),       // metering roll high speed
    Out(157, 1, C::kOnChange),       // metering roll medium speed
    Out(158, 1, C::kOnChange),       // metering roll low speed
    // The working selected speed with the dryer's three speeds, as the screen raised them.
    {159, 4, kHeld, kHeldStatusSpeedBlock, C::kHeldEcho, false, 0},   // status speed block
    {161, 1, kHeld, kHeldAlternativeMedium, C::kHeldEcho, false, 0},  // alternative medium

    Out(163, 1, C::kSameFrame),  // BPH multiplier
    Out(187, 1, C::kSameFrame),  // moisture control
    // The speeds the meter roll speed dialog opened with, until the knob speeds are back at them.
    {160, 3, kHeld, kHeldOpeningSpeeds, C::kOpeningSpeeds, false, 0},  // opening speeds
    Out(159, 4, C::kSpeedBlock),                                       // speed block
    Out(199, 2, C::kSameFrame),                                        // moisture setpoint
    Out(206, 2, C::kSameFrame),                                        // maximum unload rate
    Out(208, 2, C::kSameFrame),                                        // minimum unload rate
    Out(221, 2, C::kSameFrame),                                        // batch counter
    Out(224, 1, C::kSameFrame),                                        // drying criteria
    Out(226, 1, C::kSameFrame),                                        // moisture brackets
    Out(227, 1, C::kSameFrame),
    Out(228, 1, C::kSameFrame),
    Out(229, 1, C::kSameFrame),
    Out(232, 2, C::kSameFrame),  // dry moisture offset
    Out(234, 2, C::kSameFrame),  // wet moisture offset
    Out(236, 1, C::kSameFrame),  // meter roll maximum output
    Out(237, 1, C::kSameFrame),  // meter roll minimum output
    Out(238, 1, C::kSameFrame),  // calibration command
    Out(241, 2, C::kSameFrame),  // dry temperature offset
    Out(243, 2, C::kSameFrame),  // wet temperature offset
    Out(257, 1, C::kSameFrame),  // dual-mode byte
    Out(258, 2, C::kNextFrame),  // plenum 2 low setpoint
    Out(260, 2, C::kNextFrame),  // plenum low setpoint
    Out(266, 1, C::kOneShotOrEcho, kRepaintDialog515 | kRepaintDialog516),  // panel options
    Out(269, 2, C::kSameFrame),                     // cool-down timer setpoint
    Out(274, 2, C::kSameFrame, kRepaintDialog516),  // maximum batch time
    Out(277, 2, C::kSameFrame),                     // maximum grain temperature
    Out(279, 1, C::kMasked),                        // auto-start state
    Out(281, 2, C::kSameFrame),                     // auto-start moisture
    {285, 1, kOut, 285, C::kSameFrame, true, 0},    // auto-start grain
    Out(289, 1, C::kNextFrame),                     // data logger switch
    Out(293, 1, C::kSameFrame),                     // sampler options
}};

constexpr bool ConfirmedAtItsValue(Confirmation c) {
  switch (c) {
    case C::kSameFrame:
    case C::kNextFrame:
    case C::kOnChange:
    case C::kRestart:
    case C::kMasked:
    case C::kOneShotOrEcho:
      return true;
    default:
      return false;
  }
}

constexpr std::array<uint8_t, kStatusFrameLength> kConfirmedAt = [] {
  std::array<uint8_t, kStatusFrameLength> at{};
  for (auto& id : at) id = kNoRequest;
  for (size_t id = 0; id < kTable.size(); ++id) {
    if (ConfirmedAtItsValue(kTable[id].confirmation))
      at[kTable[id].code] = static_cast<uint8_t>(id);
  }
  return at;
}();

}  // namespace

uint8_t RequestConfirmedAt(size_t offset) {
  return offset < kConfirmedAt.size() ? kConfirmedAt[offset] : kNoRequest;
}

const std::array<ChangeRequestEntry, kChangeRequestCount>& ChangeRequestTable() {
  return kTable;
}

}  // namespace kelvor::link
