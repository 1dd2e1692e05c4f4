#pragma once
// What kelvor-web reads from the panel's storage, read-only: the shutdown history (its list in
// the history window's sorts and the export file) and the data logs (the log tool's CSV, and
// the graph window's plot).

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "panel/model/history/shutdown_history.h"

namespace kelvor::web {

// "time" (the default), "warning" or "node", as the history window sorts, newest first.
std::string HistoryJson(history::ShutdownHistory& history, std::string_view sort);
// The bytes the panel writes to DryerShutdownHistory.txt, in the language's code page.
std::string HistoryExport(history::ShutdownHistory& history, int languageIndex);

// "short", "graph" or "long" from the storage root; empty when the log is not there.
std::string LogCsv(const std::filesystem::path& storageRoot, std::string_view kind);

// The graph log's plot of the last 8 hours, or of 24 as three 8-hour plots, newest on top.
// Empty when there is no graph log. Needs the Qt GUI application.
QByteArray GraphPng(const std::filesystem::path& storageRoot, int hours, const QString& hoursText);

}  // namespace kelvor::web
