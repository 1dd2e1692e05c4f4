#pragma once
// The metrics a dryer publishes, read from its status image: each one's Sparkplug name, type,
// unit and how much an analogue value must move before a data message carries it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "remote/common/sparkplug/payload.h"

namespace kelvor::telemetry {

struct MetricDefinition {
  std::string name;
  sparkplug::DataType type;
  std::string unit;
  // 0: every change is sent (states, counters, texts); else the least change sent.
  double deadband = 0;
};

// What a snapshot of the panel holds, as far as the metrics go.
struct DryerReading {
  std::span<const uint8_t> image;  // the 331-byte status image
  bool linkUp = false;             // the panel hears the dryer
  bool siUnits = false;            // the panel shows SI units
  std::string programVersion;
};

// The metrics in the order of the birth certificate; the index of a metric in this table is
// its place in the values that ReadMetrics returns.
std::span<const MetricDefinition> DryerMetrics();

std::vector<sparkplug::MetricValue> ReadMetrics(const DryerReading& reading);

}  // namespace kelvor::telemetry
