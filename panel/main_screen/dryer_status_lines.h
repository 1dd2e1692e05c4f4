#pragma once
// The status lines that every overlay of the dryer picture writes in its own place and font:
// moisture control, control state, discharge state, unload rate, capacity, total, discharge
// grain temperature and moisture, sampler, batch counter, moisture setpoint, and the grain
// temperature reading.

#include <string>

#include "panel/main_screen/dryer_picture_inputs.h"
#include "panel/main_screen/screen_colours.h"
#include "panel/main_screen/screen_text.h"
#include "panel/model/link/status_vocabulary.h"

namespace kelvor::main_screen {

// Text numbers of the lines.
inline constexpr unsigned kTextCapacityTonnes = 279;
inline constexpr unsigned kTextCapacityBushels = 280;
inline constexpr unsigned kTextNoCapacity = 281;
inline constexpr unsigned kTextUnloadRate = 282;
inline constexpr unsigned kTextTotalBushels = 283;
inline constexpr unsigned kTextTotalTonnes = 284;
inline constexpr unsigned kTextSetpoint = 288;
inline constexpr unsigned kTextStagedLabel = 293;
inline constexpr unsigned kTextBatchLabel = 294;
inline constexpr unsigned kTextGrainTemperatureNotShown = 295;
inline constexpr unsigned kTextBatchCounter = 296;
inline constexpr unsigned kTextGrainLowLabel = 297;
inline constexpr unsigned kTextGrainHighLabel = 298;

// One bushel counted as this many tonnes (1 / 39.37).
inline constexpr double kTonnesPerBushel = link::kTonnesPerBushel;

struct ColouredLine {
  std::u16string text;
  Rgb colour;
  bool operator==(const ColouredLine&) const = default;
};

std::u16string MoistureControlLine(const DryerPictureInputs& in, const TextOf& text);
ColouredLine ControlStateLine(const DryerPictureInputs& in, const TextOf& text);
std::u16string DischargeStateLine(const DryerPictureInputs& in, const TextOf& text);
std::u16string UnloadRateLine(const DryerPictureInputs& in, const TextOf& text);
std::u16string CapacityLine(const DryerPictureInputs& in, const TextOf& text);
// 283 and the bushels, or in SI units 284 and the tonnes.
std::u16string TotalLine(const DryerPictureInputs& in, const TextOf& text);
// "123 °F", in SI units "50 °C".
std::u16string DischargeGrainTemperatureLine(const DryerPictureInputs& in);
std::u16string DischargedMoistureLine(const DryerPictureInputs& in);
// Empty while the cycled sampler is not enabled.
std::u16string SamplerLine(const DryerPictureInputs& in, const TextOf& text);
std::u16string BatchCounterLine(const DryerPictureInputs& in, const TextOf& text);
std::u16string SetpointLine(const DryerPictureInputs& in, const TextOf& text);
// Text 295 when the family hides it, else the selected dryer grain temperature with its unit.
std::u16string GrainTemperatureReading(const DryerPictureInputs& in, const TextOf& text);

// The same inputs as an English-units drawing sees them (lines some overlays keep in deg F and
// bushels whatever the units).
inline DryerPictureInputs InEnglishUnits(DryerPictureInputs in) {
  in.siUnits = false;
  return in;
}

// The dryer controls on grain temperature: scheme 1 or 5, or staged batch with its time or
// temperature criterion.
bool TemperatureControlled(const DryerPictureInputs& in);

// Whole bushels of the total, and the same as tonnes.
using link::TotalBushels;
using link::TotalTonnes;

}  // namespace kelvor::main_screen
