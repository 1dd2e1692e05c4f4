#pragma once
// The short-term data log: one sample record every sample period, in two files of 144 records
// that rotate, read by the dryer status chart a page of 8 records at a time. The files lie in
// "ShortTermDataLog" under the storage root rule.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "panel/model/logging/log_folder.h"
#include "panel/model/logging/log_records.h"

namespace kelvor::logging {

inline constexpr uint64_t kShortTermFileFull = 2592;  // bytes: 144 records
inline constexpr uint32_t kShortTermRecordsOffered = 144;
inline constexpr size_t kShortTermPageRecords = 8;

using ShortTermPage = std::array<SampleRecord, kShortTermPageRecords>;

class ShortTermLog {
 public:
  explicit ShortTermLog(const platform::CeFileSystem& fs);

  // True when all 18 bytes were written. More than two files (which the panel never makes)
  // are brought back to the newest two first.
  bool AppendShortTermRecord(const SampleRecord& record, const platform::LocalTime& now);

  // Records the chart may show: those of the newest two files, at most 144.
  uint32_t CountShortTermRecords() const;

  // The up to 8 records, oldest first, that end `skip` records before the newest, read as one
  // sequence over the older and the newer file. The count placed in `page`, or nullopt when a
  // file cannot be read (the chart then shows no rows).
  std::optional<size_t> ReadShortTermPage(ShortTermPage& page, uint32_t skip);

  // The chart's "clear": deletes the log's files.
  void ClearShortTermLog();

  // Counts the appends and clears of this run, so that a reader can tell whether the files
  // may hold other records than when it last read them.
  uint64_t changes() const { return changes_; }

  const RotatingLogFolder& folder() const { return folder_; }

 private:
  RotatingLogFolder folder_;
  uint64_t changes_ = 0;
};

// The chart's scroll bar over the short-term log: range 0 to `count`, page 8, so that position
// count - 7 shows the newest page. Where the chart's scroll arithmetic asks for a position or a
// skip outside the records that exist, these keep it to the first or the last page.
struct ChartPage {
  uint32_t position;  // clamped to 0 .. count - 7
  uint32_t skip;      // for ReadShortTermPage
};
ChartPage ClampChartPage(uint32_t count, int64_t position);

}  // namespace kelvor::logging
