#pragma once
// A Sparkplug B payload as plain values: what a node sends (birth, data, death) and what the
// fleet reads back. Encoding and decoding go through protobuf; nothing else sees its classes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace kelvor::sparkplug {

// The standard's data type numbers (those this system uses, and the rest named for refusal).
enum class DataType : uint32_t {
  kUnknown = 0,
  kInt8 = 1,
  kInt16 = 2,
  kInt32 = 3,
  kInt64 = 4,
  kUInt8 = 5,
  kUInt16 = 6,
  kUInt32 = 7,
  kUInt64 = 8,
  kFloat = 9,
  kDouble = 10,
  kBoolean = 11,
  kString = 12,
  kDateTime = 13,
  kText = 14,
};

// A metric without a value (std::monostate) is sent with is_null set.
using MetricValue = std::variant<std::monostate, int64_t, double, bool, std::string>;

struct Metric {
  std::string name;  // empty when a data message names the metric by its alias only
  std::optional<uint64_t> alias;
  uint64_t timestamp = 0;  // milliseconds since the epoch, UTC
  DataType type = DataType::kUnknown;
  bool historical = false;
  std::string unit;  // the "engUnit" property; empty when none
  MetricValue value;

  bool operator==(const Metric&) const = default;
};

struct Payload {
  uint64_t timestamp = 0;
  std::optional<uint64_t> seq;  // 0..255; absent only on a death certificate
  std::vector<Metric> metrics;

  bool operator==(const Payload&) const = default;
};

// Now as the standard's time stamps count: milliseconds since the epoch, UTC.
uint64_t TimestampNow();

std::string EncodePayload(const Payload& payload);

// Refuses (nullopt) what cannot be parsed, a sequence number above 255, and a metric whose value
// does not fit its declared type. Metrics of types this system does not read (data sets,
// templates, files) are left out of the result.
std::optional<Payload> DecodePayload(std::span<const uint8_t> bytes);

// Reads a metric's value as a number (a boolean as 0 or 1); nullopt for text or no value.
std::optional<double> NumericValue(const MetricValue& value);

}  // namespace kelvor::sparkplug
