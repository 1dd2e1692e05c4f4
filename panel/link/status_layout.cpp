#include "panel/link/status_layout.h"

#include <array>

#include "panel/link/change_requests.h"

namespace kelvor::link {
namespace {

constexpr uint32_t DP = kRepaintDryerPicture;
constexpr uint32_t RB = kRepaintRightStatusBar;
constexpr uint32_t PW = kRepaintPlenum;
constexpr uint32_t GM = kRepaintGrainMoisture;
constexpr uint32_t US = kRepaintUnloadStatus;
constexpr uint32_t BD = kRepaintBatchDrying;
constexpr uint32_t SW = kRepaintSetupWindow;
constexpr uint32_t SC = kRepaintStatusChart;
constexpr uint32_t AC = kRepaintAutoStartConfig;
constexpr uint32_t TW = kRepaintTimerWindow;
constexpr uint32_t TP = kRepaintTempWindow;
constexpr uint32_t MISC = kRepaintMoistureButton;
constexpr uint32_t d166 = kRepaintDialog166;
constexpr uint32_t d168 = kRepaintDialog168;
constexpr uint32_t d202 = kRepaintDialog202;
constexpr uint32_t d203 = kRepaintDialog203;
constexpr uint32_t d223 = kRepaintDialog223;
constexpr uint32_t d225 = kRepaintDialog225;
constexpr uint32_t d226 = kRepaintDialog226;
constexpr uint32_t d435 = kRepaintDialog435;
constexpr uint32_t d516 = kRepaintDialog516;
constexpr uint32_t d612 = kRepaintDialog612;
constexpr uint32_t d164 = kRepaintDialog164;

using R = StatusRule;

// The request table is consulted when this table is built, so each value names the request
// that its echo confirms without a second list to keep in step.
StatusValue V(uint16_t offset, uint8_t width, uint32_t repaint = 0, R rule = R::kNone) {
  const uint8_t request = RequestConfirmedAt(offset);
  const Confirmation confirmation =
      request == kNoRequest ? Confirmation::kNone : ChangeRequestTable()[request].confirmation;
  return {offset, width, repaint, rule, request, static_cast<uint8_t>(confirmation)};
}
// A plenum value that the plenum window shows only for some fan/heater counts.
StatusValue Plenum(uint16_t offset, uint32_t repaint, uint8_t fromCount, uint8_t toCount) {
  StatusValue v = V(offset, 2, repaint);
  v.plenumFromCount = fromCount;
  v.plenumToCount = toCount;
  return v;
}

// Six single bytes, one per fan/heater (#6 at the lowest offset).
#define SIX(first, repaint) \
  V(first, 1, repaint), V(first + 1, 1, repaint), V(first + 2, 1, repaint), \
      V(first + 3, 1, repaint), V(first + 4, 1, repaint), V(first + 5, 1, repaint)

const std::array kLayout = {
    V(3, 1, PW | d164),  // fan/heater count index
    V(4, 1, d164),       // module count index
    V(5, 1, d164),       // fuel index
    V(6, 1, d164),       // load system index
    V(7, 1, d164),       // dryer length index
    V(8, 1, BD | SW, R::kDryingMode),
    V(9, 2, BD, R::kFrozenTimer),  // heat timer value
    V(11, 2, BD),                  // heat timer setpoint
    V(13, 1, BD),                  // heat timer state
    V(14, 2, BD, R::kFrozenTimer),  // cool timer value
    V(16, 2, BD),
    V(18, 1, BD),
    V(19, 2, BD, R::kFrozenTimer),  // unload timer value
    V(21, 2, BD),
    V(23, 1, BD),
    V(24, 2, RB, R::kOutOfGrainValue),  // out-of-grain timer value
    V(26, 2, TW),                       // out-of-grain timer setpoint
    V(28, 1, RB),
    V(29, 2),      // load startup delay value
    V(31, 2, TW),  // load startup delay setpoint
    V(39, 2, RB),  // unload cleanout delay value
    V(41, 2, TW),
    V(43, 1, RB),
    V(44, 2),      // fan delay value
    V(46, 2, TW),  // fan delay setpoint
    V(49, 1, DP),  // metering roll options
    V(50, 1),      // plenum temperature manager
    V(51, 1),
    V(52, 1, DP | RB | d166),           // learning period minutes
    V(58, 1, TW, R::kLoadCycle),        // metering roll motion byte
    V(59, 2, TP),                       // plenum setpoint #6
    V(61, 2, TP),                       // plenum setpoint #5
    Plenum(63, TP, 3, 3),               // plenum setpoint #4
    V(65, 2, PW | TP),                  // plenum setpoint #3
    V(67, 2, PW | TP),                  // plenum setpoint #2
    V(69, 2, PW | TP),                  // plenum setpoint #1
    V(71, 2, PW),                       // plenum temperature #6
    V(73, 2, PW),                       // plenum temperature #5
    Plenum(75, 0, 3, 4),                // plenum temperature #4
    Plenum(77, 0, 2, 4),                // plenum temperature #3
    Plenum(79, 0, 1, 4),                // plenum temperature #2
    Plenum(81, 0, 0, 4),                // plenum temperature #1
    V(83, 2), V(85, 2), V(87, 2),
    V(89, 2, GM | US),  // dryer grain temperature 3
    V(91, 2, GM | US),
    V(93, 2, GM | US),
    SIX(95, 0),     // burner differentials
    SIX(101, d168),  // burner mode bytes
    V(113, 1, RB), V(114, 1, RB), V(115, 1, RB), V(116, 1, RB), V(117, 1, RB),
    V(118, 1, RB),  // alarm flags
    SIX(125, PW),         // burner state bytes
    SIX(131, PW | d612),  // fan/heater state bytes
    SIX(137, PW),
    SIX(143, PW),  // fan/heater flags bytes
    V(149, 2, GM | TP),  // grain temperature setpoint
    V(151, 2, DP | TP),  // grain high setpoint
    V(153, 2, DP | TP),  // grain low setpoint
    V(155, 1, US),       // metering roll speed selection
    V(156, 1, US | d166),
    V(157, 1, US | d166),
    V(158, 1, US | d166),
    V(159, 4, d166, R::kSelectedSpeed),  // selected speed byte and the knob speeds
    V(163, 1),                           // BPH multiplier
    // Total bushels: each byte by itself.
    V(164, 1, d226), V(165, 1, d226), V(166, 1, d226), V(167, 1, d226),
    V(168, 1, DP | d612),  // tower indicator
    V(169, 1, DP),         // tower arrow
    V(171, 1, BD | RB | SC | d612),  // motion byte A
    V(172, 1, RB | SC | d612),       // motion byte B (the auto-start chart's unloading state)
    V(173, 2),                       // capacity
    V(175, 2),
    V(177, 2, d202),                                    // light outputs shorted
    V(179, 1, GM | MISC | TW | d203, R::kControlState),  // control state
    V(180, 1, d203), V(181, 1, d203), V(182, 1, d203),  // switch inputs
    V(183, 1, d203 | d164),                             // meter roll byte
    V(184, 1, GM | US),                                 // grain temperature sensor selection
    V(185, 2, 0, R::kWarningPair),                      // warning id, warning node id
    V(187, 1, GM | BD | d166, R::kMoistureControl),  // BD: the averaging words
    V(188, 1, RB, R::kDryerState),
    V(189, 2, GM | d223),  // discharged moisture
    V(191, 2, GM | d223),  // incoming moisture
    V(193, 2, GM | d223),  // discharged grain temperature
    V(195, 2, GM | d223),  // incoming grain temperature
    V(197, 2, US),              // unload rate
    V(199, 2, AC | GM | d225),  // moisture setpoint
    V(201, 1, d166 | d225),     // discharge mode
    V(202, 1),                  // long-term status
    V(203, 1),
    V(206, 2),  // maximum unload rate
    V(208, 2),  // minimum unload rate
    V(216, 2),
    V(218, 2, d223),
    V(220, 1, DP),  // discharge sub-state
    V(221, 2, BD),  // batch counter
    V(223, 1, DP),  // metering roll speed tenths
    V(224, 1),      // drying criteria
    V(225, 1, PW | d203 | d164),  // dryer family
    V(226, 1), V(227, 1), V(228, 1), V(229, 1),  // moisture brackets
    V(230, 1, d435),  // alternative medium speed
    V(232, 2, d223),  // dry moisture offset
    V(234, 2, d223),  // wet moisture offset
    V(236, 1),        // meter roll maximum output
    V(237, 1),        // meter roll minimum output
    V(238, 1, 0, R::kClearTotal),  // calibration command
    V(239, 2, d202),  // light outputs activated
    V(241, 2, d223),  // dry temperature offset
    V(243, 2, d223),  // wet temperature offset
    V(245, 1, DP),    // metering roll speed
    V(246, 1, SW),    // watchdog setting
    V(247, 2, BD | DP),  // first batch percentage
    V(249, 2, DP),       // second batch percentage
    V(251, 1, DP),
    V(252, 2, BD, R::kFrozenTimer),  // low heat timer value
    V(254, 2, BD),                   // low heat timer setpoint
    V(256, 1, BD),                   // low heat timer state
    V(257, 1, BD | MISC, R::kDualMode),
    V(258, 2, TP),  // plenum 2 low setpoint
    V(260, 2, TP),  // plenum low setpoint
    V(262, 2, BD | DP), V(264, 2, BD | DP),
    V(266, 1, 0, R::kPanelOptions),
    V(267, 2),      // countdown time
    V(269, 2, TW),  // cool-down timer setpoint
    V(271, 1, RB),  // stop state
    V(272, 2),
    V(274, 2, d516),  // maximum batch time
    V(277, 2, d516),  // maximum grain temperature
    V(279, 1, d164),  // auto-start state
    V(280, 1, DP | GM | d166 | d612, R::kAutoStartOptions),
    V(281, 2, AC | d612),  // auto-start moisture
    V(283, 2, AC),
    V(285, 1),  // auto-start grain
    V(287, 1),  // moisture sensor selection
    V(288, 1, d612),
    V(289, 1),      // data logger switch
    V(290, 2, RB),  // auto centering timer
    V(292, 1),      // sampler state
    V(293, 1, d164),  // sampler options
    // Auto-start chart: start offsets #6..#1, end offsets #6..#1, times.
    V(294, 2, d612), V(296, 2, d612), V(298, 2, d612), V(300, 2, d612), V(302, 2, d612),
    V(304, 2, d612), V(306, 2, d612), V(308, 2, d612), V(310, 2, d612), V(312, 2, d612),
    V(314, 2, d612), V(316, 2, d612),
    V(318, 2, d612),  // auto-start total time
    V(320, 2, d612),  // remaining time
    V(322, 2, d612),  // unloading start offset
    V(324, 1, d612), V(325, 1, d612), V(326, 1, d612), V(327, 1, d612),
    V(328, 1),
};

#undef SIX

}  // namespace

std::span<const StatusValue> StatusLayout() { return kLayout; }

}  // namespace kelvor::link
