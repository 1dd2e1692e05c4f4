// The values over the single-module drawing (and over any dryer that has no drawing of its own).
#include "panel/main_screen/dryer_overlays.h"
#include "panel/main_screen/dryer_status_lines.h"

namespace kelvor::main_screen {
namespace {

// The large reading at the bottom left shows the discharged moisture unless the dryer controls
// on grain temperature.
bool MoistureReading(const DryerPictureInputs& in) {
  // The criterion bits count in drying mode 1 alone, and either of them is enough.
  const bool batchCriteria =
      in.dryingMode == 1 &&
      (in.dualMode & (link::status::kTimeCriterion | link::status::kTemperatureCriterion));
  // Any one of three things turns the moisture reading off: the masked control bits equal to 1,
  // scheme 5, or a batch criterion.
  return (in.moistureControl & link::status::kSchemeAndOptionBits) != 1 && in.scheme() != 5 &&
         !batchCriteria;
}

}  // namespace

// Lays the leader lines first, then the small values, and last the large reading with its
// setpoint, which is either moisture or grain temperature.
void PaintSingleModuleOverlay(OverlayCanvas& c, const DryerPictureInputs& in, const TextOf& text) {
  const bool temperatureScheme = in.scheme() == 1 || in.scheme() == 5;
  c.SetPen(kLeaderGrey, 1);
  c.Line(135, 48, 190, 48);
  c.Line(175, 208, 190, 208);
  // Schemes 1 and 5 get an eighth entry at 355, level with the discharged moisture row whose box
  // starts at 350.
  if (temperatureScheme) {
    c.Ladder(170, 178, {285, 295, 305, 315, 325, 335, 345, 355});
  } else {
    c.Ladder(170, 178, {285, 295, 305, 315, 325, 335, 345});
  }
  c.Line(157, 305, 170, 305);

  OverlayWriter w(c, platform::FontFace::kTahoma);
  if (in.dryingMode == 1) {
    // The two batch labels stand side by side above the top conveyor: stacked at its left end
    // they covered the conveyor.
    w.Write(Box(1, 2, 80, 22), 12, 500, kBatchLabelBlue, text(kTextStagedLabel));
    w.Write(Box(81, 2, 160, 22), 12, 500, kBatchLabelBlue, text(kTextBatchLabel));
    w.Write(Box(1, 13, 80, 43), 18, 500, kBatchGreen, TenthsText(in.firstBatchPercentage) + u"%");
    w.Write(Box(81, 13, 160, 43), 18, 500, kBatchGreen,
            TenthsText(in.secondBatchPercentage) + u"%");
  }
  w.Write(Box(192, 40, 250, 60), 16, 500, kMoistureGreen, TenthsText(in.incomingMoisture) + u"%");
  // A hidden grain temperature is replaced by a caption in the same box, so the leader line at 208
  // still points at something.
  w.Write(Box(195, 200, 250, 220), 16, 500, kYellow,
          in.grainTemperatureHidden()
              ? text(kTextGrainTemperatureNotShown)
              : TemperatureText(in.grainTemperature[0], true, true, in.siUnits));
  // From here the rows start 10 pixels apart in boxes 20 high, so neighbouring boxes overlap. Each
  // row goes with a ladder entry 5 below its top (280 with 285), and the two must be moved
  // together.
  w.Write(Box(180, 280, 250, 300), 12, 500, kGreen, MoistureControlLine(in, text));
  const ColouredLine control = ControlStateLine(in, text);
  w.Write(Box(180, 290, 250, 310), 12, 500, control.colour, control.text);
  w.Write(Box(180, 300, 250, 320), 12, 500, kRed, DischargeStateLine(in, text));
  // One row serves two purposes: the batch counter in drying mode 1, the unload rate in the other
  // modes.
  w.Write(Box(180, 310, 250, 330), 12, 500, kWhite,
          in.dryingMode == 1 ? BatchCounterLine(in, text) : UnloadRateLine(in, text));
  w.Write(Box(180, 320, 250, 340), 12, 500, kWhite, CapacityLine(in, text));
  w.Write(Box(180, 330, 250, 350), 12, 500, kWhite, TotalLine(in, text));
  w.Write(Box(180, 340, 250, 360), 12, 500, kYellow, DischargeGrainTemperatureLine(in));
  // The row at 350 stays blank unless the scheme is 1 or 5 or the time criterion bit is set.
  if (temperatureScheme || (in.dualMode & link::status::kTimeCriterion)) {
    w.Write(Box(180, 350, 250, 370), 12, 500, kGreen, DischargedMoistureLine(in));
  }
  w.Write(Box(180, 360, 250, 380), 12, 500, kBlue, SamplerLine(in, text));

  // The return at the end of this branch matters, because the grain temperature below uses the
  // same large boxes and would be drawn over the moisture. A setpoint of 155 tenths reads "SP
  // 15.5%".
  if (MoistureReading(in)) {
    w.Write(Box(165, 395, 250, 415), 16, 500, kSetpointYellow,
            u"SP " + TenthsText(in.moistureSetpoint) + u"%");
    w.Write(Box(0, 335, 140, 415), 75, 900, kGreen, TenthsText(in.dischargedMoisture),
            Align::kRight);
    w.Write(Box(140, 345, 230, 385), 30, 700, kGreen, u"%");
    return;
  }
  // Two setpoints take two rows, the high one at 380 above the low one at 395. Drying mode 0 takes
  // its low value from grainSetpoint, the other modes from grainLowSetpoint.
  if (in.dualPlenumMode()) {
    const int16_t low = in.dryingMode == 0 ? in.grainSetpoint : in.grainLowSetpoint;
    w.Write(Box(160, 395, 250, 415), 16, 500, kSetpointYellow,
            LabelledTemperature(text, kTextGrainLowLabel, low, in.siUnits));
    w.Write(Box(160, 380, 250, 400), 16, 500, kSetpointYellow,
            LabelledTemperature(text, kTextGrainHighLabel, in.grainHighSetpoint, in.siUnits));
  } else {
    w.Write(Box(160, 395, 250, 415), 16, 500, kSetpointYellow,
            LabelledTemperature(text, kTextSetpoint, in.grainSetpoint, in.siUnits));
  }
  // Written without sign or unit, which follow in a smaller font. Right alignment ends the digits
  // at x = 140, beside the unit, however many there are.
  w.Write(Box(0, 335, 140, 415), 75, 700, kGreen,
          TemperatureText(in.grainTemperature[0], false, false, in.siUnits), Align::kRight);
  w.Write(Box(140, 345, 230, 385), 30, 700, kGreen,
          Format(u"%c%c", {kDegreeSign, in.siUnits ? u'C' : u'F'}));
}

}  // namespace kelvor::main_screen
