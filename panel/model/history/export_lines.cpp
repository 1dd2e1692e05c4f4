/*
 * Turns one record into one line at the end of the caller's buffer; only the two names pass
 * through the code page conversion.
 */
#include "panel/model/history/export_lines.h"

namespace kelvor::history {

void AppendExportLine(std::string& out, const ShutdownRecord& record, CodePage page) {
  AppendInCodePage(out, record.shutdownText, page);
  out += ';';
  AppendInCodePage(out, record.nodeName, page);
  out += ';';
  out += platform::FormatTimePicture(kHistoryDatePicture, record.time);
  out += ';';
  out += platform::FormatTimePicture(kHistoryTimePicture, record.time);
  out += ";\n";
}

}  // namespace kelvor::history
