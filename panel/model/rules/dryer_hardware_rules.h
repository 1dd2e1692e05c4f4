#pragma once
// The choices of the dryer hardware setup and how its SELECT buttons step through them, as plain
// functions of the indexes the dryer reports. A value outside its table (a newer board, a
// corrupted setting) is shown as it stands and stepped from the first choice.

#include <cstdint>

#include "panel/model/link/status_bits.h"

namespace kelvor::rules {

inline constexpr uint8_t kFanHeaterChoices = 5;   // One, Two, Three, Four, Six
inline constexpr uint8_t kModuleChoices = 3;      // One, Two, Three
inline constexpr uint8_t kFuelChoices = 4;        // LP, Natural Gas, Vapor, Diesel
inline constexpr uint8_t kLoadSystemChoices = 3;  // End Fill, Center Fill, Dual Fill
inline constexpr uint8_t kLengthChoices = 15;     // 8 ft to 40 ft

inline constexpr uint8_t kFamilyNibble = 0xF0;

enum class DryerFamily { kByLength, kByModel, kOther };
DryerFamily FamilyOf(uint8_t familyByte);

// The next choice of a plain SELECT: up the table and back to the first; a value outside the
// table starts again at the first.
uint8_t NextInCycle(uint8_t index, uint8_t choices);

// SELECT fan/heaters: only the counts that the family and the module count allow.
uint8_t NextFanHeaterIndex(uint8_t familyByte, uint8_t moduleIndex, uint8_t fanHeaterIndex);

// SELECT modules: the next module count, and the fan/heater count pulled into its range.
struct ModuleStep {
  uint8_t moduleIndex;
  uint8_t fanHeaterIndex;
};
ModuleStep NextModuleIndex(uint8_t moduleIndex, uint8_t fanHeaterIndex);

// Whether the fan/heater radio of this index is enabled for the module count.
bool FanHeaterChoiceAllowed(uint8_t moduleIndex, uint8_t fanHeaterIndex);

// More than one fan/heater: the dryer cannot run the dual plenum temperature mode.
bool MoreThanOneFanHeater(uint8_t fanHeaterIndex);

}  // namespace kelvor::rules
