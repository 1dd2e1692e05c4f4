#pragma once
// The two lists the technician reads: the scan window's list and the upload window's log. The
// windows show them; everything else only appends. `revision` changes with every edit so that a
// window redraws only when something changed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kelvor::boot {

struct ProgrammerLists {
  std::vector<std::string> scan;
  std::vector<std::string> log;
  uint64_t revision = 0;
  // Sees every line as the log receives it (replaced: it replaces the last line). The log holds
  // one board's lines at a time; a record of a whole upload listens here.
  std::function<void(const std::string& line, bool replaced)> logWatcher;

  void AddScan(std::string line) {
    scan.push_back(std::move(line));
    ++revision;
  }
  void AddLog(std::string line) {
    if (logWatcher) logWatcher(line, false);
    log.push_back(std::move(line));
    ++revision;
  }
  void AddBoth(const std::string& line) {
    AddScan(line);
    AddLog(line);
  }
  void ReplaceLastLog(std::string line) {
    if (logWatcher) logWatcher(line, true);
    if (log.empty()) log.emplace_back();
    log.back() = std::move(line);
    ++revision;
  }
  void ClearScan() {
    scan.clear();
    ++revision;
  }
  void ClearLog() {
    log.clear();
    ++revision;
  }
};

}  // namespace kelvor::boot
