#pragma once
// The thirteen panel languages: the name stored in the language configuration file, the
// two-letter folder code under "Languages\" and the strings file of each.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvor {

inline constexpr int kLanguageCount = 13;

struct LanguageInfo {
  std::string_view configName;   // "English"
  std::string_view folderCode;   // "EN"
  std::string_view stringsFile;  // "EnglishStrings.txt"
};

// Index 0..12; any other index selects English, as everywhere a folder or file is chosen.
const LanguageInfo& Language(int index);

// Exact, case-sensitive match of a configuration file's whole content against the names.
std::optional<int> LanguageIndexByConfigName(std::string_view name);

// "Languages\EN\" for index 0 and so on (CE path, relative to the storage root).
std::string LanguageFolder(int index);

}  // namespace kelvor
