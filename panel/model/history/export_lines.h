#pragma once
// A line of the history export file "DryerShutdownHistory.txt": the shutdown text, the node
// name, the date and the time, each followed by ";", and a single LF; 8-bit characters in the
// code page of the panel's language.
//
//   0E05 REAR DISCHARGE PLUGGED;MAIN I/O;Oct 03, 2015;7:05 AM;

#include <string>

#include "panel/model/history/code_pages.h"
#include "panel/model/history/shutdown_record.h"

namespace kelvor::history {

void AppendExportLine(std::string& out, const ShutdownRecord& record, CodePage page);

}  // namespace kelvor::history
