/*
 * Appends 16-byte records to the long-term log until it reaches its capacity, and keeps the last
 * computed fill level for display. Each append opens the file anew, so the size it judges by is
 * the current one even after the log was deleted or shortened.
 */
#include "panel/model/logging/long_term_log.h"

namespace kelvor::logging {

uint8_t LongTermFillLevel(uint64_t bytes) {
  if (bytes >= kLongTermCapacity) return 100;
  const double free = static_cast<double>(kLongTermCapacity - bytes) * 100.0 /
                      static_cast<double>(kLongTermCapacity);
  // The cast drops the fraction: 3932160 bytes leave 25.0 percent free and give 75, and one record
  // more still gives 75.
  return static_cast<uint8_t>(100.0 - free);
}

std::optional<platform::RecordFile> LongTermLog::Open() const {
  fs_.CreateFolder(kLongTermFolder);
  const auto path = fs_.Resolve(kLongTermFile);
  if (!path) return std::nullopt;
  return platform::RecordFile::OpenForWriting(*path, platform::RecordFileOpen::kCreateIfMissing,
                                              kLongTermRecordSize,
                                              platform::RecordFileFlush::kFlushBehind);
}

LongTermAppend LongTermLog::AppendLongTermRecord(const LongTermRecord& record) {
  auto file = Open();
  if (!file) return LongTermAppend::kCannotOpen;
  // The level is computed before the append, so it does not yet count this record. It precedes the
  // writer check so that the display stays current while the writer is disabled.
  fillLevel_ = LongTermFillLevel(file->WholeRecordBytes());
  if (fillLevel_ >= 100) return LongTermAppend::kFull;
  if (!writerEnabled_) return LongTermAppend::kNotActive;
  // A short write is not reported: the next record starts on the record boundary again.
  file->Append(record);
  return LongTermAppend::kWritten;
}

void LongTermLog::UpdateLongTermFillLevel() {
  if (auto file = Open()) fillLevel_ = LongTermFillLevel(file->WholeRecordBytes());
}

bool LongTermLog::DeleteLongTermLog() const {
  const auto path = fs_.Resolve(kLongTermFile);
  std::error_code ec;
  return path && std::filesystem::remove(*path, ec);
}

}  // namespace kelvor::logging
