#pragma once
// The fleet dashboard's pages as HTML (and the list as JSON), from the service's rows: every
// dryer a row with its status, moisture in and out, alarm and last seen, alarms first; a
// dryer's page with its live values, the last 24 hours as a chart and its alarms to
// acknowledge. Everything from the dryers is escaped.

#include <cstdint>
#include <string>
#include <vector>

#include "remote/fleet/fleet_service.h"

namespace kelvor::fleet {

std::string FleetPage(const std::string& group, const std::vector<DryerRow>& dryers, uint64_t nowMs,
                      const std::string& user);
std::string FleetJson(const std::vector<DryerRow>& dryers);
std::string DryerPage(const std::string& group, const DryerRow& dryer,
                      const std::vector<ChartPoint>& chart, const std::string& chartMetric,
                      const std::vector<StoredAlarm>& alarms, uint64_t nowMs,
                      const std::string& csrfToken);

// The status shown in a row: its words and its colour (CSS).
struct StatusLook {
  std::string words;
  std::string colour;
};
StatusLook StatusOf(const DryerRow& dryer);

}  // namespace kelvor::fleet
