#pragma once
// VIEW_SELECTION_WINDOW: the operator's choice between the status chart and the graph (sent to
// the dryer as bit 6 of the panel options byte and stored), and the way to the manuals, the
// shutdown history and the software information.

#include <array>
#include <functional>

#include "panel/kit/panel_context.h"
#include "panel/main_screen/status_window.h"
#include "panel/model/link/status_bits.h"
#include "platform/widgets/ce_window.h"

namespace kelvor::platform {
class BitmapButton;
}

namespace kelvor::views {

inline constexpr unsigned kTextViewSelectionCaption = 469;
inline constexpr char kManualsFolder[] = "\\hard disk\\manuals";

enum class ViewButton { kChart, kGraph, kManuals, kHistory, kSoftwareInformation, kExit };

// What the view selection asks of the main window.
struct ViewSelectionActions {
  std::function<void(bool graph)> showView;      // the windows of the chosen view
  std::function<bool(int resource)> openDialog;  // false: no such dialog (yet)
};

class ViewSelectionWindow : public platform::CeWindow {
  Q_OBJECT
 public:
  ViewSelectionWindow(QWidget* parent, const screens::WindowPlace& place, kit::PanelContext context,
                      ViewSelectionActions actions);

  void Press(ViewButton button);
  platform::BitmapButton* button(ViewButton b) const { return buttons_[static_cast<size_t>(b)]; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseView(bool graph);

  kit::PanelContext context_;
  ViewSelectionActions actions_;
  std::array<platform::BitmapButton*, 6> buttons_{};
};

}  // namespace kelvor::views
