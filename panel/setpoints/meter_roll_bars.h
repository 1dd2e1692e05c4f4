#pragma once
// The meter roll speed bars of the speed setpoints dialog: up to three vertical bars from 0 to
// 100 % (low, medium, high slots) with the selected speed in red and its figure (tenths) below,
// in five views. Drawn in the dialog's client coordinates.

#include <QColor>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <string>

namespace kelvor::main_screen {

enum class MeterRollView { kNone, kMediumBar, kLowAndHigh, kHighBar, kAutomatic, kThreeBars };

enum MeterRollSpeed : int { kLowSpeed = 0, kMediumSpeed = 1, kHighSpeed = 2 };

struct MeterRollBarsInput {
  int selected = kMediumSpeed;        // 0 low, 1 medium, 2 high
  int low = 0, medium = 0, high = 0;  // percent; anything outside 0 to 100 is drawn at the edge
  bool flag = false;                  // greys bars (automatic, three-bar views)
  uint8_t dryingMode = 0;
  uint8_t scheme = 0;  // moisture control bits 0-2
  uint8_t dischargeMode = 0;
  uint8_t meteringRollMediumSpeed = 0;
  QColor background;
};

using TextLookup = std::function<std::u16string(unsigned)>;

void DrawMeterRollView(QPainter& p, MeterRollView view, const MeterRollBarsInput& in,
                       const TextLookup& text);

}  // namespace kelvor::main_screen
