#pragma once
// The sixteen permanent windows of the panel: created once at start-up in the order of this
// table, children of the main window, afterwards only shown and hidden. Each row names the
// maker of its window; a screen that comes with a later issue replaces its row's maker.

#include <array>
#include <span>

#include <QColor>
#include <QRect>

namespace kelvor::platform {
class CeWindow;
}

namespace kelvor::core {

class MainWindow;
struct PanelContext;

enum class PanelWindow {
  kViewSelection,
  kWarning,
  kLineGraph,
  kAverageValues,
  kCustomView,
  kUnloadStatus,
  kRightStatusBar,
  kButtonBar,
  kTimerSelect,
  kTempSelect,
  kSetupSelection,
  kExtendedSetupSelection,
  kGraph,
  kDryerPicture,
  kBatchDrying,
  kAutoStartConfig,
};
inline constexpr size_t kPanelWindowCount = 16;

enum class InitialVisibility {
  kHidden,
  kShown,
  kContinuousFlowWithoutGraph,  // drying mode 0 and the graph view off
  kWithoutGraph,                // the graph view off
  kContinuousFlowWithGraph,     // drying mode 0 and the graph view on
};

struct PanelWindowSpec;
using WindowMaker = platform::CeWindow* (*)(MainWindow& main, const PanelWindowSpec& spec,
                                            PanelContext& context);

struct PanelWindowSpec {
  PanelWindow window;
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
const PanelWindowSpec& SpecOf(PanelWindow window);
// The row of a window class name ("DRYER_PIC_WINDOW"); nullptr if there is none.
const PanelWindowSpec* SpecOfClass(const char* className);

using PanelWindows = std::array<platform::CeWindow*, kPanelWindowCount>;

}  // namespace kelvor::core
