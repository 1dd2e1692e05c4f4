#pragma once
// WARNING_WINDOW: pops up over the main screen while the dryer reports a warning or the panel
// has lost its connection to the dryer. While the link is lost it shows a panel and a dryer
// joined by a cable with a moving marker; the 100 ms tick moves the marker and asks the link
// for the reconnect requests.

#include "panel/core/permanent_windows.h"
#include "platform/widgets/ce_window.h"

namespace kelvor::core {

struct PanelContext;

class WarningWindow : public platform::CeWindow {
  Q_OBJECT
 public:
  WarningWindow(QWidget* parent, const PanelWindowSpec& spec, PanelContext& context);

  // Every third 100 ms tick: the marker moves one step and its stretch of cable is repainted.
  void StepCableMarker();
  // The caption of the view that the window shows.
  void ShowLinkState(bool lost);
  int markerPosition() const { return markerPosition_; }

 protected:
  void paintClient(QPainter& p, const QSize& size) override;

 private:
  void PaintConnectionLost(QPainter& p);
  void PaintWarning(QPainter& p);

  PanelContext& context_;
  QImage panelPicture_, dryerPicture_, triangle_;
  int markerPosition_ = 0;
  bool markerForward_ = true;
};

}  // namespace kelvor::core
