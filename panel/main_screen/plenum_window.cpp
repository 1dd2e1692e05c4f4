/*
 * Paints the plenum temperature, setpoint and burner state of each fan/heater the dryer has. The
 * status image gives a panel count; one panel has its own painting routine, while 2, 3, 4 and 6
 * are driven by tables of items and grey lines. Each table also carries the rule for judging a
 * sensor out of range, so the painted state and the one reported by ShownPlenumState come from the
 * same choice. Temperatures go through one formatter that reads the unit flag at the time of
 * painting.
 */
#include "panel/main_screen/plenum_window.h"

#include <span>

#include "panel/main_screen/screen_drawing.h"
#include "panel/model/link/status_view.h"
#include "panel/model/link/units.h"

namespace kelvor::main_screen {
namespace {

namespace status = link::status;

// A tower whose burner is lit.
constexpr uint8_t kTowerBurning = status::kFamilyDescribedByModel | status::kFamilyBit1;

constexpr unsigned kTextCaption = 328;
constexpr unsigned kTextPlenum = 312;
constexpr unsigned kTextHighLimit = 313;
constexpr unsigned kTextFlagGreen = 314;
constexpr unsigned kTextFlagRed = 315;
constexpr unsigned kTextSensorHigh = 316;
constexpr unsigned kTextSensorLow = 317;
constexpr unsigned kTextTowerBurning = 318;
constexpr unsigned kTextBurnerOff = 319;
constexpr unsigned kTextBurning = 320;
constexpr unsigned kTextBurningHigh = 321;
// Titles "#6" .. "#1": text 322 names fan/heater #6, 327 #1.
constexpr unsigned TitleText(int n) {
  // Valid for 1 to 6 only: 328 - 6 is 322 and 328 - 1 is 327, while 0 would give 328, the window
  // caption.
  return 328u - static_cast<unsigned>(n);
}

const QColor kGreen(0, 255, 0), kRed(255, 0, 0), kBlue(0, 0, 255), kOrange(200, 100, 0),
    kOlive(200, 200, 0), kYellow(255, 255, 0), kGrey(150, 150, 150);

// Values kept once per fan/heater run from #6 at the lowest offset to #1 at the highest.

enum class Shows { kTitle, kState, kSetpoint, kSetpointNumber, kTemperature, kLabel, kSp };
// One text of a panel. n is the fan/heater number handed to the status view, so a wrong n shows
// another heater's value in this box without any error.
struct Item {
  Shows shows;
  int n;
  QRect box;
  int height, weight;
  QColor colour;  // the state's own colour for kState
  Align align;
};
struct GreyLine {
  int x1, y1, x2, y2, width;
};
// The spans do not own their entries. They point at the constant tables below, which live as long
// as the program.
struct Layout {
  PlenumStateRule rule;
  std::span<const Item> items;
  std::span<const GreyLine> lines;
};

using S = Shows;
constexpr Align L = Align::kLeft, C = Align::kCentre, R = Align::kRight;

// Two heaters are stacked, #2 above the line at y 70 and #1 below it, with state and setpoint on
// the left and the large temperature on the right.
const Item kTwo[] = {
    {S::kTitle, 2, Box(0, 0, 150, 20), 14, 700, kBlue, C},
    {S::kTitle, 1, Box(0, 75, 150, 95), 14, 700, kBlue, C},
    {S::kState, 2, Box(0, 53, 150, 70), 14, 700, {}, C},
    {S::kState, 1, Box(0, 125, 150, 140), 14, 700, {}, C},
    {S::kSetpoint, 2, Box(0, 15, 150, 55), 30, 700, kOlive, C},
    {S::kSetpoint, 1, Box(0, 90, 150, 130), 30, 700, kOlive, C},
    {S::kTemperature, 2, Box(150, 0, 400, 70), 80, 700, kRed, C},
    {S::kTemperature, 1, Box(150, 70, 400, 145), 80, 700, kRed, C},
};
const GreyLine kTwoLines[] = {{0, 70, 400, 70, 2}, {150, 10, 150, 60, 2}, {150, 80, 150, 135, 2}};

// Three heaters stand in columns split at x 133 and 266, with #1 at the left, so the numbers rise
// from left to right.
const Item kThree[] = {
    {S::kTitle, 3, Box(266, 0, 400, 20), 12, 100, kBlue, C},
    {S::kTitle, 2, Box(133, 0, 266, 20), 12, 100, kBlue, C},
    {S::kTitle, 1, Box(0, 0, 133, 20), 12, 100, kBlue, C},
    {S::kSetpoint, 3, Box(266, 20, 400, 60), 25, 700, kOlive, C},
    {S::kSetpoint, 2, Box(133, 20, 266, 60), 25, 700, kOlive, C},
    {S::kSetpoint, 1, Box(0, 20, 133, 60), 25, 700, kOlive, C},
    {S::kState, 3, Box(266, 50, 400, 70), 12, 100, {}, C},
    {S::kState, 2, Box(133, 50, 266, 70), 12, 100, {}, C},
    {S::kState, 1, Box(0, 50, 133, 70), 12, 100, {}, C},
    {S::kTemperature, 3, Box(266, 70, 400, 140), 40, 700, kRed, C},
    {S::kTemperature, 2, Box(133, 70, 266, 140), 40, 700, kRed, C},
    {S::kTemperature, 1, Box(0, 70, 133, 140), 40, 700, kRed, C},
};
const GreyLine kThreeLines[] = {{133, 0, 133, 170, 2}, {266, 0, 266, 170, 2}};

// Four heaters form a grid with even numbers on top and #1 and #2 at the left. A temperature box
// starts at the same x as the setpoint column beside it, and right alignment is what pushes its
// figures clear of the setpoint.
const Item kFour[] = {
    {S::kTitle, 4, Box(202, 0, 290, 20), 16, 600, kBlue, L},
    {S::kTitle, 3, Box(202, 73, 290, 90), 16, 600, kBlue, L},
    {S::kTitle, 2, Box(1, 0, 90, 20), 16, 600, kBlue, L},
    {S::kTitle, 1, Box(1, 73, 90, 90), 16, 600, kBlue, L},
    {S::kState, 4, Box(280, 0, 400, 20), 16, 600, {}, C},
    {S::kState, 3, Box(280, 73, 400, 90), 16, 600, {}, C},
    {S::kState, 2, Box(80, 0, 200, 20), 16, 600, {}, C},
    {S::kState, 1, Box(80, 73, 200, 90), 16, 600, {}, C},
    {S::kLabel, 4, Box(200, 25, 270, 45), 12, 100, kOlive, C},
    {S::kLabel, 3, Box(200, 100, 270, 120), 12, 100, kOlive, C},
    {S::kLabel, 2, Box(0, 25, 70, 45), 12, 100, kOlive, C},
    {S::kLabel, 1, Box(0, 100, 70, 120), 12, 100, kOlive, C},
    {S::kSetpointNumber, 4, Box(200, 35, 270, 65), 25, 300, kOlive, C},
    {S::kSetpointNumber, 3, Box(200, 110, 270, 140), 25, 300, kOlive, C},
    {S::kSetpointNumber, 2, Box(0, 35, 70, 65), 25, 300, kOlive, C},
    {S::kSetpointNumber, 1, Box(0, 110, 70, 140), 25, 300, kOlive, C},
    {S::kTemperature, 4, Box(200, 10, 385, 70), 40, 600, kRed, R},
    {S::kTemperature, 3, Box(200, 83, 385, 143), 40, 600, kRed, R},
    {S::kTemperature, 2, Box(0, 10, 195, 70), 40, 600, kRed, R},
    {S::kTemperature, 1, Box(0, 83, 195, 143), 40, 600, kRed, R},
};
const GreyLine kFourLines[] = {{0, 70, 400, 70, 2},   {200, 0, 200, 170, 2},
                               {270, 25, 270, 60, 1}, {270, 100, 270, 135, 1},
                               {70, 25, 70, 60, 1},   {70, 100, 70, 135, 1}};

// Six heaters extend the same order to three columns: #1 and #2 left, #3 and #4 in the middle, #5
// and #6 right. The narrow cells use the short "SP" and a bare number in place of the looked-up
// label.
const Item kSix[] = {
    {S::kTitle, 6, Box(270, 0, 320, 20), 12, 100, kBlue, C},
    {S::kTitle, 5, Box(270, 73, 320, 90), 12, 100, kBlue, C},
    {S::kTitle, 4, Box(135, 0, 190, 20), 12, 100, kBlue, C},
    {S::kTitle, 3, Box(135, 73, 190, 90), 12, 100, kBlue, C},
    {S::kTitle, 2, Box(3, 0, 55, 20), 12, 100, kBlue, C},
    {S::kTitle, 1, Box(3, 73, 55, 90), 12, 100, kBlue, C},
    {S::kSp, 6, Box(270, 28, 295, 58), 16, 400, kYellow, C},
    {S::kSp, 5, Box(270, 103, 295, 133), 16, 400, kYellow, C},
    {S::kSp, 4, Box(135, 28, 160, 58), 16, 400, kYellow, C},
    {S::kSp, 3, Box(135, 103, 160, 133), 16, 400, kYellow, C},
    {S::kSp, 2, Box(0, 28, 25, 58), 16, 400, kYellow, C},
    {S::kSp, 1, Box(0, 103, 25, 133), 16, 400, kYellow, C},
    {S::kSetpointNumber, 6, Box(270, 45, 295, 75), 16, 400, kYellow, R},
    {S::kSetpointNumber, 5, Box(270, 120, 295, 150), 16, 400, kYellow, R},
    {S::kSetpointNumber, 4, Box(135, 45, 160, 75), 16, 400, kYellow, R},
    {S::kSetpointNumber, 3, Box(135, 120, 160, 150), 16, 400, kYellow, R},
    {S::kSetpointNumber, 2, Box(0, 45, 25, 75), 16, 400, kYellow, R},
    {S::kSetpointNumber, 1, Box(0, 120, 25, 150), 16, 400, kYellow, R},
    {S::kTemperature, 6, Box(280, 35, 385, 70), 30, 600, kRed, R},
    {S::kTemperature, 5, Box(280, 110, 385, 145), 30, 600, kRed, R},
    {S::kTemperature, 4, Box(175, 35, 260, 70), 30, 600, kRed, R},
    {S::kTemperature, 3, Box(175, 110, 260, 145), 30, 600, kRed, R},
    {S::kTemperature, 2, Box(40, 35, 125, 70), 30, 600, kRed, R},
    {S::kTemperature, 1, Box(40, 110, 125, 145), 30, 600, kRed, R},
    {S::kState, 6, Box(300, 20, 385, 35), 12, 400, {}, C},
    {S::kState, 5, Box(300, 90, 385, 105), 12, 400, {}, C},
    {S::kState, 4, Box(165, 20, 250, 35), 12, 400, {}, C},
    {S::kState, 3, Box(165, 90, 250, 105), 12, 400, {}, C},
    {S::kState, 2, Box(30, 20, 120, 35), 12, 400, {}, C},
    {S::kState, 1, Box(30, 90, 120, 105), 12, 400, {}, C},
};
const GreyLine kSixLines[] = {
    {0, 70, 400, 70, 2},     {133, 0, 133, 170, 2}, {266, 0, 266, 170, 2},
    {30, 25, 30, 60, 1},     {30, 100, 30, 135, 1}, {163, 25, 163, 60, 1},
    {163, 100, 163, 135, 1}, {300, 25, 300, 60, 1}, {300, 100, 300, 135, 1}};

// Returns null for a count without a table. That includes 1, which PaintOnePanel handles, so
// callers must test the result before using it.
const Layout* LayoutOf(int panels) {
  static const Layout kLayouts[] = {
      {PlenumStateRule::kByBits, kTwo, kTwoLines},
      {PlenumStateRule::kByBits, kThree, kThreeLines},
      {PlenumStateRule::kByTemperature, kFour, kFourLines},
      {PlenumStateRule::kByTemperature, kSix, kSixLines},
  };
  switch (panels) {
    case 2:
      return &kLayouts[0];
    case 3:
      return &kLayouts[1];
    case 4:
      return &kLayouts[2];
    case 6:
      return &kLayouts[3];
    default:
      return nullptr;
  }
}

// The pen is set anew for each line because widths differ within one table.
void Lines(QPainter& p, std::span<const GreyLine> lines) {
  for (const GreyLine& l : lines) {
    p.setPen(QPen(kGrey, l.width));
    DrawLine(p, l.x1, l.y1, l.x2, l.y2);
  }
}

}  // namespace

// Maps the stored index to a number of panels: 1 gives 2, 2 gives 3, 3 gives 4, and 4 jumps to 6.
// A dryer described by model has one panel whatever its index.
int PlenumPanelCount(const link::SharedBytes& image) {
  constexpr int kPanels[] = {1, 2, 3, 4, 6};
  const link::StatusView dryer(image);
  const uint8_t index = dryer.FanHeaterCountIndex();
  // The upper bound keeps the index within the five entries of the table; anything beyond falls
  // back to one panel.
  if (dryer.FamilyDescribedByModel() || index == 0 || index > 4) return 1;
  return kPanels[index];
}

// The tests run from most to least urgent and the first match wins. A high-limit flag therefore
// hides a sensor fault, and a sensor fault hides the burner state.
PlenumState PlenumStateOf(const link::SharedBytes& image, int n, PlenumStateRule rule) {
  const link::StatusView dryer(image);
  const uint8_t flags = dryer.FanHeaterFlags(n);
  const uint8_t state = dryer.FanHeaterState(n);
  const uint8_t burner = dryer.BurnerState(n);
  const int16_t temperature = dryer.PlenumTemperature(n);
  if (flags & status::kHighLimitGreen) return {kTextFlagGreen, kGreen};
  if (flags & status::kHighLimitRed) return {kTextFlagRed, kRed};
  // By bits, the controller's own sensor flags decide; by temperature, the reading is compared
  // with strict limits. So 260 is still in range and 261 is high, just as -35 is in range and -36
  // is low.
  const bool high =
      rule == PlenumStateRule::kByBits ? (state & status::kPlenumSensorHigh) : temperature > 260;
  const bool low =
      rule == PlenumStateRule::kByBits ? (state & status::kPlenumSensorLow) : temperature < -35;
  if (high) return {kTextSensorHigh, kOrange};
  if (low) return {kTextSensorLow, kOrange};
  // The hot bit matters only once the burner is known to be on; with the burner off it is ignored.
  if (!(burner & status::kBurnerOn)) return {kTextBurnerOff, kGreen};
  if (!(burner & status::kBurnerHot)) return {kTextBurning, kBlue};
  return {kTextBurningHigh, kRed};
}

// Looks up the same rule the painting uses, so a caller gets the state that is on screen. With a
// single panel there is no table and the result is empty, because PaintOnePanel makes its own
// choice of texts.
std::optional<PlenumState> ShownPlenumState(const link::SharedBytes& image, int n) {
  const Layout* layout = LayoutOf(PlenumPanelCount(image));
  if (!layout) return std::nullopt;
  return PlenumStateOf(image, n, layout->rule);
}

PlenumWindow::PlenumWindow(QWidget* parent, const WindowPlace& place,
                           const link::SharedBytes& image, const std::atomic<uint8_t>& siUnits,
                           TextOf text)
    : StatusWindow(parent, place), image_(image), siUnits_(siUnits), text_(std::move(text)) {
  setCaption(QString::fromStdU16String(text_(kTextCaption)));
}

void PlenumWindow::Refresh() {
  // The caption follows the language; the window's title bar repaints only when it changes.
  setCaption(QString::fromStdU16String(text_(kTextCaption)));
  update();
}

QString PlenumWindow::Temperature(int fahrenheit, bool withUnit) const {
  // Relaxed order is enough because the flag is used on its own and orders no other data.
  const bool si = siUnits_.load(std::memory_order_relaxed);
  const int shown = si ? link::DisplayCelsius(static_cast<int16_t>(fahrenheit)) : fahrenheit;
  if (!withUnit) return QString::number(shown);
  // The trailing space is part of the text and takes up width, which matters where a box is
  // aligned to the centre or right.
  return QString("%1 %2%3 ").arg(shown).arg(QChar(0xB0)).arg(si ? 'C' : 'F');
}

void PlenumWindow::paintClient(QPainter& p, const QSize& size) {
  p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  const int panels = PlenumPanelCount(image_);
  if (panels == 1)
    PaintOnePanel(p);
  else
    PaintPanels(p, panels);
}

// Walks the items in table order, turning each into a text and a style, and draws the grey lines
// last so they lie on top of the texts.
void PlenumWindow::PaintPanels(QPainter& p, int panels) {
  const Layout* layout = LayoutOf(panels);
  if (!layout) return;
  auto text = [this](unsigned n) { return text_(n); };
  const link::StatusView dryer(image_);
  for (const Item& item : layout->items) {
    TextStyle style{platform::FontFace::kTahoma, item.height, item.weight, item.colour, item.align};
    QString shown;
    switch (item.shows) {
      case S::kTitle:
        shown = QString::fromStdU16String(text(TitleText(item.n)));
        break;
      case S::kLabel:
        shown = QString::fromStdU16String(text(kTextPlenum));
        break;
      case S::kSp:
        shown = "SP";
        break;
      case S::kState: {
        const PlenumState s = PlenumStateOf(image_, item.n, layout->rule);
        // State items have no colour in the table; it arrives here with the state and must be set
        // before the text is drawn.
        style.colour = s.colour;
        shown = QString::fromStdU16String(text(s.text));
        break;
      }
      case S::kSetpoint:
        shown = "SP:  " + Temperature(dryer.PlenumSetpoint(item.n), true);
        break;
      case S::kSetpointNumber:
        shown = Temperature(dryer.PlenumSetpoint(item.n), false);
        break;
      case S::kTemperature:
        shown = Temperature(dryer.PlenumTemperature(item.n), true);
        break;
    }
    DrawTextInBox(p, item.box, shown.toStdU16String(), style);
  }
  Lines(p, layout->lines);
}

// Repeats the order of tests in PlenumStateOf, using the sensor bits, but adds a heading to the
// high-limit cases and a separate text for a burning tower.
void PlenumWindow::PaintOnePanel(QPainter& p) {
  auto draw = [&p](const QRect& box, const std::u16string& s, int h, int w, QColor c, Align a) {
    DrawTextInBox(p, box, s, {platform::FontFace::kTahoma, h, w, c, a});
  };
  const link::StatusView dryer(image_);
  const uint8_t flags = dryer.FanHeaterFlags(1);
  const uint8_t state = dryer.FanHeaterState(1);
  const uint8_t burner = dryer.BurnerState(1);
  const uint8_t family = dryer.DryerFamily();

  draw(Box(0, 0, 150, 20), text_(kTextPlenum), 14, 600, kOlive, C);
  // The boxes overlap on purpose of use: a high limit fills upper and lower as two lines, a sensor
  // fault takes lower alone, and a burner state takes middle. Only one branch runs, so they do not
  // collide.
  const QRect upper = Box(0, 90, 100, 110), lower = Box(0, 110, 150, 130),
              middle = Box(0, 100, 150, 120);
  if (flags & status::kHighLimitGreen) {
    draw(upper, text_(kTextHighLimit), 14, 600, kGreen, C);
    draw(lower, text_(kTextFlagGreen), 14, 600, kGreen, C);
  } else if (flags & status::kHighLimitRed) {
    draw(upper, text_(kTextHighLimit), 14, 600, kRed, C);
    draw(lower, text_(kTextFlagRed), 14, 600, kRed, C);
  } else if (state & status::kPlenumSensorHigh) {
    draw(lower, text_(kTextSensorHigh), 14, 600, kOrange, C);
  } else if (state & status::kPlenumSensorLow) {
    draw(lower, text_(kTextSensorLow), 14, 600, kOrange, C);
  } else if (!(burner & status::kBurnerOn)) {
    draw(middle, text_(kTextBurnerOff), 14, 600, kGreen, C);
  } else if ((family & kTowerBurning) == kTowerBurning) {
    draw(middle, text_(kTextTowerBurning), 14, 600, kRed, C);
  } else if (!(burner & status::kBurnerHot)) {
    draw(middle, text_(kTextBurning), 14, 600, kBlue, C);
  } else {
    draw(middle, text_(kTextBurningHigh), 14, 600, kRed, C);
  }

  const int setpoint = dryer.PlenumSetpoint(1);
  const int low = dryer.PlenumLowSetpoint();
  // Two setpoints are in play only when staged batch and the dual plenum mode are both on;
  // otherwise the low setpoint is not shown.
  const bool dualBatch = dryer.StagedBatch() && dryer.DualPlenumMode();
  const QRect setpointBox = Box(0, 15, 150, 75);
  if (!dualBatch) {
    draw(setpointBox, Temperature(setpoint, true).toStdU16String(), 40, 700, kOlive, C);
  } else {
    const bool lowApplies = flags & status::kGrainHighSetpointApplies;
    // The large figure is the setpoint in force, coloured to match its small copy below: blue for
    // the low one, red for the other. With 200 and 140 and the flag set, it shows 140 in blue.
    draw(setpointBox, Temperature(lowApplies ? low : setpoint, true).toStdU16String(), 40, 700,
         lowApplies ? kBlue : kRed, C);
    // Both small values share one box and are kept apart by alignment, the normal setpoint at the
    // left and the low one at the right.
    draw(Box(0, 50, 150, 70), (" " + Temperature(setpoint, true)).toStdU16String(), 16, 400, kRed,
         L);
    draw(Box(0, 50, 150, 70), (" " + Temperature(low, true)).toStdU16String(), 16, 400, kBlue, R);
  }
  draw(Box(150, 0, 400, 120), Temperature(dryer.PlenumTemperature(1), true).toStdU16String(), 80,
       700, kRed, C);
  const GreyLine lines[] = {{0, 70, 150, 70, 2}, {150, 0, 150, 175, 2}};
  Lines(p, lines);
}

}  // namespace kelvor::main_screen
