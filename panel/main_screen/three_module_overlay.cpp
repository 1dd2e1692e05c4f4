// The values over the three-module drawing.
#include "panel/main_screen/dryer_overlays.h"
#include "panel/main_screen/dryer_status_lines.h"

namespace kelvor::main_screen {
namespace {

// The grain setpoints are shown instead of the moisture setpoint (scheme 5 does not count
// here).
bool GrainSetpointsShown(const DryerPictureInputs& in) {
  return (in.moistureControl & link::status::kSchemeAndOptionBits) == 1 ||
         (in.dryingMode == 1 &&
          (in.dualMode & (link::status::kTimeCriterion | link::status::kTemperatureCriterion)));
}

}  // namespace

void PaintThreeModuleOverlay(OverlayCanvas& c, const DryerPictureInputs& in, const TextOf& text) {
  c.SetPen(kLeaderGrey, 2);
  c.Line(100, 15, 138, 15);
  c.Line(115, 215, 138, 215);
  c.Line(125, 190, 125, 240);
  c.Line(125, 190, 138, 190);
  c.Line(125, 240, 138, 240);
  c.Line(105, 395, 138, 395);
  c.Line(125, 374, 138, 374);
  c.Line(125, 268, 125, 375);
  for (int y : {268, 283, 298, 313, 327, 344, 358}) c.Line(125, y, 138, y);
  c.Line(125, 347, 125, 395);

  OverlayWriter w(c, platform::FontFace::kTahoma);
  w.Write(Box(142, 0, 242, 40), 30, 800, kMoistureGreen, TenthsText(in.incomingMoisture) + u"%");
  w.Write(Box(142, 200, 242, 240), 30, 800, kCyan, GrainTemperatureReading(in, text));
  w.Write(Box(142, 380, 242, 420), 30, 800, kGreen, DischargedMoistureLine(in));
  if (GrainSetpointsShown(in)) {
    if (in.dryingMode == 0 || in.dryingMode == 1) {
      w.Write(Box(145, 230, 245, 250), 16, 600, kYellow,
              LabelledTemperature(text, kTextSetpoint, in.grainSetpoint, in.siUnits, u": "));
    } else if (in.dryingMode == 3) {
      // Above the logo at (152, 165), which the high setpoint's row ran across.
      w.Write(
          Box(145, 148, 245, 168), 16, 600, kYellow,
          LabelledTemperature(text, kTextGrainHighLabel, in.grainHighSetpoint, in.siUnits, u": "));
      w.Write(
          Box(145, 230, 245, 250), 16, 600, kYellow,
          LabelledTemperature(text, kTextGrainLowLabel, in.grainLowSetpoint, in.siUnits, u": "));
    }
  } else {
    w.Write(Box(145, 365, 245, 385), 16, 800, kYellow, SetpointLine(in, text));
  }
  // Under a grain setpoint shown at (145, 230) the sampler's line stands a little lower: the
  // two rows are ten pixels apart for 16-pixel texts.
  const int samplerTop = GrainSetpointsShown(in) ? 246 : 240;
  w.Write(Box(145, samplerTop, 245, samplerTop + 20), 16, 500, kBlue, SamplerLine(in, text));
  w.Write(Box(145, 260, 245, 280), 16, 500, kGreen, MoistureControlLine(in, text));
  const ColouredLine control = ControlStateLine(in, text);
  w.Write(Box(145, 275, 245, 295), 16, 500, control.colour, control.text);
  w.Write(Box(145, 290, 245, 310), 16, 500, kRed, DischargeStateLine(in, text));
  w.Write(Box(145, 305, 245, 325), 16, 500, kWhite, CapacityLine(in, text));
  w.Write(Box(145, 320, 245, 340), 16, 500, kWhite,
          in.dryingMode == 1 ? BatchCounterLine(in, text) : UnloadRateLine(in, text));
  w.Write(Box(145, 335, 245, 355), 16, 500, kWhite, TotalLine(in, text));
  w.Write(Box(145, 350, 245, 370), 16, 500, kYellow, DischargeGrainTemperatureLine(in));
}

}  // namespace kelvor::main_screen
