#pragma once
// The sixteen permanent windows of the panel by name: what a dialog names as the window it opens
// over and what a screen asks the navigator to show.

#include <cstddef>

namespace kelvor::kit {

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

}  // namespace kelvor::kit
