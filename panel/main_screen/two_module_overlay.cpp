// The values over the two-module drawing.
#include "panel/main_screen/dryer_overlays.h"
#include "panel/main_screen/dryer_status_lines.h"
#include "panel/model/link/units.h"

namespace kelvor::main_screen {

// Draws the grey leader lines, then writes each reading into a fixed box at their right ends. The
// inputs choose the content of two rows, not their place: drying mode 1 puts the batch counter
// where the unload rate stands otherwise, and the setpoint row shows a grain temperature or what
// SetpointLine returns.
void PaintTwoModuleOverlay(OverlayCanvas& c, const DryerPictureInputs& in, const TextOf& text) {
  c.SetPen(kLeaderGrey, 2);
  c.Line(143, 280, 143, 392);
  c.Line(125, 392, 153, 392);
  c.Line(105, 20, 153, 20);
  c.Line(140, 145, 153, 145);
  // Eight rungs, y 280 to 364, one for each text row from y 272 to 356. Each rung is eight pixels
  // below its row's top, half the 16-pixel font, so the spacing of 12 must match that of the rows.
  for (int y = 280; y <= 364; y += 12) c.Line(143, y, 153, y);

  OverlayWriter w(c, platform::FontFace::kTahoma);
  w.Write(Box(155, 12, 255, 32), 16, 500, kMoistureGreen, TenthsText(in.incomingMoisture) + u"%");
  w.Write(Box(155, 136, 255, 156), 16, 500, kMoistureGreen, GrainTemperatureReading(in, text));
  w.Write(Box(155, 272, 255, 292), 16, 500, kGreen, MoistureControlLine(in, text));
  const ColouredLine control = ControlStateLine(in, text);
  w.Write(Box(155, 284, 255, 304), 16, 500, control.colour, control.text);
  w.Write(Box(155, 296, 255, 316), 16, 500, kRed, DischargeStateLine(in, text));
  w.Write(Box(155, 308, 255, 328), 16, 500, kWhite,
          in.dryingMode == 1 ? BatchCounterLine(in, text) : UnloadRateLine(in, text));
  w.Write(Box(155, 320, 255, 340), 16, 500, kWhite, CapacityLine(in, text));
  w.Write(Box(155, 332, 255, 352), 16, 500, kWhite, TotalLine(in, text));
  // This drawing keeps the discharged grain temperature in deg F.
  w.Write(Box(155, 344, 255, 364), 16, 500, kSetpointYellow,
          DischargeGrainTemperatureLine(InEnglishUnits(in)));
  // The grain setpoint is held in deg F and converted only for display, so the number and the unit
  // letter must both follow siUnits.
  if (TemperatureControlled(in)) {
    const int16_t setpoint = in.grainSetpoint;
    const int shown = in.siUnits ? link::DisplayCelsius(setpoint) : setpoint;
    w.Write(Box(155, 356, 255, 376), 16, 500, kSetpointYellow,
            Format(u"%s: %d %c%c",
                   {text(kTextSetpoint), Num(shown), kDegreeSign, in.siUnits ? u'C' : u'F'}));
  } else {
    w.Write(Box(155, 356, 255, 376), 16, 500, kSetpointYellow, SetpointLine(in, text));
  }
  w.Write(Box(155, 240, 250, 260), 16, 500, kBlue, SamplerLine(in, text));
  w.Write(Box(155, 376, 255, 406), 30, 600, kGreen, DischargedMoistureLine(in));
}

}  // namespace kelvor::main_screen
