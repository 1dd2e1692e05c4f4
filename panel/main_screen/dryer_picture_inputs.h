#pragma once
// Everything the dryer picture and its values show, read from the status image in one go. The
// picture draws only from this record, so two equal records draw the same picture: the window
// compares them to repaint only when something it shows has changed.

#include <array>
#include <cstdint>

#include "panel/model/link/shared_bytes.h"
#include "panel/model/link/status_bits.h"

namespace kelvor::main_screen {

struct DryerPictureInputs {
  // What dryer this is.
  uint8_t moduleCountIndex = 0;
  uint8_t fanHeaterCountIndex = 0;
  uint8_t dryerFamily = 0;
  uint8_t meterRollByte = 0;
  // Per fan/heater, [0] is #1.
  std::array<uint8_t, 6> fanHeaterState{};
  std::array<uint8_t, 6> burnerState{};
  uint8_t dryerState = 0;
  uint8_t towerIndicator = 0;
  uint8_t towerArrow = 0;

  // Modes and states behind the status lines.
  uint8_t dryingMode = 0;
  uint8_t controlState = 0;
  uint8_t moistureControl = 0;
  uint8_t dualMode = 0;
  uint8_t dischargeMode = 0;
  uint8_t dischargeSubState = 0;
  uint8_t dryingCriteria = 0;
  uint8_t speedSelection = 0;
  uint8_t autoStartOptions = 0;
  uint8_t meteringRollOptions = 0;
  uint8_t samplerOptions = 0;
  uint8_t samplerState = 0;
  uint8_t grainSensorSelection = 0;

  // Readings. Temperatures and tenths are signed 16-bit values.
  std::array<int16_t, 3> grainTemperature{};  // whole deg F, [0] is sensor 1
  int16_t grainSetpoint = 0;
  int16_t grainHighSetpoint = 0;
  int16_t grainLowSetpoint = 0;
  int16_t incomingMoisture = 0;            // tenths %
  int16_t dischargedMoisture = 0;          // tenths %
  int16_t moistureSetpoint = 0;            // tenths %
  int16_t dischargedGrainTemperature = 0;  // tenths deg F
  int16_t firstBatchPercentage = 0;        // tenths %
  int16_t secondBatchPercentage = 0;       // tenths %
  uint16_t capacity = 0;                   // bushels per hour
  uint16_t unloadRate = 0;                 // tenths, hundredths on a tower
  uint16_t batchCounter = 0;
  uint32_t totalBushels = 0;      // bushel-seconds
  uint8_t meteringRollSpeed = 0;  // percent
  uint8_t meteringRollSpeedTenths = 0;

  bool siUnits = false;
  int language = 0;  // a change of language redraws every text

  bool operator==(const DryerPictureInputs&) const = default;

  int scheme() const { return moistureControl & link::status::kControlSchemeBits; }
  bool automatic() const { return moistureControl & link::status::kAutomaticControl; }
  bool capacityUnavailable() const {
    return meteringRollOptions & link::status::kSensorShutdownSuspended;
  }
  bool samplerEnabled() const { return samplerOptions & link::status::kCycledSampler; }
  bool dualPlenumMode() const { return dualMode & link::status::kDualPlenumMode; }
  // The family is described by model (towers): unload rate in hundredths.
  bool describedByModel() const { return dryerFamily & link::status::kFamilyDescribedByModel; }
  bool grainTemperatureHidden() const {
    return dryerFamily & link::status::kFamilyGrainTemperatureNotShown;
  }
};

DryerPictureInputs ReadDryerPictureInputs(const link::SharedBytes& image, bool siUnits,
                                          int language);

enum class Drawing { kSingleModule, kTwoModules, kThreeModules, kTower };

// The module count index picks two or three modules; otherwise the dryer family picks the tower
// or, for any other family, the single module.
Drawing ChooseDrawing(const DryerPictureInputs& in);

}  // namespace kelvor::main_screen
