#pragma once
// The English texts of the source tree as the panel's strings file (line N is text N).

#include <QString>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace kelvor::testing {

inline std::vector<std::u16string> EnglishTexts() {
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/data/languages/EN/strings.tsv");
  std::vector<std::u16string> lines;
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const int number = std::atoi(line.c_str());
    if (number < 1 || number > 1000) continue;
    if (lines.size() < static_cast<size_t>(number)) lines.resize(number);
    lines[number - 1] = QString::fromStdString(line.substr(tab + 1)).toStdU16String();
  }
  return lines;
}

}  // namespace kelvor::testing
