#pragma once
// The messages of the status stream, as a reader sees them once decoded.

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "common/status_stream/stream_format.h"

namespace kelvor::status_stream {

// The panel's local time, field by field as the panel's clock gives it.
struct PanelTime {
  uint16_t year = 2000;
  uint8_t month = 1;
  uint8_t day = 1;
  uint8_t hour = 0;
  uint8_t minute = 0;
  uint8_t second = 0;

  bool operator==(const PanelTime&) const = default;
};

struct Snapshot {
  PanelTime time;
  bool linkConnected = false;
  // Seconds since the panel last took a whole, valid status frame from the dryer.
  uint32_t secondsSinceFrame = 0;
  uint8_t languageIndex = 0;  // 0..12, the panel's language table
  std::string languageCode;   // the language's folder code, "EN"
  uint8_t options = 0;        // kOption... bits
  std::array<uint8_t, kImageLength> image{};

  bool siUnits() const { return (options & kOptionSiUnits) != 0; }
  bool operator==(const Snapshot&) const = default;
};

struct Warning {
  uint8_t nodeId = 0;
  uint8_t warningId = 0;  // 0: no warning in force
  std::string text;       // in the panel's language
  std::string helpPath;   // the CE path of its help text file
  std::string helpText;   // that file's text; empty when there is none

  bool operator==(const Warning&) const = default;
};

// A shutdown record, its fields as the shutdown history stores them.
struct HistoryRecord {
  std::string shutdownText;  // begins with "NNWW", the node id and warning id in hex
  std::string nodeName;
  PanelTime time;

  bool operator==(const HistoryRecord&) const = default;
};

using Message = std::variant<Snapshot, Warning, HistoryRecord>;

}  // namespace kelvor::status_stream
