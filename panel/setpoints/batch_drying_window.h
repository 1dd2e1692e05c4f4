#pragma once
// BATCH_DRYING_WINDOW: part of the main screen in staged batch. It shows the batch timers (the
// batch drying timer panel) and has a button per timer that opens the timer keypad; which of the
// heat buttons it offers follows the drying mode and the dual plenum temperature mode.

#include <QPushButton>
#include <array>
#include <cstdint>

#include "panel/main_screen/status_window.h"
#include "panel/setpoints/batch_timers.h"

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setpoints {

inline constexpr unsigned kTextBatchDryingCaption = 442;

// Which buttons show: drying mode 0 has one heat timer (DRY), mode 3 always splits it (HI HEAT
// and LO HEAT), any other mode splits it while the dual plenum temperature mode is on; DRY shows
// whenever the heat is not split.
struct BatchButtonsShown {
  bool dry, hiLoHeat;
  bool operator==(const BatchButtonsShown&) const = default;
};
BatchButtonsShown BatchButtonsFor(uint8_t dryingMode, uint8_t dualModeByte);

class BatchDryingWindow : public main_screen::StatusWindow {
  Q_OBJECT
 public:
  BatchDryingWindow(QWidget* parent, const main_screen::WindowPlace& place,
                    kit::PanelContext& context);

  // The status image changed: the buttons follow the mode bits, the panel repaints.
  void Refresh() override;
  // The caption and button texts in the current language.
  void ShowLanguageTexts();
  // Shows and hides the heat buttons by the drying mode and the dual-mode bit.
  void ArrangeBatchButtons();

  QPushButton* button(BatchButton b) const { return buttons_[b]; }
  // Shows every button released (a box that took the pointer kept their releases).
  void LetUpButtons();
  // What a click on the button does: the timer keypad for its timer, over this window.
  void Press(BatchButton b);
  // Per batch timer (heat, low heat, cool, unload): ticks its button still has to be held before
  // the panel offers to restart the timer.
  std::array<uint32_t, 4>& holdCounters() { return holdCounters_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintClient(QPainter& p, const QSize& size) override;

 private:
  kit::PanelContext& context_;
  std::array<QPushButton*, kBatchButtonCount> buttons_{};
  std::array<uint32_t, 4> holdCounters_{1, 1, 1, 1};
};

}  // namespace kelvor::setpoints
