#pragma once
// Fixtures kept in the source tree that a test compares with what the code does now. They are
// written again only on purpose: with KELVOR_RECORD_FIXTURES=1 in the environment a test writes
// what it got as the new reference instead of comparing, for a change meant to alter it, never
// to make a test pass.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kelvor::testing {

inline bool RecordingFixtures() {
  const char* record = std::getenv("KELVOR_RECORD_FIXTURES");
  return record && std::string(record) == "1";
}

// The lines kept at `path`, without its comment lines ("#").
inline std::vector<std::string> FixtureLines(const std::filesystem::path& path) {
  std::vector<std::string> kept;
  std::ifstream in(path);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l[0] != '#') kept.push_back(l);
  }
  return kept;
}

// The lines kept at `path`, without its comment lines ("#"). In record mode `record` is written
// there first, under the header given.
inline std::vector<std::string> FixtureAt(const std::filesystem::path& path,
                                          const std::vector<std::string>& record,
                                          const std::string& header) {
  if (RecordingFixtures()) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::trunc);
    std::istringstream lines(header);
    for (std::string l; std::getline(lines, l);) out << "# " << l << "\n";
    for (const std::string& l : record) out << l << "\n";
  }
  return FixtureLines(path);
}

}  // namespace kelvor::testing
