#pragma once
// The long-term data log "\Hard Disk\DataLog\LongTermDataLog.dat": one 16-byte record every 12
// seconds while the dryer's data logger is switched on and the dryer unloads, up to 5242880
// bytes; then writing stops until the operator deletes it or copies and deletes it.

#include <cstdint>
#include <optional>
#include <string_view>

#include "panel/model/logging/log_records.h"
#include "platform/ce_path.h"
#include "platform/record_file.h"

namespace kelvor::logging {

inline constexpr std::string_view kLongTermFolder = "\\Hard Disk\\DataLog";
inline constexpr std::string_view kLongTermFile = "\\Hard Disk\\DataLog\\LongTermDataLog.dat";
inline constexpr uint64_t kLongTermCapacity = 5242880;
inline constexpr uint8_t kLongTermWarningLevel = 70;  // percent; the warning is above it

// The fill level of a long-term log of `bytes` bytes, a whole percentage 0 to 100.
uint8_t LongTermFillLevel(uint64_t bytes);

enum class LongTermAppend : uint8_t {
  kWritten = 0,
  kNotActive = 1,  // the long-term writer is not enabled (the dryer is not unloading)
  kCannotOpen = 2,
  kFull = 4,
};

class LongTermLog {
 public:
  explicit LongTermLog(const platform::CeFileSystem& fs) : fs_(fs) {}

  // The fill level is updated in every case but kCannotOpen.
  LongTermAppend AppendLongTermRecord(const LongTermRecord& record);
  // Opens the file (creating it if need be) and updates the fill level from its size.
  void UpdateLongTermFillLevel();

  void EnableLongTermWriter() { writerEnabled_ = true; }
  void DisableLongTermWriter() { writerEnabled_ = false; }
  bool writerEnabled() const { return writerEnabled_; }

  // The last computed fill level, shown by the status chart and the data logger dialog.
  uint8_t fillLevel() const { return fillLevel_; }

  // The data logger dialog's delete; false when there was nothing to delete or it failed.
  bool DeleteLongTermLog() const;

 private:
  std::optional<platform::RecordFile> Open() const;

  const platform::CeFileSystem& fs_;
  bool writerEnabled_ = false;
  uint8_t fillLevel_ = 0;
};

}  // namespace kelvor::logging
