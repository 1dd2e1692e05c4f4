#pragma once
// Which metrics a data message carries: an analogue value once it has moved by its deadband
// from the value last sent, any other value on every change.

#include <cstddef>
#include <span>
#include <vector>

#include "remote/common/sparkplug/payload.h"
#include "remote/telemetry/dryer_metrics.h"

namespace kelvor::telemetry {

class ChangeFilter {
 public:
  explicit ChangeFilter(std::span<const MetricDefinition> definitions);

  // Takes these values as sent (after a birth certificate).
  void Reset(const std::vector<sparkplug::MetricValue>& values);
  // The indexes of the values to send, which then count as sent.
  std::vector<size_t> Changes(const std::vector<sparkplug::MetricValue>& values);

 private:
  std::span<const MetricDefinition> definitions_;
  std::vector<sparkplug::MetricValue> sent_;
};

}  // namespace kelvor::telemetry
