#pragma once
// The status vocabulary: the values of the status image that programs beside the panel show or
// send (the page, the telemetry), each with its name, its place and encoding in the frame, its
// quantity, and the rule that turns it into what the screens show in deg F or in SI units.
// The screens convert by the same rules, so a value reads the same everywhere.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "panel/model/link/units.h"

namespace kelvor::link {

enum class Encoding : uint8_t {
  kByte,
  kU16LowFirst,
  kU16HighFirst,
  kU32LowFirst,
  kMinutesSeconds,  // a minutes byte then a seconds byte, as seconds
};

enum class Quantity : uint8_t {
  kMoistureTenths,     // tenths of a percent
  kTemperature,        // whole deg F, signed
  kTemperatureTenths,  // tenths of a deg F, signed
  kBushelsPerHour,
  kBushelSeconds,  // a running total: bushels x 3600
  kUnloadRate,     // tenths, or hundredths on dryers described by model (family bit 5)
  kSeconds,
  kNumber,  // a count, a state or a speed as the board reports it
};

struct StatusField {
  std::string_view name;  // snake_case, the same name the dryer simulator's scenarios use
  size_t offset;
  Encoding encoding;
  Quantity quantity;
};

// Every field of the vocabulary, in the order of the frame.
std::span<const StatusField> StatusFields();
const StatusField* FindStatusField(std::string_view name);

// The field's raw value from a 331-byte image.
int64_t RawValue(const StatusField& field, std::span<const uint8_t> image);

// The value as the screens show it: a temperature in deg C when siUnits, tenths as a decimal,
// a total in bushels (tonnes in SI units).
struct ShownValue {
  double value = 0;
  std::string_view unit;  // "%", "°F", "°C", "bu/h", "t/h", "bu", "t", "s", ""
};
ShownValue ShowValue(const StatusField& field, std::span<const uint8_t> image, bool siUnits);

// The conversion rules the screens use.
inline constexpr double kTonnesPerBushel = 0.0254000508001016;
uint32_t TotalBushels(uint32_t bushelSeconds);
uint32_t TotalTonnes(uint32_t bushelSeconds);

}  // namespace kelvor::link
