/*
 * Defines the metrics a dryer publishes and reads their values out of a status image. One table
 * drives both halves: BuildDefinitions turns it into names, types, units and deadbands, and
 * ReadMetrics walks it in the same order to fetch the values. Four metrics that have no row in the
 * table are appended by hand in both places. Since values are matched to definitions by index
 * alone, the two orders must stay the same.
 */
#include "remote/telemetry/dryer_metrics.h"

#include <array>
#include <cstdio>

#include "panel/main_screen/status_bar_message.h"
#include "panel/model/link/shared_bytes.h"
#include "panel/model/link/status_vocabulary.h"

namespace kelvor::telemetry {
namespace {

using sparkplug::DataType;
using sparkplug::MetricValue;

// A metric read through the status vocabulary, so it names and converts a value as the
// screens and the status page do. Values go out in the dryer's own units (deg F, bushels):
// a panel switched to SI units would otherwise change its metrics' units under the hosts.
struct FieldMetric {
  const char* name;
  // The key looked up in the status vocabulary; it is not published.
  const char* field;
  double deadband;  // 0 for states and counters: every change
};

// The row order is the publishing order. A new row needs the array size raised with it; a size
// larger than the number of rows would leave rows with null names at the end.
constexpr std::array<FieldMetric, 42> kFieldMetrics{{
    {"Moisture/Incoming", "incoming_moisture", 0.1},
    {"Moisture/Discharged", "discharged_moisture", 0.1},
    {"Moisture/Setpoint", "moisture_setpoint", 0.1},
    {"Grain Temperature/Incoming", "incoming_grain_temperature", 1},
    {"Grain Temperature/Discharged", "discharged_grain_temperature", 1},
    {"Grain Temperature/Dryer 1", "grain_temperature_1", 1},
    {"Grain Temperature/Dryer 2", "grain_temperature_2", 1},
    {"Grain Temperature/Dryer 3", "grain_temperature_3", 1},
    {"Plenum 1/Temperature", "plenum_temperature_1", 1},
    {"Plenum 2/Temperature", "plenum_temperature_2", 1},
    {"Plenum 3/Temperature", "plenum_temperature_3", 1},
    {"Plenum 4/Temperature", "plenum_temperature_4", 1},
    {"Plenum 5/Temperature", "plenum_temperature_5", 1},
    {"Plenum 6/Temperature", "plenum_temperature_6", 1},
    {"Plenum 1/Setpoint", "plenum_setpoint_1", 1},
    {"Plenum 2/Setpoint", "plenum_setpoint_2", 1},
    {"Plenum 3/Setpoint", "plenum_setpoint_3", 1},
    {"Plenum 4/Setpoint", "plenum_setpoint_4", 1},
    {"Plenum 5/Setpoint", "plenum_setpoint_5", 1},
    {"Plenum 6/Setpoint", "plenum_setpoint_6", 1},
    {"Plenum 1/Fan Heater State", "fan_heater_state_1", 0},
    {"Plenum 2/Fan Heater State", "fan_heater_state_2", 0},
    {"Plenum 3/Fan Heater State", "fan_heater_state_3", 0},
    {"Plenum 4/Fan Heater State", "fan_heater_state_4", 0},
    {"Plenum 5/Fan Heater State", "fan_heater_state_5", 0},
    {"Plenum 6/Fan Heater State", "fan_heater_state_6", 0},
    {"Metering Roll/Speed", "metering_roll_speed", 0},
    {"Metering Roll/High Speed", "metering_roll_high_speed", 0},
    {"Metering Roll/Medium Speed", "metering_roll_medium_speed", 0},
    {"Metering Roll/Low Speed", "metering_roll_low_speed", 0},
    {"Unload/Rate", "unload_rate", 0.1},
    {"Unload/Capacity", "capacity", 10},
    {"Unload/Total", "total_bushels", 0},
    {"Dryer/Drying Mode", "drying_mode", 0},
    {"Dryer/State", "dryer_state", 0},
    {"Dryer/Auto-Start State", "auto_start_state", 0},
    {"Timers/Heat", "heat_timer", 0},
    {"Timers/Cool", "cool_timer", 0},
    {"Timers/Unload", "unload_timer", 0},
    {"Timers/Out Of Grain", "out_of_grain_timer", 0},
    {"Alarm/Warning", "warning_id", 0},
    {"Alarm/Warning Node", "warning_node_id", 0},
}};

constexpr char kStatusBarCase[] = "Dryer/Status Bar Case";
constexpr char kStatusBarColour[] = "Dryer/Status Bar Colour";
constexpr char kLinkConnected[] = "Link/Connected";
constexpr char kProgramVersion[] = "Properties/Program Version";

// Each field key in the table must be one the vocabulary knows, since the lookup's result is
// dereferenced without a check.
const link::StatusField& FieldOf(const FieldMetric& metric) {
  return *link::FindStatusField(metric.field);
}

std::vector<MetricDefinition> BuildDefinitions() {
  std::vector<MetricDefinition> definitions;
  // ShowValue needs an image to give a unit, so it gets one of zeros; only the unit is kept. The
  // `false` is the same as in ReadMetrics, so that unit and value belong together.
  const std::array<uint8_t, 331> empty{};
  for (const FieldMetric& metric : kFieldMetrics) {
    const link::StatusField& field = FieldOf(metric);
    // Plain numbers and seconds go out as integers, every other quantity as a double. ReadMetrics
    // relies on this type to choose how it reads the field.
    const bool state =
        field.quantity == link::Quantity::kNumber || field.quantity == link::Quantity::kSeconds;
    definitions.push_back({metric.name, state ? DataType::kInt32 : DataType::kDouble,
                           std::string(link::ShowValue(field, empty, false).unit),
                           metric.deadband});
  }
  // These follow the 42 table rows as indexes 42 to 45. ReadMetrics appends their values in this
  // order: case, colour, link, version.
  definitions.push_back({kStatusBarCase, DataType::kInt32, {}, 0});
  definitions.push_back({kStatusBarColour, DataType::kString, {}, 0});
  definitions.push_back({kLinkConnected, DataType::kBoolean, {}, 0});
  definitions.push_back({kProgramVersion, DataType::kString, {}, 0});
  return definitions;
}

}  // namespace

// Built once, on the first call, and kept until the program ends, so a caller such as ChangeFilter
// may hold on to the span.
std::span<const MetricDefinition> DryerMetrics() {
  static const std::vector<MetricDefinition> definitions = BuildDefinitions();
  return definitions;
}

std::vector<MetricValue> ReadMetrics(const DryerReading& reading) {
  const auto definitions = DryerMetrics();
  std::vector<MetricValue> values;
  values.reserve(definitions.size());
  for (size_t i = 0; i < kFieldMetrics.size(); ++i) {
    const link::StatusField& field = FieldOf(kFieldMetrics[i]);
    // An integer metric takes the field's raw value, a double the converted one. Swapping them
    // would put a value under a type its definition does not announce.
    if (definitions[i].type == DataType::kInt32)
      values.emplace_back(link::RawValue(field, reading.image));
    else
      values.emplace_back(link::ShowValue(field, reading.image, false).value);
  }
  // The headline the panel's right status bar chooses, by the screens' own rule; its texts are
  // not needed for the case and its colour.
  link::SharedBytes image;
  // Stops at the shorter of the two lengths, so a short or empty image is not read past its end.
  for (size_t i = 0; i < reading.image.size() && i < link::kStatusFrameLength; ++i)
    image.Set(i, reading.image[i]);
  const main_screen::StatusBarMessage bar = main_screen::ChooseStatusBarMessage(
      image, reading.siUnits, true, [](unsigned) { return std::u16string(); });
  // Room for '#', six hex digits and the terminator: red 255, green 0, blue 16 gives "#ff0010".
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", bar.colour.r, bar.colour.g, bar.colour.b);
  // From here the order must match the last four definitions. The case is widened to int64_t,
  // though its metric is announced as Int32.
  values.emplace_back(static_cast<int64_t>(bar.which));
  values.emplace_back(std::string(colour));
  values.emplace_back(reading.linkUp);
  values.emplace_back(reading.programVersion);
  return values;
}

}  // namespace kelvor::telemetry
