/*
 * Steps the hardware setup's choices and keeps the fan/heater count consistent with the module
 * count. The functions hold no state: they take the current indexes and return the new ones. The
 * pairs of counts in LowestFor, NextFanHeaterIndex and FanHeaterChoiceAllowed describe the same
 * table, so a change to one must be made in the others.
 */
#include "panel/model/rules/dryer_hardware_rules.h"

#include "panel/model/link/status_bits.h"

namespace kelvor::rules {
namespace {

constexpr uint8_t kOneModule = 0, kTwoModules = 1, kThreeModules = 2;
// These are table indexes, not counts: index 4 stands for six fan/heaters, as five is not offered.
constexpr uint8_t kOneFanHeater = 0, kTwoFanHeaters = 1, kThreeFanHeaters = 2, kFourFanHeaters = 3,
                  kSixFanHeaters = 4;

// The two counts a module count allows from two modules up: the lower is the one stepped to.
uint8_t LowestFor(uint8_t moduleIndex) {
  return moduleIndex == kThreeModules ? kFourFanHeaters : kThreeFanHeaters;
}

}  // namespace

DryerFamily FamilyOf(uint8_t familyByte) {
  switch (familyByte & kFamilyNibble) {
    case link::status::kFamilyDescribedByLength:
      return DryerFamily::kByLength;
    case link::status::kFamilyDescribedByModel:
      return DryerFamily::kByModel;
    default:
      return DryerFamily::kOther;
  }
}

uint8_t NextInCycle(uint8_t index, uint8_t choices) {
  return index + 1 < choices ? static_cast<uint8_t>(index + 1) : 0;
}

uint8_t NextFanHeaterIndex(uint8_t familyByte, uint8_t moduleIndex, uint8_t fanHeaterIndex) {
  if (familyByte & link::status::kFamilyDescribedByModel) {
    // Two choices alternate here, index 0 and index 2; any other index goes back to 0.
    return fanHeaterIndex == kOneFanHeater ? kThreeFanHeaters : kOneFanHeater;
  }
  switch (moduleIndex) {
    case kThreeModules:
    case kTwoModules: {
      const uint8_t lowest = LowestFor(moduleIndex);
      // The two allowed counts are neighbours in the table, so lowest + 1 is the other one. With
      // three modules 3 goes to 4 and 4 back to 3, and an index outside the pair lands on 3.
      return fanHeaterIndex == lowest ? static_cast<uint8_t>(lowest + 1) : lowest;
    }
    case kOneModule:
      return fanHeaterIndex < kThreeFanHeaters ? static_cast<uint8_t>(fanHeaterIndex + 1)
                                               : kOneFanHeater;
    default:
      // No module count known: every count can be chosen.
      return NextInCycle(fanHeaterIndex, kFanHeaterChoices);
  }
}

// Example: from two modules with three fan/heaters (1, 2) the step gives three modules, where
// index 2 is not allowed, so the result is (2, 3).
ModuleStep NextModuleIndex(uint8_t moduleIndex, uint8_t fanHeaterIndex) {
  const uint8_t modules = NextInCycle(moduleIndex, kModuleChoices);
  uint8_t fanHeaters = fanHeaterIndex;
  if (modules == kOneModule) {
    // One module allows a run of counts from index 0, so a larger count is cut to the highest
    // allowed: (2, 4) steps to (0, 2).
    if (fanHeaters > kThreeFanHeaters) fanHeaters = kThreeFanHeaters;
  } else if (!FanHeaterChoiceAllowed(modules, fanHeaters)) {
    fanHeaters = LowestFor(modules);
  }
  return {modules, fanHeaters};
}

bool FanHeaterChoiceAllowed(uint8_t moduleIndex, uint8_t fanHeaterIndex) {
  switch (moduleIndex) {
    case kOneModule:
      return fanHeaterIndex <= kThreeFanHeaters;
    case kTwoModules:
      return fanHeaterIndex == kThreeFanHeaters || fanHeaterIndex == kFourFanHeaters;
    case kThreeModules:
      return fanHeaterIndex == kFourFanHeaters || fanHeaterIndex == kSixFanHeaters;
    default:
      return fanHeaterIndex < kFanHeaterChoices;
  }
}

bool MoreThanOneFanHeater(uint8_t fanHeaterIndex) {
  // The upper bound makes an index outside the table, such as 5, count as not more than one.
  return fanHeaterIndex >= kTwoFanHeaters && fanHeaterIndex <= kSixFanHeaters;
}

}  // namespace kelvor::rules
