/*
 * Copies the readings the dryer picture needs out of the shared status image into a plain record,
 * and decides from that record which drawing suits the dryer. Layout, overlays and the window's
 * comparison then work on the copy, so one repaint does not mix values read at different moments
 * after the copy was taken. Values are stored in the units of the image; conversion is left to the
 * drawing code.
 */
#include "panel/main_screen/dryer_picture_inputs.h"

#include "panel/main_screen/screen_text.h"
#include "panel/main_screen/status_bits.h"
#include "panel/model/link/status_view.h"

namespace kelvor::main_screen {

using namespace status;

DryerPictureInputs ReadDryerPictureInputs(const link::SharedBytes& image, bool siUnits,
                                          int language) {
  const link::StatusView dryer(image);
  DryerPictureInputs in;
  in.moduleCountIndex = dryer.ModuleCountIndex();
  in.fanHeaterCountIndex = dryer.FanHeaterCountIndex();
  in.dryerFamily = dryer.DryerFamily();
  in.meterRollByte = dryer.MeterRollByte();
  for (size_t n = 0; n < 6; ++n) {
    // The view numbers fan/heaters from 1, the arrays from 0.
    in.fanHeaterState[n] = dryer.FanHeaterState(static_cast<int>(n) + 1);
    in.burnerState[n] = dryer.BurnerState(static_cast<int>(n) + 1);
  }
  in.dryerState = dryer.DryerState();
  in.towerIndicator = dryer.TowerIndicator();
  in.towerArrow = dryer.TowerArrow();

  in.dryingMode = dryer.DryingMode();
  in.controlState = dryer.ControlState();
  in.moistureControl = dryer.MoistureControl();
  in.dualMode = dryer.DualModeByte();
  in.dischargeMode = dryer.DischargeMode();
  in.dischargeSubState = dryer.DischargeSubState();
  in.dryingCriteria = dryer.DryingCriteria();
  in.speedSelection = dryer.MeteringRollSpeedSelection();
  in.autoStartOptions = dryer.AutoStartOptions();
  in.meteringRollOptions = dryer.MeteringRollOptions();
  in.samplerOptions = dryer.SamplerOptions();
  in.samplerState = dryer.SamplerState();
  in.grainSensorSelection = dryer.GrainTemperatureSensorSelection();

  in.grainTemperature = {dryer.DryerGrainTemperature(1), dryer.DryerGrainTemperature(2),
                         dryer.DryerGrainTemperature(3)};
  in.grainSetpoint = dryer.GrainTemperatureSetpoint();
  in.grainHighSetpoint = dryer.GrainHighSetpoint();
  in.grainLowSetpoint = dryer.GrainLowSetpoint();
  in.incomingMoisture = Signed16(dryer.IncomingMoisture());
  in.dischargedMoisture = Signed16(dryer.DischargedMoisture());
  in.moistureSetpoint = Signed16(dryer.MoistureSetpoint());
  // In tenths, unlike the sensor temperatures above: 1205 here means 120.5 deg F.
  in.dischargedGrainTemperature = dryer.DischargedGrainTemperatureTenths();
  in.firstBatchPercentage = Signed16(dryer.FirstBatchPercentage());
  in.secondBatchPercentage = Signed16(dryer.SecondBatchPercentage());
  in.capacity = dryer.Capacity();
  // The scale depends on the dryer family: 1234 means 123.4, or 12.34 when describedByModel()
  // holds.
  in.unloadRate = dryer.UnloadRate();
  in.batchCounter = dryer.BatchCounter();
  in.totalBushels = dryer.TotalBushelSeconds();
  in.meteringRollSpeed = dryer.MeteringRollSpeed();
  in.meteringRollSpeedTenths = dryer.MeteringRollSpeedTenths();
  // Neither value comes from the image. They are kept in the record so that switching units or
  // language makes it unequal to the last one, which makes the window recompose its texts.
  in.siUnits = siUnits;
  in.language = language;
  return in;
}

Drawing ChooseDrawing(const DryerPictureInputs& in) {
  if (in.moduleCountIndex == 1) return Drawing::kTwoModules;
  if (in.moduleCountIndex == 2) return Drawing::kThreeModules;
  // Reached for module index 0 and for anything above 2. The length bit wins if both family bits
  // are set, so a tower needs the model bit set and the length bit clear.
  if ((in.dryerFamily & link::status::kFamilyDescribedByLength) || !in.describedByModel())
    return Drawing::kSingleModule;
  return Drawing::kTower;
}

}  // namespace kelvor::main_screen
