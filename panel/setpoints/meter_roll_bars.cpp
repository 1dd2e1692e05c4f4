/*
 * Draws the meter roll speeds as vertical bars, each with a frame and a figure, in the layout that
 * the view asks for. DrawMeterRollView chooses the slots, colours and titles; Bar, Scale and Title
 * do the painting at fixed pixel positions. No state is kept between calls: values, selection and
 * background colour all arrive in the input, and numbered texts come through the lookup.
 */
#include "panel/setpoints/meter_roll_bars.h"

#include <algorithm>

#include "panel/main_screen/screen_drawing.h"

namespace kelvor::main_screen {
namespace {

constexpr unsigned kTextBatchMedium = 291;
constexpr unsigned kTextSchemeFourMedium = 464;
constexpr unsigned kTextMedium = 270;
constexpr unsigned kTextLowTitle = 466;
constexpr unsigned kTextHighTitle = 465;
constexpr unsigned kTextAutomatic = 34;

constexpr uint8_t kAutomaticDischarge = 3;

const QColor kSelected(255, 0, 0);
const QColor kUnselectedBar(0, 0, 100);
const QColor kUnselectedNumber(50, 0, 250);
const QColor kGrey(100, 100, 100);

// One bar's place: `outer` frames the whole slot, `inner` frames the bar and clips it, and
// `centre` is the x of the thick line that forms the bar. A 35-pixel line around x 60 covers about
// 42 to 78, inside the inner box of 41 to 80.
struct Slot {
  QRect outer;
  int centre;
  QRect inner;
  QRect number;
  int scaleLeft, scaleRight;
};

// Indexed by MeterRollSpeed. Each slot is the one before it moved 125 pixels to the right, so a
// change to one has to be made to all three.
const Slot kSlots[3] = {
    {Box(30, 30, 130, 400), 60, Box(41, 48, 80, 352), Box(15, 360, 145, 396), 87, 130},
    {Box(155, 30, 255, 400), 185, Box(166, 48, 205, 352), Box(140, 360, 270, 396), 212, 255},
    {Box(280, 30, 380, 400), 310, Box(291, 48, 330, 352), Box(265, 360, 395, 396), 337, 380},
};

constexpr int kBarBottom = 350;
constexpr int kBarTop = 50;
constexpr int kBarWidth = 35;

void Outline(QPainter& p, const QRect& r) {
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

// A bar byte is 0 to 255; it is drawn as 0 to 100 %.
int Percent(int v) {
  return std::clamp(v, 0, 100);
}

void Bar(QPainter& p, const Slot& s, int value, QColor bar, QColor number, QColor background) {
  Outline(p, s.outer);
  // The 300 pixels from 350 up to 50 stand for 100 %, three to a percent: a value of 40 puts the
  // top at 350 - 120 = 230.
  const int top = kBarBottom - 3 * Percent(value);
  p.save();
  // A 35-pixel line with flat ends, kept inside the frame: the rest above it in the background
  // colour, so a shorter bar erases a longer one drawn before.
  p.setClipRect(s.inner);
  // Qt's default square cap would lengthen this wide line by half its width, 17.5 pixels, and show
  // the bar almost 6 % too high.
  p.setPen(QPen(bar, kBarWidth, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(s.centre, kBarBottom, s.centre, top);
  p.setPen(QPen(background, kBarWidth, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(s.centre, top, s.centre, kBarTop);
  // The clip has to go before the frame is drawn, or it would cut off the part of the 2-pixel
  // outline that lies outside the inner box.
  p.restore();
  Outline(p, s.inner);

  // The figure goes on the background colour; the outer box's sides stay.
  p.fillRect(s.number.intersected(s.outer.adjusted(2, 2, -2, -2)), background);
  // The figure uses the value as given, not the clamped one: 45 reads 450, and 120 reads 1200 over
  // a bar drawn at 100 %.
  const std::string figure = std::to_string(value * 10);
  // Short figures are padded to three characters, 5 becoming " 50". The size test matters for
  // "1000", where the unsigned 3 - 4 would wrap round to a huge count.
  std::u16string text(figure.size() < 3 ? 3 - figure.size() : 0, u' ');
  text.append(figure.begin(), figure.end());
  DrawTextInBox(p, s.number, text,
                {platform::FontFace::kDeviceDefault, 40, 900, number, Align::kCentre});
}

void Scale(QPainter& p, const Slot& s, QColor background) {
  struct Label {
    const char16_t* text;
    int y;
  };
  // The tops are set so that the middle of each 16-pixel label falls within two pixels of its
  // level: -50% spans 190 to 206, middle 198, and a bar of 50 ends at 200.
  static constexpr Label kLabels[] = {
      {u"-100%", 42}, {u"-75%", 115}, {u"-50%", 190}, {u"-25%", 265}, {u"-0%", 340}};
  for (const Label& l : kLabels) {
    // On the background colour behind the glyphs only: the outer box's side stays.
    const QRect box = Box(s.scaleLeft, l.y, s.scaleRight, l.y + 16);
    p.fillRect(box.adjusted(0, 0, -2, 0), background);
    DrawTextInBox(p, box, l.text,
                  {platform::FontFace::kDeviceDefault, 14, 500, Qt::black, Align::kLeft});
  }
}

void Title(QPainter& p, int x, const std::u16string& text) {
  DrawTextInBox(p, QRect(x, 2, 640, 30), text,
                {platform::FontFace::kDeviceDefault, 25, 900, Qt::black, Align::kLeft});
}

// Fills the place of the low slot, which the automatic view leaves empty; the text ends at 145,
// before the medium frame at 155.
void AutomaticNote(QPainter& p) {
  static constexpr struct {
    const char16_t* text;
    int top;
  } kLines[] = {
      {u"NOTE:  The dryer has", 100},  {u"entered automatic mode.", 115},
      {u"No manual adjustments", 130}, {u"are allowed in this mode.", 145},
      {u"To make adjustments,", 170},  {u"switch to manual mode", 185},
      {u"using the UNLOAD", 200},      {u"selector switch.", 215},
  };
  for (const auto& l : kLines) {
    DrawTextInBox(p, Box(3, l.top, 145, l.top + 20), l.text,
                  {platform::FontFace::kDeviceDefault, 14, 500, Qt::black, Align::kLeft});
  }
}

}  // namespace

void DrawMeterRollView(QPainter& p, MeterRollView view, const MeterRollBarsInput& in,
                       const TextLookup& text) {
  const int selected = std::clamp(in.selected, 0, 2);
  auto colourOf = [&](int speed) { return selected == speed ? kSelected : kUnselectedBar; };
  auto numberOf = [&](int speed) { return selected == speed ? kSelected : kUnselectedNumber; };
  const Slot& low = kSlots[kLowSpeed];
  const Slot& medium = kSlots[kMediumSpeed];
  const Slot& high = kSlots[kHighSpeed];
  switch (view) {
    case MeterRollView::kNone:
      break;
    case MeterRollView::kMediumBar:
      Bar(p, medium, in.medium, colourOf(kMediumSpeed), numberOf(kMediumSpeed), in.background);
      Scale(p, medium, in.background);
      // Drying mode 1 is tested first, so its title wins even when the scheme is 4.
      if (in.dryingMode == 1) {
        Title(p, 168, text(kTextBatchMedium));
      } else if (in.scheme == 4) {
        Title(p, 130, text(kTextSchemeFourMedium));
      } else {
        Title(p, 125, text(kTextMedium));
      }
      break;
    case MeterRollView::kLowAndHigh:
      Bar(p, low, in.low, colourOf(kLowSpeed), numberOf(kLowSpeed), in.background);
      Bar(p, high, in.high, colourOf(kHighSpeed), numberOf(kHighSpeed), in.background);
      Scale(p, low, in.background);
      Scale(p, high, in.background);
      Title(p, 40, text(kTextLowTitle));
      Title(p, 285, text(kTextHighTitle));
      break;
    case MeterRollView::kHighBar:
      Bar(p, high, in.high, colourOf(kHighSpeed), numberOf(kHighSpeed), in.background);
      Title(p, 285, text(kTextHighTitle));
      break;
    case MeterRollView::kAutomatic: {
      // In automatic discharge the bar shows the dryer's own medium setpoint; otherwise it shows
      // the speed being edited in the dialog.
      const bool automatic = in.dischargeMode == kAutomaticDischarge;
      const int value = automatic ? in.meteringRollMediumSpeed : in.medium;
      Bar(p, medium, value, in.flag ? kGrey : colourOf(kMediumSpeed), numberOf(kMediumSpeed),
          in.background);
      Scale(p, medium, in.background);
      Title(p, 115, text(kTextAutomatic));
      if (automatic) AutomaticNote(p);
      break;
    }
    case MeterRollView::kThreeBars:
      // The flag greys the low and high bars but not their figures, and the medium bar keeps its
      // colour.
      Bar(p, low, in.low, in.flag ? kGrey : colourOf(kLowSpeed), numberOf(kLowSpeed),
          in.background);
      Bar(p, medium, in.medium, colourOf(kMediumSpeed), numberOf(kMediumSpeed), in.background);
      Bar(p, high, in.high, in.flag ? kGrey : colourOf(kHighSpeed), numberOf(kHighSpeed),
          in.background);
      for (const Slot& s : kSlots) Scale(p, s, in.background);
      Title(p, 40, u"LOW SP");
      Title(p, 165, u"MAIN SP");
      Title(p, 285, u"HIGH SP");
      break;
  }
}

}  // namespace kelvor::main_screen
