#pragma once
// TEMP_SELECT_WINDOW: the plenum and grain temperature setpoints, each a button that opens the
// temperature keypad, with the values beside them; the dual plenum temperature layout in staged
// batch. Which buttons show is decided when the window is shown and when the status changes.

#include <array>

#include "panel/model/link/change_requests.h"
#include "panel/setpoints/full_screen_window.h"

namespace kelvor::platform {
class BitmapButton;
}
namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setpoints {

class SetpointPanel;

// What decides the layout, read from the status image.
struct TempLayoutInputs {
  int dryingMode;      // 0 continuous flow, 1 staged batch, 3 handled apart
  int fanHeaterIndex;  // 0..4: one, two, three, four, six fan/heaters
  bool familyBit5;
  bool dualPlenum;
};

enum TempItem : int {
  kPlenum1,
  kPlenum2,
  kPlenum3,
  kPlenum4,
  kPlenum5,
  kPlenum6,
  kPlenumHigh,
  kPlenumLow,
  kPlenum2High,
  kPlenum2Low,
  kGrainSetpoint,
  kGrainHigh,
  kGrainLow,
  kTempItemCount
};

// Which buttons show; `previous` is kept where the drying mode is neither 0 nor 1.
std::array<bool, kTempItemCount> TempButtonsShown(const TempLayoutInputs& in,
                                                  const std::array<bool, kTempItemCount>& previous);
// A press on a hidden or unavailable item does nothing.
bool TempItemAvailable(TempItem item, int fanHeaterIndex);

class TempSelectWindow : public FullScreenWindow {
  Q_OBJECT
 public:
  TempSelectWindow(QWidget* parent, const main_screen::WindowPlace& place,
                   kit::PanelContext& context);

  void Refresh() override;
  platform::BitmapButton* button(TempItem item) const { return buttons_[item]; }
  void Press(TempItem item);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintClient(QPainter& painter, const QSize& clientSize) override;

 private:
  TempLayoutInputs Inputs() const;
  void PaintPlenum(QPainter& painter);
  void PaintGrain(QPainter& painter);

  SetpointPanel* plenum_ = nullptr;
  SetpointPanel* grain_ = nullptr;
  std::array<platform::BitmapButton*, kTempItemCount> buttons_{};
  std::array<bool, kTempItemCount> shown_{};
};

}  // namespace kelvor::setpoints
