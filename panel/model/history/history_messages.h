#pragma once
// The texts by which the history reports a failure to the operator, filled from SQLite's result
// codes: the volume file cannot be opened, the records cannot be read, the export file cannot
// be written.

#include <string>
#include <string_view>

namespace kelvor::history {

// "ERROR: CeMountDBVol failed (14)": the history file cannot be opened or created.
std::string VolumeFailedMessage(int sqliteCode);

// The records cannot be reached in an opened file: "NOT ENOUGHT MEMORY!", "INVALID PARAMETER!",
// "FILE NOT FOUND!" (no history in the file) or "ERROR: Handler (11)".
std::string RecordsFailedMessage(int sqliteCode);

// "ERROR: DryerShutdownHistory.txt not written (No space left on device)".
std::string ExportFileFailedMessage(std::string_view reason);

}  // namespace kelvor::history
