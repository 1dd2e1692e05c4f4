/*
 * Turns one set of dryer inputs into the short texts drawn over the dryer picture. The drying mode
 * and the control scheme steer the control and discharge lines, while bit flags and the discharge
 * mode settle the details. Unload rate, capacity and total share one availability test and fall
 * back to the same text when it fails. The functions keep no state of their own and do not rely on
 * one another having run, so an overlay can ask for them in whatever order it draws.
 */
#include "panel/main_screen/dryer_status_lines.h"

#include "panel/model/link/status_vocabulary.h"
#include "panel/model/link/units.h"

namespace kelvor::main_screen {
namespace {

constexpr unsigned kTextOnOff = 33;
constexpr unsigned kTextAuto = 34;
constexpr unsigned kTextFiveSpeed = 77;
constexpr unsigned kTextVariable = 79;
constexpr unsigned kTextTimeTemp = 264;
constexpr unsigned kTextTemp = 265;
constexpr unsigned kTextTime = 266;
constexpr unsigned kTextMoist = 267;
constexpr unsigned kTextNoCriteria = 268;
constexpr unsigned kTextHiLoAuto = 269;
constexpr unsigned kTextManual = 270;
constexpr unsigned kTextAutoCenter = 271;
constexpr unsigned kTextHigh = 272;
constexpr unsigned kTextSpeed = 273;
constexpr unsigned kTextLow = 274;
constexpr unsigned kTextRising = 275;
constexpr unsigned kTextFalling = 276;
constexpr unsigned kTextSpeedHold = 277;
constexpr unsigned kTextLowSpeed = 278;
constexpr unsigned kTextSampling = 285;
constexpr unsigned kTextSample = 286;
constexpr unsigned kTextSamplerIdle = 287;
constexpr unsigned kTextFiveSpeedTemp = 289;
constexpr unsigned kTextNoControl = 290;
constexpr unsigned kTextBatch = 291;
constexpr unsigned kTextOtherMode = 292;

std::u16string Labelled(const TextOf& text, unsigned label, int64_t value) {
  return Format(u"%s %d", {text(label), value});
}

}  // namespace

// The drying mode is settled before the scheme, so the scheme counts only in mode 0: mode 1 gives
// the batch text even when the scheme is 4.
std::u16string MoistureControlLine(const DryerPictureInputs& in, const TextOf& text) {
  if (in.dryingMode == 1) return text(kTextBatch);
  if (in.dryingMode != 0) return text(kTextOtherMode);
  switch (in.scheme()) {
    case 2:
      // This name is a literal, so unlike its neighbours it does not follow the text lookup.
      return u"3 SPEED";
    case 4:
      return text(kTextFiveSpeed);
    case 3:
      return text(kTextVariable);
    case 1:
      return text(kTextTemp);
    case 5:
      return text(kTextFiveSpeedTemp);
    default:
      return text(kTextNoControl);
  }
}

// Green marks a batch criterion or an automatic state, red a manual one. The first test that
// matches returns, so in drying mode 1 the scheme has no influence on the line.
ColouredLine ControlStateLine(const DryerPictureInputs& in, const TextOf& text) {
  const auto green = [&](unsigned n) { return ColouredLine{text(n), kGreen}; };
  const auto red = [&](unsigned n) { return ColouredLine{text(n), kRed}; };
  if (in.dryingMode == 1) {
    const bool time = in.dualMode & link::status::kTimeCriterion,
               temperature = in.dualMode & link::status::kTemperatureCriterion;
    // The combined case has to come first, or the single tests below would hide it. Moisture is
    // named only when neither time nor temperature is set.
    if (time && temperature) return green(kTextTimeTemp);
    if (temperature) return green(kTextTemp);
    if (time) return green(kTextTime);
    if (in.dualMode & link::status::kMoistureCriterion) return green(kTextMoist);
    return green(kTextNoCriteria);
  }
  const int type = in.scheme();
  if (type == 1) {
    if (!in.automatic()) return red(kTextManual);
    return (in.moistureControl & link::status::kSingleSpeed) ? green(kTextOnOff)
                                                             : green(kTextHiLoAuto);
  }
  if (type == 4 || type == 5) {
    if (!in.automatic()) return red(kTextManual);
    // Only scheme 4 names auto-centering; scheme 5 with the same bit set shows the plain automatic
    // text.
    if (type == 4 && (in.dryingCriteria & link::status::kAutoCentering))
      return green(kTextAutoCenter);
    return green(kTextAuto);
  }
  if (type == 2) {
    const bool automaticDischarge =
        in.dischargeMode == 5 || in.dischargeMode == 6 || in.dischargeMode == 7;
    return automaticDischarge ? green(kTextAuto) : red(kTextManual);
  }
  // Mode 1 has already returned, so an odd mode here is another one, such as 3. An even mode is
  // automatic only with discharge mode 3, an odd one only while the one-speed unload switch bit is
  // clear.
  const bool even = in.dryingMode % 2 == 0;
  if (even && in.dischargeMode == 3) return green(kTextAuto);
  if (!even && !(in.controlState & link::status::kUnloadSwitchOneSpeed)) return green(kTextAuto);
  return red(kTextManual);
}

std::u16string DischargeStateLine(const DryerPictureInputs& in, const TextOf& text) {
  const int speed = in.meteringRollSpeed;
  // The auto-start line wins over every scheme: a speed of 45 gives "AS 45".
  if (in.autoStartOptions & link::status::kAutoStartLineShown)
    return Format(u"AS %d", {Num(speed)});
  const int type = in.scheme();
  unsigned label = kTextSpeed;
  if (type == 2) {
    // Mode 7 counts as automatic in ControlStateLine but is neither high nor low here, so it keeps
    // the plain speed label.
    label = in.dischargeMode == 5 ? kTextHigh : in.dischargeMode == 6 ? kTextLow : kTextSpeed;
  } else if (type == 4 || type == 5) {
    if (!in.automatic()) {
      label = kTextLow;
    } else {
      // The mask drops the other bits of the byte first. A value other than 0, 1, 3 or 4 gets the
      // neutral speed label.
      switch (in.dischargeSubState & link::status::kDischargeSubStateBits) {
        case 4:
          label = kTextHigh;
          break;
        case 3:
          label = kTextRising;
          break;
        case 1:
          label = kTextFalling;
          break;
        case 0:
          label = kTextLow;
          break;
        default:
          label = kTextSpeed;
          break;
      }
    }
  } else if (in.speedSelection == 2) {
    label = kTextHigh;
  } else if (in.speedSelection != 0) {
    // Selections other than 0 and 2 end here and show tenths as well: speed 12 with tenths 5 puts
    // 12.5 after the label.
    return Format(u"%s %d.%d", {text(kTextSpeed), Num(speed), Num(in.meteringRollSpeedTenths)});
  } else if (in.moistureControl & link::status::kSingleSpeed) {
    return text(kTextSpeedHold);
  } else {
    label = kTextLowSpeed;
  }
  return Labelled(text, label, speed);
}

std::u16string UnloadRateLine(const DryerPictureInputs& in, const TextOf& text) {
  if (in.capacityUnavailable()) return text(kTextNoCapacity);
  const int rate = in.unloadRate;
  // The scale of the stored rate depends on the dryer: 1234 stands for 12.34 when it is described
  // by model and for 123.4 otherwise.
  return Format(u"%s %s", {text(kTextUnloadRate),
                           in.describedByModel() ? HundredthsText(rate) : TenthsText(rate)});
}

std::u16string CapacityLine(const DryerPictureInputs& in, const TextOf& text) {
  if (in.capacityUnavailable()) return text(kTextNoCapacity);
  // The cast drops the fraction instead of rounding: 1000 bushels are 25.4 tonnes and show as 25.
  if (in.siUnits) {
    return Labelled(text, kTextCapacityTonnes,
                    static_cast<int64_t>(in.capacity * kTonnesPerBushel));
  }
  return Labelled(text, kTextCapacityBushels, in.capacity);
}

std::u16string TotalLine(const DryerPictureInputs& in, const TextOf& text) {
  if (in.capacityUnavailable()) return text(kTextNoCapacity);
  if (in.siUnits) return Labelled(text, kTextTotalTonnes, TotalTonnes(in.totalBushels));
  return Labelled(text, kTextTotalBushels, TotalBushels(in.totalBushels));
}

std::u16string DischargeGrainTemperatureLine(const DryerPictureInputs& in) {
  // Tenths are cut to whole degrees before the Celsius conversion, so 1239 becomes 123 and both
  // units start from the same whole Fahrenheit value.
  const int16_t whole = static_cast<int16_t>(in.dischargedGrainTemperature / 10);
  if (in.siUnits) return Format(u"%d %cC", {Num(link::DisplayCelsius(whole)), kDegreeSign});
  return Format(u"%d %cF", {Num(whole), kDegreeSign});
}

std::u16string DischargedMoistureLine(const DryerPictureInputs& in) {
  return TenthsText(in.dischargedMoisture) + u"%";
}

std::u16string SamplerLine(const DryerPictureInputs& in, const TextOf& text) {
  if (!in.samplerEnabled()) return {};
  // Sampling is tested first, so it hides the sample-taken bit when both are set.
  if (in.samplerState & link::status::kSampling) return text(kTextSampling);
  if (in.samplerState & link::status::kSampleTaken) return text(kTextSample);
  return text(kTextSamplerIdle);
}

std::u16string BatchCounterLine(const DryerPictureInputs& in, const TextOf& text) {
  return Labelled(text, kTextBatchCounter, in.batchCounter);
}

std::u16string SetpointLine(const DryerPictureInputs& in, const TextOf& text) {
  return Format(u"%s: %s%%", {text(kTextSetpoint), TenthsText(in.moistureSetpoint)});
}

std::u16string GrainTemperatureReading(const DryerPictureInputs& in, const TextOf& text) {
  // A sensor selection that names no sensor shows no temperature rather than a wrong one.
  if (in.grainTemperatureHidden() || in.grainSensorSelection > 2) {
    return text(kTextGrainTemperatureNotShown);
  }
  // The test above keeps selections over 2 away from this index.
  return TemperatureText(in.grainTemperature[in.grainSensorSelection], true, true, in.siUnits);
}

// The dual mode bits count only in drying mode 1, whereas schemes 1 and 5 count in any mode.
bool TemperatureControlled(const DryerPictureInputs& in) {
  const int scheme = in.scheme();
  return scheme == 1 || scheme == 5 ||
         (in.dryingMode == 1 &&
          (in.dualMode & (link::status::kTimeCriterion | link::status::kTemperatureCriterion)));
}

}  // namespace kelvor::main_screen
