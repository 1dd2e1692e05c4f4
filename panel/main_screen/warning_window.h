#pragma once
// WARNING_WINDOW: pops up over the main screen while the dryer reports a warning or the panel
// has lost its connection to the dryer. A warning shows its sign, its text, a blinking
// headline, hints for some warnings and the WARNING_HELP button that opens the warning help.
// While the link is lost it shows a panel and a dryer joined by a cable with a moving marker;
// the 100 ms tick moves the marker and asks the link for the reconnect requests.

#include <cstdint>

#include "panel/main_screen/status_window.h"
#include "platform/widgets/ce_window.h"

namespace kelvor::platform {
class BitmapButton;
}

namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::main_screen {

inline constexpr int kWarningHelpCommand = 34884;

// The two lines of a warning's text as the window draws them: one line below 61 characters,
// else two halves; a node and warning without a text show their numbers.
struct WarningLines {
  QString first, second;
  bool split = false;
};
WarningLines WarningTextLines(std::u16string text, int node, int warning);

// The help button's part: the warning the dryer reports becomes the help request.
void RequestHelpForLiveWarning(kit::PanelContext& context);

class WarningWindow : public platform::CeWindow {
  Q_OBJECT
 public:
  WarningWindow(QWidget* parent, const main_screen::WindowPlace& place, kit::PanelContext& context);

  // Every 100 ms tick; every third one steps the cable marker.
  void CountCableMarkerTick();
  // The marker moves one step and its stretch of cable is repainted.
  void StepCableMarker();
  // The caption of the view that the window shows (changed only when it differs).
  void ShowLinkState(bool lost);
  int markerPosition() const { return markerPosition_; }
  platform::BitmapButton* helpButton() const { return help_; }

 protected:
  void paintClient(QPainter& p, const QSize& size) override;

 private:
  void PaintConnectionLost(QPainter& p);
  void PaintWarning(QPainter& p);
  void OpenHelp();

  kit::PanelContext& context_;
  QImage panelPicture_, dryerPicture_, triangle_;
  platform::BitmapButton* help_ = nullptr;
  int markerPosition_ = 0;
  bool markerForward_ = true;
  uint32_t cableMarkerTicks_ = 0;
};

}  // namespace kelvor::main_screen
