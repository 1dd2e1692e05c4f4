/*
 * Builds the operator's failure texts from an SQLite result code or a ready reason, without
 * touching the database itself.
 */
#include "panel/model/history/history_messages.h"

#include <sqlite3.h>

#include <cstdio>

namespace kelvor::history {

std::string VolumeFailedMessage(int sqliteCode) {
  char text[64];
  std::snprintf(text, sizeof text, "ERROR: CeMountDBVol failed (%ld)",
                static_cast<long>(sqliteCode));
  return text;
}

std::string RecordsFailedMessage(int sqliteCode) {
  // The low byte is SQLite's primary code: the extended code 267 masks to 11, matches no case and
  // is printed below in full.
  switch (sqliteCode & 0xFF) {
    case SQLITE_NOMEM:
      return "NOT ENOUGHT MEMORY!";
    case SQLITE_MISUSE:
    case SQLITE_RANGE:
      return "INVALID PARAMETER!";
    case SQLITE_NOTFOUND:
      return "FILE NOT FOUND!";
    default:
      break;
  }
  char text[64];
  std::snprintf(text, sizeof text, "ERROR: Handler (%ld)", static_cast<long>(sqliteCode));
  return text;
}

std::string ExportFileFailedMessage(std::string_view reason) {
  return "ERROR: DryerShutdownHistory.txt not written (" + std::string(reason) + ")";
}

}  // namespace kelvor::history
