/*
 * Compares each new set of metric values with the values last sent and picks the indexes worth
 * sending.
 */
#include "remote/telemetry/change_filter.h"

#include <cmath>

namespace kelvor::telemetry {

ChangeFilter::ChangeFilter(std::span<const MetricDefinition> definitions)
    : definitions_(definitions) {}

void ChangeFilter::Reset(const std::vector<sparkplug::MetricValue>& values) {
  sent_ = values;
}

std::vector<size_t> ChangeFilter::Changes(const std::vector<sparkplug::MetricValue>& values) {
  std::vector<size_t> changed;
  if (sent_.size() != values.size()) sent_.resize(values.size());
  for (size_t i = 0; i < values.size() && i < definitions_.size(); ++i) {
    const double deadband = definitions_[i].deadband;
    const auto now = sparkplug::NumericValue(values[i]);
    const auto before = sparkplug::NumericValue(sent_[i]);
    // The 1e-9 absorbs rounding: 15.1 - 15.0 comes out just below 0.1 and would otherwise miss a
    // deadband of 0.1.
    const bool moved = deadband > 0 && now && before ? std::fabs(*now - *before) >= deadband - 1e-9
                                                     : values[i] != sent_[i];
    if (moved) {
      changed.push_back(i);
      // Stored only when sent, so slow drift adds up: with deadband 0.1, 15.00, 15.04, 15.08,
      // 15.12 sends at 15.12.
      sent_[i] = values[i];
    }
  }
  return changed;
}

}  // namespace kelvor::telemetry
