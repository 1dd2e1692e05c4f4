#pragma once
// The graph data log: one sample record every 10 seconds into "\Hard Disk\GraphDataLog", two
// files of 24 hours (8640 records) that rotate, read by the graph window an hour-aligned window
// at a time, seeking from the end.

#include <array>
#include <cstdint>
#include <span>

#include "panel/model/logging/log_folder.h"
#include "panel/model/logging/log_records.h"

namespace kelvor::logging {

inline constexpr uint64_t kGraphFileFull = 155520;    // bytes: 8640 records, 24 hours
inline constexpr uint64_t kGraphBytesPerHour = 6480;  // 360 records
inline constexpr uint32_t kGraphHoursOffered = 24;
inline constexpr size_t kGraphMaxWindowBytes = 51840;  // 8 hours

// One screen of the graph at each horizontal scale (0 to 3: 1, 2, 4 or 8 hours).
struct GraphScale {
  uint32_t hours;
  uint32_t recordsPerPoint;  // N
  uint32_t windowBytes;      // W
  uint32_t middleRecord;     // the record of the middle time label
};
// A scale above 3 counts as 0.
GraphScale GraphScaleOf(uint8_t scale);

using GraphWindow = std::array<uint8_t, kGraphMaxWindowBytes>;

struct GraphWindowRead {
  bool complete = true;      // false when a read returned fewer bytes than asked
  uint32_t storedHours = 0;  // of the two files, not limited to 24
};

class GraphLog {
 public:
  explicit GraphLog(const platform::CeFileSystem& fs);

  // True when all 18 bytes were written through to the medium.
  bool AppendGraphRecord(const SampleRecord& record, const platform::LocalTime& now);

  // Whole hours in the two files, at most 24 (the graph's scroll range).
  uint32_t GraphHoursAvailable() const;

  // The window of one screen, `offset` hours back from the newest record: the scale's W bytes
  // of the log that end offset hours before its end (or as far back as the log goes), placed so
  // that they end at window byte W; what the log does not fill stays zero. A file that cannot
  // be opened leaves its part zero.
  GraphWindowRead ReadGraphWindow(uint8_t scale, uint32_t offset, GraphWindow& window) const;

  const RotatingLogFolder& folder() const { return folder_; }

 private:
  RotatingLogFolder folder_;
};

// Which bytes of a log of `totalBytes` one screen shows: the `bytes` that end `skip` bytes
// before the log's end. A log shorter than the screen is shown whole.
struct GraphWindowSpan {
  uint64_t bytes;
  uint64_t skip;
};
GraphWindowSpan GraphWindowSpanOf(uint64_t totalBytes, uint8_t scale, uint32_t offset);

// ReadGraphWindow for a log in memory (its records oldest first), as the log tool has it.
GraphWindowRead FillGraphWindow(std::span<const uint8_t> log, uint8_t scale, uint32_t offset,
                                GraphWindow& window);

// The scroll offset's upper limit: stored hours less the hours of one screen, never below 0.
uint32_t GraphOffsetLimit(uint32_t storedHours, uint8_t scale);

}  // namespace kelvor::logging
