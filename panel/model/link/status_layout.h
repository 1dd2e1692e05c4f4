#pragma once
// The values of the status frame in ascending offset order, as the decoder walks them: where
// each value lies, how wide it is (a multi-byte value is compared and copied whole), which
// windows show it, and the rule beyond copying that its change sets off. Offsets that are not
// listed are not copied into the image.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kelvor::link {

enum class StatusRule : uint8_t {
  kNone,
  kDryingMode,        // screen mode, batch buttons, moisture button mark
  kFrozenTimer,       // current value held while the timer's restart is pending
  kOutOfGrainValue,   // low-water mark of the load
  kLoadCycle,         // previous-load timer from the metering roll motion byte
  kSelectedSpeed,     // knob event and knob speeds, 159-162
  kClearTotal,        // the clear-total command goes out until the total reads 0
  kControlState,      // meter roll setup changed, moisture button mark
  kWarningPair,       // shutdown record
  kMoistureControl,   // opening speeds when scheme 3 leaves automatic
  kDryerState,        // defaults dipswitch reminder
  kDualMode,          // moisture button mark
  kPanelOptions,      // SI units, screen mode
  kAutoStartOptions,  // ask the dryer to leave auto-start when it reports it finished
};

inline constexpr uint8_t kAnyFanHeaterCount = 0xFF;

struct StatusValue {
  uint16_t offset;
  uint8_t width;
  uint32_t repaint;  // windows repainted when the value changes
  StatusRule rule;
  uint8_t request;       // request confirmed at this value, kNoRequest if none
  uint8_t confirmation;  // that request's Confirmation
  // The plenum window shows this plenum only for these fan/heater count indexes.
  uint8_t plenumFromCount = kAnyFanHeaterCount;
  uint8_t plenumToCount = kAnyFanHeaterCount;
};

std::span<const StatusValue> StatusLayout();

}  // namespace kelvor::link
