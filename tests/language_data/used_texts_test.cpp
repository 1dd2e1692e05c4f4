// Every text number the panel's code names is one that every language must have.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Reads single numbers and ranges with both ends included: "12-15" gives 12, 13, 14 and 15. Empty
// lines and lines starting with # are passed over; any other line must start with a number, or
// std::stoi throws.
std::set<int> UsedTexts() {
  std::ifstream in(fs::path(KELVOR_SOURCE_DIR) / "data/languages/used_texts.txt");
  std::set<int> used;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto dash = line.find('-');
    const int first = std::stoi(line.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(line.substr(dash + 1));
    for (int n = first; n <= last; ++n) used.insert(n);
  }
  return used;
}

TEST(UsedTexts, EveryTextNumberOfThePanelCodeIsInTheList) {
  const std::set<int> used = UsedTexts();
  // Also stops the test when the list could not be opened, since the set is then empty.
  ASSERT_GT(used.size(), 400u);
  // Text numbers are named constants of the form `constexpr unsigned kTextName = N;`.
  const std::regex constant(R"(constexpr unsigned kText\w+ = (\d+);)");
  int found = 0;
  for (const auto& entry :
       fs::recursive_directory_iterator(fs::path(KELVOR_SOURCE_DIR) / "panel")) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    // The matches point into `source`, so it must be a named string that outlives the loop. A
    // default-made iterator marks the end.
    for (std::sregex_iterator m(source.begin(), source.end(), constant), end; m != end; ++m) {
      ++found;
      EXPECT_TRUE(used.count(std::stoi((*m)[1]))) << entry.path() << ": text " << (*m)[1];
    }
  }
  // Fails if the constants change their form and the pattern no longer finds any.
  EXPECT_GT(found, 0);
}

}  // namespace
