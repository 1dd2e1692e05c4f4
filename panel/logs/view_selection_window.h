#pragma once
// VIEW_SELECTION_WINDOW: the operator's choice between the status chart and the graph (sent to
// the dryer as bit 6 of the panel options byte and stored), and the way to the manuals, the
// shutdown history and the software information.

#include <functional>

#include "panel/kit/menu_window.h"
#include "panel/kit/panel_context.h"
#include "panel/main_screen/status_window.h"

namespace kelvor::logs {

inline constexpr unsigned kTextViewSelectionCaption = 469;
inline constexpr char kManualsFolder[] = "\\hard disk\\manuals";

enum class ViewButton { kChart, kGraph, kManuals, kHistory, kSoftwareInformation, kExit };

// What the view selection asks of the main window.
struct ViewSelectionActions {
  std::function<void(bool graph)> showView;  // the windows of the chosen view
};

class ViewSelectionWindow : public kit::MenuWindow {
  Q_OBJECT
 public:
  ViewSelectionWindow(QWidget* parent, const main_screen::WindowPlace& place,
                      kit::PanelContext& context, ViewSelectionActions actions);

  platform::BitmapButton* button(ViewButton b) const {
    return MenuWindow::button(static_cast<int>(b));
  }
  // The status chart or the graph in the main screen's right-hand part.
  void ChooseView(bool graph);

 private:
  ViewSelectionActions actions_;
};

}  // namespace kelvor::logs
