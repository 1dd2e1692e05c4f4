#pragma once
// The meter roll speed setpoints dialog: the high, medium and low speeds as bars, SELECT to pick
// one, INCREASE and DECREASE (held: repeating) to change it, the mode button for the control
// scheme's speed choices, ACCEPT to send the speeds and CANCEL to give the dryer back the speeds
// it had when the dialog opened. While it is open the knob on the dryer moves the speeds too.

#include <array>

#include "panel/setpoints/meter_roll_speed_rules.h"
#include "platform/widgets/ce_dialog.h"

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::setpoints {

inline constexpr int kSpeedAccept = 1043;
inline constexpr int kSpeedCancel = 1044;
inline constexpr int kSpeedDecrease = 1046;
inline constexpr int kSpeedIncrease = 1047;
inline constexpr int kSpeedSelect = 1048;
inline constexpr int kSpeedMode = 1049;
inline constexpr int kSpeedFirstChoice = 1221;
inline constexpr int kSpeedSecondChoice = 1222;
inline constexpr int kSpeedChoicesGroup = 1226;
inline constexpr int kSpeedAdjustGroup = 1234;

inline constexpr char kTrackingQuestion[] =
    "Pressing YES will position the HI setpoint 15% above the center, and \t\t\t\t\t\t\t\t\t\tthe "
    "LOW 15% below the center.\nNOTE: THE PRESENT SETTINGS OF THE HI AND LOW SETPOINTS WILL BE "
    "LOST!";
inline constexpr char kTrackingCaption[] = " SWITCH TO +/- 15% TRACKING OF CENTER";

class MeterRollSpeedDialog : public platform::CeDialog {
  Q_OBJECT
 public:
  MeterRollSpeedDialog(QWidget* owner, kit::PanelContext& context);
  ~MeterRollSpeedDialog() override;

  void statusChanged() override;
  // The working values: [0] low, [1] medium, [2] high; the selected speed 0 to 2.
  const std::array<int, 3>& speeds() const { return speeds_; }
  int selected() const { return selected_; }
  const SpeedPaintPlan& plan() const { return plan_; }

 protected:
  void onCommand(int id) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ApplyEnableStep();
  void Select();
  void Step(int delta);
  void ModeButton();
  void Accept();
  void Cancel();
  // What a repaint of the dialog decides (the re-selection, the view, the buttons, tracking),
  // then the repaint.
  void Refresh();
  void ReadWorkingValues();
  void WriteWorkingValues();
  uint8_t Image(size_t offset) const;
  bool PanelKeys() const;

  kit::PanelContext& context_;
  std::array<int, 3> speeds_{};
  int selected_ = main_screen::kMediumSpeed;
  std::array<uint8_t, 3> openingSpeeds_{};  // high, medium, low as the dryer had them
  bool reselectAsked_ = false;
  SpeedPaintPlan plan_;
};

}  // namespace kelvor::setpoints
