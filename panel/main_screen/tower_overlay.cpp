// The values over the tower drawing. Its lines use the device's default face; its capacity,
// total and grain temperature stay in bushels and deg F whatever the units.
#include "panel/main_screen/dryer_overlays.h"
#include "panel/main_screen/dryer_status_lines.h"

namespace kelvor::main_screen {

// Draws the red leader lines first, then writes the text rows beside them, and ends with a
// setpoint and a large reading at the foot. Two tests of the moisture control decide what appears:
// scheme() picks the ladder and the discharged moisture row, while the masked byte, option bits
// included, picks temperature or moisture for the foot.
void PaintTowerOverlay(OverlayCanvas& c, const DryerPictureInputs& in, const TextOf& text) {
  const int masked = in.moistureControl & link::status::kSchemeAndOptionBits;
  c.SetPen(kRed, 1);
  c.Line(135, 48, 190, 48);
  c.Line(135, 208, 190, 208);
  // Each rung lies five pixels below the top of its row's box: 295 for the row at 290, and so on
  // to 355 for the discharged moisture at 350. A row that moves needs its rung moved with it.
  if (in.scheme() == 1) {
    c.Ladder(170, 178, {295, 305, 315, 325, 335, 345, 355});
  } else {
    c.Ladder(170, 178, {295, 305, 315, 325, 335, 345});
  }
  c.Line(135, 305, 170, 305);

  // Only the capacity and total rows take this copy; the other rows get the inputs unchanged.
  const DryerPictureInputs english = InEnglishUnits(in);
  OverlayWriter w(c, platform::FontFace::kDeviceDefault);
  w.Write(Box(192, 40, 250, 60), 16, 500, kMoistureGreen, TenthsText(in.incomingMoisture) + u"%");
  w.Write(Box(195, 200, 250, 220), 16, 500, kYellow,
          TemperatureText(in.grainTemperature[0], true, true, false));
  const ColouredLine control = ControlStateLine(in, text);
  w.Write(Box(180, 290, 250, 310), 12, 500, control.colour, control.text);
  w.Write(Box(180, 300, 250, 320), 12, 500, kRed, DischargeStateLine(in, text));
  w.Write(Box(180, 310, 250, 330), 12, 500, kWhite, UnloadRateLine(in, text));
  w.Write(Box(180, 320, 250, 340), 12, 500, kWhite, CapacityLine(english, text));
  w.Write(Box(180, 330, 250, 350), 12, 500, kWhite, TotalLine(english, text));
  w.Write(Box(180, 340, 250, 360), 12, 500, kYellow, DischargeGrainTemperatureLine(in));
  if (in.scheme() == 1 || in.scheme() == 5) {
    w.Write(Box(180, 350, 250, 370), 12, 500, kGreen, DischargedMoistureLine(in));
  }
  w.Write(Box(180, 360, 250, 380), 12, 500, kBlue, SamplerLine(in, text));

  if (masked == 1 || masked == 5) {
    w.Write(Box(165, 395, 250, 415), 16, 500, kSetpointYellow,
            LabelledTemperature(text, kTextSetpoint, in.grainSetpoint, in.siUnits));
    // The number is right-aligned to end at x 120 and its unit has a box of its own from x 125, so
    // a longer number grows leftwards and the unit keeps its place.
    w.Write(Box(0, 355, 120, 420), 60, 800, kGreen,
            TemperatureText(in.grainTemperature[0], false, false, in.siUnits), Align::kRight);
    w.Write(Box(125, 365, 215, 405), 30, 900, kGreen,
            Format(u"%c%c", {kDegreeSign, in.siUnits ? u'C' : u'F'}));
  } else {
    w.Write(Box(165, 395, 250, 415), 16, 500, kSetpointYellow,
            text(kTextSetpoint) + u" " + TenthsText(in.moistureSetpoint) + u"%");
    w.Write(Box(0, 355, 120, 420), 60, 800, kGreen, TenthsText(in.dischargedMoisture),
            Align::kRight);
    w.Write(Box(125, 365, 215, 405), 25, 900, kGreen, u"%");
  }
}

}  // namespace kelvor::main_screen
