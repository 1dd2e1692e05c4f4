#pragma once
// The sixteen permanent windows of the panel: created once at start-up in the order of this
// table, children of the main window, afterwards only shown and hidden. Each row names the
// maker of its window; a screen that comes with a later issue replaces its row's maker.

#include <QColor>
#include <QRect>
#include <array>
#include <span>

#include "panel/kit/panel_window.h"

namespace kelvor::platform {
class CeWindow;
}
namespace kelvor::kit {
struct PanelContext;
}

namespace kelvor::app {

class MainWindow;

enum class InitialVisibility {
  kHidden,
  kShown,
  kContinuousFlowWithoutGraph,  // drying mode 0 and the graph view off
  kWithoutGraph,                // the graph view off
  kContinuousFlowWithGraph,     // drying mode 0 and the graph view on
};

struct PanelWindowSpec;
using WindowMaker = platform::CeWindow* (*)(MainWindow& main, const PanelWindowSpec& spec,
                                            kit::PanelContext& context);

struct PanelWindowSpec {
  kit::PanelWindow window;
  const char* className;
  const char* caption;
  QRect place;
  bool captionBar;
  QColor background;
  InitialVisibility visibility;
  bool fullScreen;  // topmost with a modal frame
  WindowMaker make;
};

std::span<const PanelWindowSpec> PanelWindowTable();
const PanelWindowSpec& SpecOf(kit::PanelWindow window);
// The row of a window class name ("DRYER_PIC_WINDOW"); nullptr if there is none.
const PanelWindowSpec* SpecOfClass(const char* className);

using PanelWindows = std::array<platform::CeWindow*, kit::kPanelWindowCount>;

}  // namespace kelvor::app
