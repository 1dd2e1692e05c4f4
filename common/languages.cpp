/*
 * Maps a language index to its table row and a configured name back to its index, so both
 * directions depend on the row order.
 */
#include "common/languages.h"

#include <array>

namespace kelvor {
namespace {

// The row position is the language index, so reordering rows changes what an index means; English
// must stay first as the fallback.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages = {{
    {"English", "EN", "EnglishStrings.txt"},
    {"Bulgarian", "BG", "BulgarianStrings.txt"},
    {"Czech", "CS", "CzechStrings.txt"},
    {"Danish", "DA", "DanishStrings.txt"},
    {"Dutch", "NL", "DutchStrings.txt"},
    {"French", "FR", "FrenchStrings.txt"},
    {"German", "DE", "GermanStrings.txt"},
    {"Hungarian", "HU", "HungarianStrings.txt"},
    {"Polish", "PL", "PolishStrings.txt"},
    {"Portuguese", "PT", "PortugueseStrings.txt"},
    {"Romanian", "RO", "RomanianStrings.txt"},
    {"Russian", "RU", "RussianStrings.txt"},
    {"Spanish", "ES", "SpanishStrings.txt"},
}};

}  // namespace

const LanguageInfo& Language(int index) {
  // Index 0 takes this path too, with the same result; -1 and 13 also give English.
  if (index < 1 || index >= kLanguageCount) return kLanguages[0];
  return kLanguages[static_cast<size_t>(index)];
}

std::optional<int> LanguageIndexByConfigName(std::string_view name) {
  for (int i = 0; i < kLanguageCount; ++i) {
    if (kLanguages[static_cast<size_t>(i)].configName == name) return i;
  }
  return std::nullopt;
}

std::string LanguageFolder(int index) {
  // The trailing backslash lets a file name be appended directly.
  std::string folder = "Languages\\";
  folder += Language(index).folderCode;
  folder += '\\';
  return folder;
}

}  // namespace kelvor
