#pragma once
// The copy of the long-term log to the USB flash drive ("SEND DATA LOG FILES TO USB FLASH
// CARD" of the data logger dialog) and the delete of what was copied. The copy is reported done
// only when it is complete, flushed to the drive and read back equal to the log; a copy that
// fails half-way leaves no partial file on the drive. The drive counts as present only when
// something is mounted on "\Hard Disk2", so that a copy never lands on the panel's own storage.
//
// The copy may run on a worker thread while the window thread's 12-second step goes on
// appending: it takes the records the log held when it started.

#include <cstdint>
#include <string>

#include "platform/ce_path.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace kelvor::logging {

// "LongTermDataLog" + "yy_MM_dd_HH_mm_ss" + ".DAT", the name of the copy on the drive.
std::string LongTermCopyName(const platform::LocalTime& now);

enum class UsbCopyResult {
  kCopied,   // complete, flushed and verified
  kNoDrive,  // nothing mounted on "\Hard Disk2": "USB FLASH CARD NOT PRESENT"
  kFailed,   // no log, the name taken, the drive full or failing: "FAILED TO COPY"
};

struct UsbCopy {
  UsbCopyResult result = UsbCopyResult::kFailed;
  std::string fileName;      // on the drive (the text of the success message)
  uint64_t bytesCopied = 0;  // the records copied, for DeleteCopiedLongTermRecords
  std::string error;         // why it failed, for a log line; the operator sees the fixed text
};

UsbCopy CopyLongTermLogToUsb(const platform::CeFileSystem& fs, const platform::LocalTime& now,
                             const platform::CopyProgress& progress = {});

// "Copy successful.  Delete old data log file?" answered Yes: removes the records that the copy
// holds from the long-term log. Records appended since the copy began stay in the log (the file
// is replaced by them, crash-safe); when none were, the file is deleted. False when the log is
// shorter than what was copied (it was deleted meanwhile): nothing is removed then.
bool DeleteCopiedLongTermRecords(const platform::CeFileSystem& fs, uint64_t bytesCopied);

}  // namespace kelvor::logging
