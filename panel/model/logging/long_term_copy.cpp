/*
 * Copies the long-term log to a new file on the USB drive and afterwards removes the copied
 * records from the log. The two steps are joined by a byte count: the copy fixes it before the
 * transfer starts and hands it back in bytesCopied, and the delete uses it to tell copied records
 * from newer ones. The delete therefore belongs after a copy that reported kCopied, with that
 * copy's count.
 */
#include "panel/model/logging/long_term_copy.h"

#include <vector>

#include "panel/model/logging/log_folder.h"
#include "panel/model/logging/long_term_log.h"
#include "platform/record_file.h"
#include "platform/usb_drive.h"

namespace kelvor::logging {

std::string LongTermCopyName(const platform::LocalTime& now) {
  return "LongTermDataLog" + FileNameTimeStamp(now) + ".DAT";
}

UsbCopy CopyLongTermLogToUsb(const platform::CeFileSystem& fs, const platform::LocalTime& now,
                             const platform::CopyProgress& progress) {
  // The result starts as kFailed, so the early returns below set just the error text.
  UsbCopy copy;
  const auto drive = platform::MountedUsbDrive(fs);
  if (!drive) {
    copy.result = UsbCopyResult::kNoDrive;
    return copy;
  }
  copy.fileName = LongTermCopyName(now);
  const auto source = fs.Resolve(kLongTermFile);
  const std::string ceTarget = *drive + "\\" + copy.fileName;
  const auto target = fs.Resolve(ceTarget);
  if (!source || !target) {
    copy.error = "the log or the drive lies outside the storage root";
    return copy;
  }
  // The drive's file system may not tell case apart: a name taken in any case is taken.
  if (fs.Exists(ceTarget)) {
    copy.error = copy.fileName + " exists on the drive";
    return copy;
  }
  const auto log = platform::RecordFile::OpenForReading(*source, kLongTermRecordSize);
  if (!log) {
    copy.error = "there is no long-term log";
    return copy;
  }
  // The length is taken once, before the transfer, so records appended while it runs are neither
  // copied nor counted.
  const uint64_t bytes = log->WholeRecordBytes();
  if (!platform::CopyToNewFile(*source, *target, bytes, progress, &copy.error)) return copy;
  copy.result = UsbCopyResult::kCopied;
  copy.bytesCopied = bytes;
  return copy;
}

bool DeleteCopiedLongTermRecords(const platform::CeFileSystem& fs, uint64_t bytesCopied) {
  const auto path = fs.Resolve(kLongTermFile);
  if (!path) return false;
  const auto log = platform::RecordFile::OpenForReading(*path, kLongTermRecordSize);
  if (!log) return false;
  const uint64_t bytes = log->WholeRecordBytes();
  if (bytes < bytesCopied) return false;
  std::error_code ec;
  if (bytes == bytesCopied) return std::filesystem::remove(*path, ec);
  // What lies past the copied bytes is kept: with 4800 bytes in the log and 4000 copied, the last
  // 800 bytes, 50 records, become the new log.
  std::vector<uint8_t> newer(static_cast<size_t>(bytes - bytesCopied));
  const auto read = log->ReadAt(bytesCopied, newer);
  if (!read || *read != newer.size()) return false;
  return platform::WriteFileAtomically(*path, newer);
}

}  // namespace kelvor::logging
