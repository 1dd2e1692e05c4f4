#pragma once
// The decisions of the drying mode and drying criteria dialogs as plain functions of the bytes
// they work on: which control scheme the continuous flow setup shows, how the staged batch
// criteria change the moisture control, dual-mode and drying criteria bytes, and how far the
// INC and DEC buttons of the bracketed five-speed setup may move each bracket.

#include <cstdint>

#include "panel/model/link/status_bits.h"

namespace kelvor::rules::drying {

// The control schemes of the moisture control byte (its bits 0-2).
inline constexpr int kTemperatureTwoSpeed = 1;
inline constexpr int kMoistureVariable = 3;
inline constexpr int kMoistureFiveSpeed = 4;
inline constexpr int kTemperatureFiveSpeed = 5;
inline constexpr int kBatchMoisture = 6;

// ---- Continuous flow setup -------------------------------------------------------------------

enum class ControlBy { kTemperature, kMoisture };
enum class SpeedChoice { kTwoSpeed, kFiveSpeed, kVariable };

struct SchemeView {
  ControlBy by;
  SpeedChoice speeds;
};

// What the radios show for a moisture control byte: a scheme the continuous flow setup does not
// offer (0, 2, 6, 7) shows as temperature two-speed; the byte itself is left alone.
SchemeView ShownScheme(uint8_t moistureControl);

// The byte with another control scheme, its other bits kept.
uint8_t WithScheme(uint8_t moistureControl, int scheme);

// ---- Staged batch setup ----------------------------------------------------------------------

// The bits a criterion press sets and clears in the moisture control byte (raised at once).
struct BitChange {
  uint8_t set;
  uint8_t clear;
};

// TIME or TEMPERATURE toggled its criterion in the dual-mode byte: the moisture criterion goes,
// and the moisture control byte follows the temperature criterion.
uint8_t ToggleTimeOrTemperature(uint8_t dualMode, uint8_t criterionBit);
BitChange MoistureControlForTimeOrTemperature(uint8_t dualModeAfter);

// MOISTURE: the moisture criterion alone, single plenum, and batch moisture scheme 6.
uint8_t SelectMoistureOnly(uint8_t dualMode);
inline constexpr BitChange kMoistureControlForMoisture{link::status::kAutomaticControl | 0x06,
                                                       0x01};

// One heat fraction bit of the drying criteria byte, the other two cleared.
uint8_t WithHeatFraction(uint8_t dryingCriteria, uint8_t fractionBit);

// The maximum time and maximum grain temperature limits as the criteria allow them: time only
// with the temperature criterion, grain temperature with time or moisture, both only while the
// safety parameters are enabled.
uint8_t SafetyLimitsForCriteria(uint8_t panelOptions, uint8_t dualMode);

// The explanation text of the criteria chosen.
unsigned CriteriaExplanationText(uint8_t dualMode);

// ---- Bracketed five-speed setup --------------------------------------------------------------

struct Brackets {
  int outerMoisture, innerMoisture, outerSpeed, innerSpeed;
  bool operator==(const Brackets&) const = default;
};

enum class BracketPair { kOuter, kInner };
enum class BracketColumn { kMoisture, kSpeed };

enum class StepResult {
  kStepped,
  kAtLimit,  // at the end of its range: nothing changes
  kRefused,  // the inner bracket would pass its outer one (the out-of-range message)
};

// One INC (+1) or DEC (-1) press on the selected pair of a column. Moisture brackets are tenths
// of a percent in scheme 4 and whole deg F in the other schemes, with ranges of their own.
StepResult StepBracket(Brackets& brackets, BracketColumn column, BracketPair pair, int direction,
                       int scheme);

// SELECT DEFAULTS.
Brackets DefaultBrackets(int scheme);

}  // namespace kelvor::rules::drying
