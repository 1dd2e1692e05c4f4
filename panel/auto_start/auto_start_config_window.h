#pragma once
// AUTO_START_CONFIG_WINDOW: prepares an automatic start. Page 1 picks the grain (twelve grain
// buttons, the chosen one marked red); page 4 shows the auto-start moisture and the moisture
// setpoint and edits them. EXIT returns to the main screen sending the grain; INITIATE asks
// whether to start.

#include <array>

#include "panel/setpoints/full_screen_window.h"

namespace kelvor::platform {
class BitmapButton;
}
namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setpoints {

inline constexpr int kGrainCount = 12;  // 0 Corn ... 11 Oats

class AutoStartConfigWindow : public FullScreenWindow {
  Q_OBJECT
 public:
  enum class Button {
    kGrainSelect,
    kMoistureSettings,
    kExit,
    kInitiate,
    kAutoStartMoisture,
    kMoistureSetpoint
  };
  enum Page : int { kGrainPage = 1, kMoisturePage = 4 };

  // The moisture dialogs open over the parent (the main window).
  AutoStartConfigWindow(QWidget* parent, const main_screen::WindowPlace& place,
                        kit::PanelContext& context);

  void Refresh() override;
  int page() const { return page_; }
  platform::BitmapButton* button(Button b) const;
  platform::BitmapButton* grainButton(int grain) const { return grains_[grain]; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintClient(QPainter& painter, const QSize& clientSize) override;

 private:
  void ShowPage(int page);
  void SelectGrain(int grain);
  void Press(Button b);
  int SelectedGrain() const;

  int page_ = kGrainPage;
  std::array<platform::BitmapButton*, 6> buttons_{};
  std::array<platform::BitmapButton*, kGrainCount> grains_{};
};

}  // namespace kelvor::setpoints
