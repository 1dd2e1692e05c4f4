/*
 * Gathers the status bytes behind the dryer picture into one plain record and chooses the drawing
 * from it. Values are stored as they stand in the image, without scaling or range checks, so
 * whoever uses the record must interpret bits, indexes and tenths. The unit system and language
 * come from the caller and are kept in the record too, so changing either makes two records
 * unequal.
 */
#include "panel/screens/dryer_picture_inputs.h"

#include "panel/screens/screen_text.h"
#include "panel/screens/status_bits.h"

namespace kelvor::screens {

using namespace status;

DryerPictureInputs ReadDryerPictureInputs(const link::SharedBytes& image, bool siUnits,
                                          int language) {
  DryerPictureInputs in;
  // The image holds some words low byte first and others high byte first, so each field must use
  // the matching helper. With the wrong one, 210 (0x00D2) would become 0xD200, which is -11776 as
  // a signed value.
  const auto lowFirst = [&](size_t o) { return Signed16(image.U16LowFirst(o)); };
  const auto highFirst = [&](size_t o) { return Signed16(image.U16HighFirst(o)); };
  in.moduleCountIndex = image.Get(kModuleCountIndex);
  in.fanHeaterCountIndex = image.Get(kFanHeaterCountIndex);
  in.dryerFamily = image.Get(kDryerFamily);
  in.meterRollByte = image.Get(kMeterRollByte);
  for (size_t n = 0; n < 6; ++n) {
    in.fanHeaterState[n] = image.Get(PerFanHeater(kFanHeaterStates, static_cast<int>(n) + 1));
    in.burnerState[n] = image.Get(PerFanHeater(kBurnerStates, static_cast<int>(n) + 1));
  }
  in.dryerState = image.Get(kDryerState);
  in.towerIndicator = image.Get(kTowerIndicator);
  in.towerArrow = image.Get(kTowerArrow);

  in.dryingMode = image.Get(kDryingMode);
  in.controlState = image.Get(kControlState);
  in.moistureControl = image.Get(kMoistureControl);
  in.dualMode = image.Get(kDualMode);
  in.dischargeMode = image.Get(kDischargeMode);
  in.dischargeSubState = image.Get(kDischargeSubState);
  in.dryingCriteria = image.Get(kDryingCriteria);
  in.speedSelection = image.Get(kMeteringRollSpeedSelection);
  in.autoStartOptions = image.Get(kAutoStartOptions);
  in.meteringRollOptions = image.Get(kMeteringRollOptions);
  in.samplerOptions = image.Get(kSamplerOptions);
  in.samplerState = image.Get(kSamplerState);
  in.grainSensorSelection = image.Get(kGrainTemperatureSensorSelection);

  in.grainTemperature = {lowFirst(kDryerGrainTemperature1), lowFirst(kDryerGrainTemperature2),
                         lowFirst(kDryerGrainTemperature3)};
  in.grainSetpoint = lowFirst(kGrainTemperatureSetpoint);
  in.grainHighSetpoint = lowFirst(kGrainHighSetpoint);
  in.grainLowSetpoint = lowFirst(kGrainLowSetpoint);
  in.incomingMoisture = highFirst(kIncomingMoisture);
  in.dischargedMoisture = highFirst(kDischargedMoisture);
  in.moistureSetpoint = highFirst(kMoistureSetpoint);
  in.dischargedGrainTemperature = highFirst(kDischargedGrainTemperature);
  in.firstBatchPercentage = highFirst(kFirstBatchPercentage);
  in.secondBatchPercentage = highFirst(kSecondBatchPercentage);
  // Read without the signed helpers, so values above 32767 stay positive.
  in.capacity = image.U16HighFirst(kCapacity);
  in.unloadRate = image.U16HighFirst(kUnloadRate);
  in.batchCounter = image.U16HighFirst(kBatchCounter);
  // Assembled low byte first: 0x10, 0x27, 0, 0 gives 0x2710, or 10000. The casts come before the
  // shifts because a byte would otherwise be promoted to int, where 0x80 or more shifted by 24
  // does not fit.
  in.totalBushels = static_cast<uint32_t>(image.Get(kTotalBushels)) |
                    static_cast<uint32_t>(image.Get(kTotalBushels + 1)) << 8 |
                    static_cast<uint32_t>(image.Get(kTotalBushels + 2)) << 16 |
                    static_cast<uint32_t>(image.Get(kTotalBushels + 3)) << 24;
  in.meteringRollSpeed = image.Get(kMeteringRollSpeed);
  in.meteringRollSpeedTenths = image.Get(kMeteringRollSpeedTenths);
  in.siUnits = siUnits;
  in.language = language;
  return in;
}

Drawing ChooseDrawing(const DryerPictureInputs& in) {
  if (in.moduleCountIndex == 1) return Drawing::kTwoModules;
  if (in.moduleCountIndex == 2) return Drawing::kThreeModules;
  // Reached for any module index other than 1 or 2. A tower needs bit 0x20 set and bit 0x80 clear:
  // 0x20 gives the tower, 0xA0 the single module.
  if ((in.dryerFamily & 0x80) || !(in.dryerFamily & 0x20)) return Drawing::kSingleModule;
  return Drawing::kTower;
}

}  // namespace kelvor::screens
