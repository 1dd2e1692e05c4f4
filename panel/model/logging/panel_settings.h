#pragma once
// The four view settings of the panel that survive a restart, one byte each in the registry
// key "Software\Torvia\KelvorDryer": the graph's horizontal scale and traces, the short-term
// sample period and the chosen view. They are read once before the windows are created; each
// is written alone, at the moment it changes.

#include <cstdint>
#include <string_view>

#include "platform/registry.h"

namespace kelvor::logging {

inline constexpr std::string_view kGraphHorizontalScale = "GRAPH_HORIZONTAL_SCALE";
inline constexpr std::string_view kGraphTracesOnOff = "GRAPH_TRACES_ON_OFF";
inline constexpr std::string_view kTempDataLogSampleTime = "TEMP_DATA_LOG_SAMPLE_TIME";
inline constexpr std::string_view kScreenViewSelection = "SCREEN_VIEW_SELECTION";

struct PanelSettings {
  uint8_t graphHorizontalScale = 0;  // 0 to 3: 1, 2, 4, 8 hours
  uint8_t graphTraces = 0;           // bit i: trace i shown (bits 0 to 5)
  uint8_t samplePeriodMinutes = 10;  // of the short-term log
  uint8_t screenViewSelection = 0;   // 1 graph view, 0 chart view
};

// Reads the four values. A missing key keeps every setting as it is; a missing value, or one
// that is not exactly one byte, keeps its setting; otherwise the value's read rule applies: a
// scale above 3 reads as 0, traces keep bits 0 to 5, a sample period above 15 (or of 0 minutes)
// reads as 5, a view of 1 is the graph and anything else the chart.
void LoadPanelSettings(const platform::RegistryKey& key, PanelSettings& settings);

// Stores one value (REG_BINARY, one byte); a failed write is skipped silently, the setting
// still applies for the run. The return tells a caller that cares.
bool StorePanelSetting(const platform::RegistryKey& key, std::string_view name, uint8_t value);

}  // namespace kelvor::logging
