/*
 * Turns the status image into a list of placed texts and draws that list. BatchTimerTexts picks
 * one of three forms for the heat column, then adds the cool and unload timers, which are the same
 * in each form. DrawBatchTimerPanel knows nothing of timers: it tells the minutes from the other
 * texts by their right alignment alone, so a new right-aligned text would be treated as minutes.
 */
#include "panel/main_screen/batch_timer_panel.h"

#include <cmath>

#include "panel/main_screen/status_bits.h"
#include "panel/model/link/status_view.h"

namespace kelvor::main_screen {
namespace {

const QColor kHeatColour(200, 200, 0);
const QColor kCoolColour(0, 0, 250);
const QColor kUnloadColour(0, 250, 0);

constexpr int kAveragingScheme = 6;

// Where one timer is drawn: its minutes, seconds and setpoint boxes and their fonts.
struct TimerPlace {
  // Both are offsets into the status image, which StatusView::TimerAt reads as a pair of minutes
  // and seconds.
  size_t value;     // current minutes, seconds
  size_t setpoint;  // setpoint minutes, seconds
  QColor colour;
  QRect minutes, seconds, setpointBox;
  int minutesHeight, secondsHeight;
};

// clang-format off
// Columns 2 and 3 are the same in both layouts.
const TimerPlace kCool{status::kCoolTimerValue, status::kCoolTimerSetpoint, kCoolColour,
                       Box(120, 15, 220, 90), Box(220, 55, 280, 135), Box(126, 0, 259, 20), 66, 32};
const TimerPlace kUnload{status::kUnloadTimerValue, status::kUnloadTimerSetpoint, kUnloadColour,
                         Box(220, 15, 350, 90), Box(350, 55, 410, 135), Box(259, 0, 400, 20), 66, 32};
const TimerPlace kHeatSingle{status::kHeatTimerValue, status::kHeatTimerSetpoint, kHeatColour,
                             Box(0, 15, 90, 90), Box(90, 55, 150, 135), Box(0, 0, 126, 20), 66, 32};
// Reads the same timer as kHeatSingle, in smaller type so that the low heat timer fits below it.
const TimerPlace kHeatUpper{status::kHeatTimerValue, status::kHeatTimerSetpoint, kHeatColour,
                            Box(0, 20, 70, 60), Box(75, 30, 150, 60), Box(0, 0, 126, 20), 32, 20};
// The boxes of kHeatUpper moved down by 87 pixels, for example 20 to 107 and 60 to 147; move both
// together.
const TimerPlace kLowHeatLower{status::kLowHeatTimerValue, status::kLowHeatTimerSetpoint,
                               kHeatColour, Box(0, 107, 70, 147), Box(75, 117, 150, 147),
                               Box(0, 87, 126, 107), 32, 20};
// clang-format on

constexpr int kSetpointHeight = 18, kSetpointWeight = 300;
constexpr int kTimeWeight = 900;
constexpr int kWordsHeight = 16, kWordsWeight = 400;

std::u16string SetpointText(const link::SharedBytes& image, size_t offset, const TextOf& text) {
  // Kept in locals because Format gets only views of them. A setpoint of 5 minutes 30 seconds
  // reads "05 MIN 30 SEC".
  const std::u16string minutes = text(kTextMinutes);
  const std::u16string seconds = text(kTextSeconds);
  const link::StatusView::Timer setpoint = link::StatusView(image).TimerAt(offset);
  return Format(u"%02d %s %02d %s", {Num(setpoint.minutes), std::u16string_view(minutes),
                                     Num(setpoint.seconds), std::u16string_view(seconds)});
}

void AddSetpoint(std::vector<BatchTimerText>& out, const link::SharedBytes& image,
                 const TimerPlace& t, const TextOf& text) {
  out.push_back({t.setpointBox, SetpointText(image, t.setpoint, text), kSetpointHeight,
                 kSetpointWeight, t.colour, Align::kCentre});
}

// Minutes are aligned right and seconds left, so the two meet at the gap between their boxes. Only
// the seconds are padded: 7 minutes 5 seconds gives "7" and "05".
void AddTime(std::vector<BatchTimerText>& out, const link::SharedBytes& image,
             const TimerPlace& t) {
  const link::StatusView::Timer time = link::StatusView(image).TimerAt(t.value);
  out.push_back({t.minutes, Format(u"%d", {Num(time.minutes)}), t.minutesHeight, kTimeWeight,
                 t.colour, Align::kRight});
  out.push_back({t.seconds, Format(u"%02d", {Num(time.seconds)}), t.secondsHeight, kTimeWeight,
                 t.colour, Align::kLeft});
}

void AddTimer(std::vector<BatchTimerText>& out, const link::SharedBytes& image, const TimerPlace& t,
              const TextOf& text) {
  AddTime(out, image, t);
  AddSetpoint(out, image, t, text);
}

void AddAveragingWords(std::vector<BatchTimerText>& out) {
  const struct {
    QRect box;
    const char16_t* word;
  } kWords[] = {
      {Box(0, 25, 130, 65), u"AVERAGING"},
      {Box(0, 40, 130, 95), u"INCOMING"},
      {Box(0, 55, 130, 70), u"MOISTURE"},
  };
  for (const auto& w : kWords) {
    out.push_back({w.box, w.word, kWordsHeight, kWordsWeight, kHeatColour, Align::kCentre});
  }
}

}  // namespace

bool SplitHeat(const link::SharedBytes& image) {
  constexpr uint8_t kSplitHeatMode = 3;
  const link::StatusView dryer(image);
  return dryer.DualPlenumMode() || dryer.DryingMode() == kSplitHeatMode;
}

// All the conditions must hold at once; as soon as either heat timer runs, the heat column goes
// back to its time.
bool AveragingIncomingMoisture(const link::SharedBytes& image) {
  const link::StatusView dryer(image);
  return dryer.BatchMoistureCriterion() && dryer.ControlScheme() == kAveragingScheme &&
         !dryer.TopConveyorStopped() && !dryer.HeatTimerRunning() && !dryer.LowHeatTimerRunning();
}

std::vector<BatchTimerText> BatchTimerTexts(const link::SharedBytes& image, const TextOf& text) {
  std::vector<BatchTimerText> out;
  // Room for the longest list: a timer takes three texts, so the split layout has 12, the
  // averaging one 10 and the single one 9.
  out.reserve(14);
  // The split layout is tested first, so the averaging words never appear in it.
  if (SplitHeat(image)) {
    AddTimer(out, image, kHeatUpper, text);
    AddTimer(out, image, kLowHeatLower, text);
  } else if (AveragingIncomingMoisture(image)) {
    AddAveragingWords(out);
    // The words replace only the running time; the heat setpoint stays above them.
    AddSetpoint(out, image, kHeatSingle, text);
  } else {
    AddTimer(out, image, kHeatSingle, text);
  }
  AddTimer(out, image, kCool, text);
  AddTimer(out, image, kUnload, text);
  return out;
}

void DrawBatchTimerPanel(QPainter& p, const std::vector<BatchTimerText>& texts) {
  // Returns the rectangle that DrawTextInBox reports, which the second pass uses to keep the
  // minutes clear.
  const auto draw = [&](const BatchTimerText& t, const QRect& box) {
    return DrawTextInBox(
        p, box, t.text,
        {platform::FontFace::kDeviceDefault, t.height, t.weight, t.colour, t.align});
  };
  // A column's box of minutes reaches over the seconds of the column left of it, which a
  // three-digit reading would cover: the seconds and setpoints are drawn first and the minutes
  // keep to the right of them.
  std::vector<QRectF> drawn;
  for (const BatchTimerText& t : texts) {
    if (t.align != Align::kRight) drawn.push_back(draw(t, t.box));
  }
  for (const BatchTimerText& t : texts) {
    if (t.align != Align::kRight) continue;
    // A copy, so the caller's list keeps its layout.
    QRect box = t.box;
    for (const QRectF& ink : drawn) {
      // Only ink centred left of the box's centre counts; a timer's own seconds, to the right,
      // must not push its minutes away.
      if (ink.intersects(QRectF(box)) && ink.center().x() < box.center().x()) {
        // Seconds ending at 250.3 move a left edge of 220 to 251 + 2 = 253. std::max keeps the
        // edge from ever moving left, and the right edge, where the minutes are aligned, stays
        // put.
        box.setLeft(std::max(box.left(), static_cast<int>(std::ceil(ink.right())) + 2));
      }
    }
    draw(t, box);
  }
}

}  // namespace kelvor::main_screen
