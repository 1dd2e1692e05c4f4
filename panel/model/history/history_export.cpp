// The export of the shutdown history to the USB flash drive.
#include <cerrno>
#include <cstdint>
#include <span>

#include "panel/model/history/export_lines.h"
#include "panel/model/history/history_messages.h"
#include "panel/model/history/shutdown_history.h"
#include "platform/files.h"
#include "platform/usb_drive.h"

namespace kelvor::history {

HistoryResult ShutdownHistory::ExportText(int languageIndex, std::string& content) {
  const CodePage page = CodePageOfLanguage(languageIndex);
  content.clear();
  return ReadShutdowns(ShutdownSortOrder::kByTime,
                       [&](const ShutdownRecord& r) { AppendExportLine(content, r, page); });
}

HistoryResult ShutdownHistory::ExportShutdownHistory(int languageIndex) {
  // The records first: a history that cannot be read leaves the drive's file as it was.
  std::string content;
  HistoryResult result = ExportText(languageIndex, content);
  if (!result.ok()) return result;

  // Then the file, whole: written beside the target, flushed and renamed over it, so that a
  // drive pulled or full in the middle leaves the previous file (or none) and a message.
  // An empty mount point is no drive: a file written into it would be reported done and never
  // reach the operator's drive.
  const auto target = fs_.Resolve(kExportFile);
  if (!target || !platform::IsMountedDrive(fs_, kUsbDriveFolder)) {
    return {ENOENT, ExportFileFailedMessage("no USB flash drive")};
  }
  std::string reason;
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(content.data()),
                                       content.size());
  if (!platform::WriteFileAtomically(*target, bytes, &reason)) {
    return {EIO, ExportFileFailedMessage(reason)};
  }
  return {};
}

}  // namespace kelvor::history
