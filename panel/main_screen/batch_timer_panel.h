#pragma once
// The batch drying timer panel: the heat, cool and unload timers in three columns, each with its
// current minutes drawn large, its seconds beside them and its setpoint above; with the dual
// plenum temperature mode the first column holds the heat timer above the low heat timer. Laid
// out as a list of texts in the batch drying window's client coordinates, so the layout can be
// read as data; DrawBatchTimerPanel puts the list on a painter.

#include <QColor>
#include <QRect>
#include <string>
#include <vector>

#include "panel/main_screen/screen_drawing.h"
#include "panel/main_screen/screen_text.h"
#include "panel/model/link/shared_bytes.h"

namespace kelvor::main_screen {

inline constexpr unsigned kTextSeconds = 448;  // "SEC"
inline constexpr unsigned kTextMinutes = 449;  // "MIN"

struct BatchTimerText {
  QRect box;
  std::u16string text;
  int height;
  int weight;
  QColor colour;
  Align align;
};

// The timers' split layout, high heat over low heat: the dual plenum bit, or drying mode 3,
// where the window's HI HEAT and LO HEAT buttons stand over the single layout's heat minutes.
bool SplitHeat(const link::SharedBytes& image);

// While the dryer averages the incoming moisture before a batch (dual-mode bit 6, control scheme
// 6, and neither the top conveyor stop bit of motion byte A nor the heat or low heat timer's
// running bit), the heat column shows "AVERAGING INCOMING MOISTURE" instead of its time.
bool AveragingIncomingMoisture(const link::SharedBytes& image);

// Every text of the panel for the status image, in drawing order; the single layout, or the dual
// one when the dual plenum temperature mode is on.
std::vector<BatchTimerText> BatchTimerTexts(const link::SharedBytes& image, const TextOf& text);

// Draws the texts transparently in the device's default face, each cut off at its box.
void DrawBatchTimerPanel(QPainter& p, const std::vector<BatchTimerText>& texts);

}  // namespace kelvor::main_screen
