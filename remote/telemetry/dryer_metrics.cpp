#include "remote/telemetry/dryer_metrics.h"

#include <array>
#include <functional>

#include "panel/link/status_offsets.h"

namespace kelvor::telemetry {
namespace {

namespace status = link::status;
using sparkplug::DataType;
using sparkplug::MetricValue;

enum class Encoding { kByte, kU16Low, kS16Low, kU16High, kU32Low, kMinutesSeconds };

// A value of the image; `scale` turns the raw number into the unit's.
struct ImageField {
  size_t offset;
  Encoding encoding;
  double scale = 1;
};

int64_t Raw(std::span<const uint8_t> image, const ImageField& field) {
  const auto at = [&](size_t i) -> uint32_t {
    return field.offset + i < image.size() ? image[field.offset + i] : 0;
  };
  switch (field.encoding) {
    case Encoding::kByte:
      return at(0);
    case Encoding::kU16Low:
      return at(0) | at(1) << 8;
    case Encoding::kS16Low:
      return static_cast<int16_t>(at(0) | at(1) << 8);
    case Encoding::kU16High:
      return at(0) << 8 | at(1);
    case Encoding::kU32Low:
      return at(0) | at(1) << 8 | at(2) << 16 | static_cast<int64_t>(at(3)) << 24;
    case Encoding::kMinutesSeconds:
      return at(0) * 60 + at(1);
  }
  return 0;
}

struct Entry {
  MetricDefinition definition;
  std::function<MetricValue(const DryerReading&)> read;
};

Entry Analogue(std::string name, std::string unit, double deadband, ImageField field) {
  return {{std::move(name), DataType::kDouble, std::move(unit), deadband},
          [field](const DryerReading& r) {
            return MetricValue{static_cast<double>(Raw(r.image, field)) * field.scale};
          }};
}

Entry State(std::string name, ImageField field, DataType type = DataType::kInt32) {
  return {{std::move(name), type, {}, 0},
          [field](const DryerReading& r) { return MetricValue{Raw(r.image, field)}; }};
}

std::string PlenumName(int n, const char* what) {
  return "Plenum " + std::to_string(n) + "/" + what;
}

std::vector<Entry> BuildEntries() {
  std::vector<Entry> entries = {
      Analogue("Moisture/Incoming", "%", 0.1, {status::kIncomingMoisture, Encoding::kU16High, 0.1}),
      Analogue("Moisture/Discharged", "%", 0.1,
               {status::kDischargedMoisture, Encoding::kU16High, 0.1}),
      Analogue("Moisture/Setpoint", "%", 0.1, {status::kMoistureSetpoint, Encoding::kU16High, 0.1}),
      Analogue("Grain Temperature/Incoming", "°F", 0.5,
               {status::kIncomingGrainTemperature, Encoding::kU16High, 0.1}),
      Analogue("Grain Temperature/Discharged", "°F", 0.5,
               {status::kDischargedGrainTemperature, Encoding::kU16High, 0.1}),
      Analogue("Grain Temperature/Dryer 1", "°F", 1,
               {status::kDryerGrainTemperature1, Encoding::kS16Low}),
      Analogue("Grain Temperature/Dryer 2", "°F", 1,
               {status::kDryerGrainTemperature2, Encoding::kS16Low}),
      Analogue("Grain Temperature/Dryer 3", "°F", 1,
               {status::kDryerGrainTemperature3, Encoding::kS16Low}),
      Analogue("Grain Temperature/Setpoint", "°F", 1,
               {status::kGrainTemperatureSetpoint, Encoding::kS16Low}),
  };
  for (int n = 1; n <= 6; ++n) {
    entries.push_back(Analogue(PlenumName(n, "Temperature"), "°F", 1,
                               {status::PerFanHeater(status::kPlenumTemperatures, n, 2),
                                Encoding::kS16Low}));
    entries.push_back(Analogue(PlenumName(n, "Setpoint"), "°F", 1,
                               {status::PerFanHeater(status::kPlenumSetpoints, n, 2),
                                Encoding::kS16Low}));
    entries.push_back(
        State(PlenumName(n, "Burner State"), {status::PerFanHeater(status::kBurnerStates, n), Encoding::kByte}));
    entries.push_back(State(PlenumName(n, "Fan Heater State"),
                            {status::PerFanHeater(status::kFanHeaterStates, n), Encoding::kByte}));
  }
  const std::vector<Entry> rest = {
      Analogue("Metering Roll/Speed", "%", 1, {status::kMeteringRollSpeed, Encoding::kByte}),
      Analogue("Unload/Rate", "", 1, {status::kUnloadRate, Encoding::kU16High, 0.1}),
      Analogue("Unload/Capacity", "bu/h", 10, {status::kCapacity, Encoding::kU16High}),
      // Whole bushels: the image counts bushel-seconds.
      {{"Unload/Total", DataType::kInt64, "bu", 0},
       [](const DryerReading& r) {
         return MetricValue{Raw(r.image, {status::kTotalBushels, Encoding::kU32Low}) / 3600};
       }},
      State("Dryer/Drying Mode", {status::kDryingMode, Encoding::kByte}),
      State("Dryer/State", {status::kDryerState, Encoding::kByte}),
      State("Dryer/Fan Heater Count", {status::kFanHeaterCountIndex, Encoding::kByte}),
      State("Dryer/Module Count", {status::kModuleCountIndex, Encoding::kByte}),
      State("Alarm/Warning", {status::kWarningId, Encoding::kByte}),
      State("Alarm/Warning Node", {status::kWarningNodeId, Encoding::kByte}),
      {{"Link/Connected", DataType::kBoolean, {}, 0},
       [](const DryerReading& r) { return MetricValue{r.linkUp}; }},
      {{"Properties/Program Version", DataType::kString, {}, 0},
       [](const DryerReading& r) { return MetricValue{r.programVersion}; }},
  };
  entries.insert(entries.end(), rest.begin(), rest.end());
  return entries;
}

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = BuildEntries();
  return entries;
}

std::vector<MetricDefinition> BuildDefinitions() {
  std::vector<MetricDefinition> definitions;
  for (const Entry& entry : Entries()) definitions.push_back(entry.definition);
  return definitions;
}

}  // namespace

std::span<const MetricDefinition> DryerMetrics() {
  static const std::vector<MetricDefinition> definitions = BuildDefinitions();
  return definitions;
}

std::vector<MetricValue> ReadMetrics(const DryerReading& reading) {
  std::vector<MetricValue> values;
  values.reserve(Entries().size());
  for (const Entry& entry : Entries()) values.push_back(entry.read(reading));
  return values;
}

}  // namespace kelvor::telemetry
