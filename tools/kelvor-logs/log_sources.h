#pragma once
// Where the log tool finds a log: in a panel's storage root (the directory that stands for
// "\"), in a folder holding log files (the log's own folder, or a USB drive with copies), or a
// single file named on the command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvor::logtool {

enum class LogKind { kShortTerm, kGraph, kLongTerm };

std::optional<LogKind> ParseLogKind(std::string_view word);
size_t RecordSizeOf(LogKind kind);

// The log's files, oldest first by the time stamps of their records (a copy's creation times
// mean nothing); an empty list and a message when there are none.
std::vector<std::filesystem::path> FindLogFiles(LogKind kind, const std::filesystem::path& source,
                                                std::string* error);

// The whole records of the files, oldest first (a record cut off at a file's end is left out).
std::optional<std::vector<uint8_t>> ReadRecords(const std::vector<std::filesystem::path>& files,
                                                size_t recordSize, std::string* error);

}  // namespace kelvor::logtool
