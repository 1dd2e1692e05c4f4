/*
 * Loads the panel's view settings from one-byte registry values and stores them singly. Values are
 * checked on loading, not on storing, so the defaults in PanelSettings stand wherever nothing
 * usable is found.
 */
#include "panel/model/logging/panel_settings.h"

#include <optional>

namespace kelvor::logging {
namespace {

std::optional<uint8_t> OneByte(const platform::RegistryKey& key, std::string_view name) {
  const auto bytes = key.QueryBinary(name);
  if (!bytes || bytes->size() != 1) return std::nullopt;
  return (*bytes)[0];
}

}  // namespace

void LoadPanelSettings(const platform::RegistryKey& key, PanelSettings& settings) {
  if (!key.Exists()) return;
  if (const auto scale = OneByte(key, kGraphHorizontalScale)) {
    settings.graphHorizontalScale = *scale > 3 ? 0 : *scale;
  }
  if (const auto traces = OneByte(key, kGraphTracesOnOff)) {
    settings.graphTraces = *traces & 0x3F;
  }
  // Missing and out-of-range differ here: without a stored value the caller's period stays, 10 by
  // default, while a stored 0 or 16 becomes 5 and 15 is kept.
  if (const auto minutes = OneByte(key, kTempDataLogSampleTime)) {
    // A period of 0 minutes would write a record on every tick.
    settings.samplePeriodMinutes = (*minutes > 15 || *minutes == 0) ? 5 : *minutes;
  }
  if (const auto view = OneByte(key, kScreenViewSelection)) {
    settings.screenViewSelection = *view == 1 ? 1 : 0;
  }
}

// The byte is written unchecked; an out-of-range value is corrected at the next load.
bool StorePanelSetting(const platform::RegistryKey& key, std::string_view name, uint8_t value) {
  const uint8_t bytes[] = {value};
  return key.SetBinary(name, bytes);
}

}  // namespace kelvor::logging
