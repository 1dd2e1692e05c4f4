#pragma once
// The sixteen permanent windows of the panel: created once at start-up in the order of this
// table, children of the main window, afterwards only shown and hidden.

#include <array>
#include <span>

#include <QColor>
#include <QRect>

namespace kelvor::platform {
class CeWindow;
}

namespace kelvor::core {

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

struct PanelWindowSpec {
  PanelWindow window;
  const char* className;
  const char* caption;
  QRect place;
  bool captionBar;
  QColor background;
  InitialVisibility visibility;
  bool fullScreen;  // topmost with a modal frame
};

std::span<const PanelWindowSpec> PanelWindowTable();
const PanelWindowSpec& SpecOf(PanelWindow window);

using PanelWindows = std::array<platform::CeWindow*, kPanelWindowCount>;

}  // namespace kelvor::core
