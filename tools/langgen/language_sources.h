#pragma once
// The translators' sources under data/languages/: one folder per language with UTF-8 files,
// plus the notes, the list of used text numbers and the warning picture plan shared by all.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kelvor::langgen {

struct LanguageSource {
  std::string code;                                               // "EN"
  std::map<int, std::u16string> strings;                          // text number -> text
  std::map<int, std::u16string> buttons;                          // bitmap number -> caption
  std::map<std::string, std::map<int, std::u16string>> warnings;  // panel file -> number -> text
  std::map<std::string, std::u16string> help;                     // panel file -> text, LF lines
  std::map<std::string, std::u16string> details;                  // "NID_02_WARNING_ID_05" -> text
};

// Reads one language folder; problems name the file and line. Missing optional files are
// not problems here: the validator judges the generated result.
LanguageSource LoadLanguageSource(const std::filesystem::path& folder,
                                  std::vector<std::string>& problems);

// Every folder under the sources root whose name is one of the thirteen folder codes.
std::vector<std::filesystem::path> LanguageFolders(const std::filesystem::path& sourcesRoot);

struct TextNote {
  std::string where;
  std::string limit;   // "", "21ch", "385px Tahoma 28/700", "wrap40x3:67+68"
  bool spare = false;  // not drawn by the program
  bool same = false;   // may stay as in English (names, units, numbers)
};

struct PicturePlan {
  std::string drawing;  // "board", "fan", "sensor", ...
  std::string mark;     // short language-neutral label on the drawing ("J6", "FH")
};

struct SharedSources {
  std::map<int, TextNote> notes;
  std::set<int> usedTexts;
  std::map<std::string, PicturePlan> pictures;  // stem -> plan
};

SharedSources LoadSharedSources(const std::filesystem::path& sourcesRoot,
                                std::vector<std::string>& problems);

// "number<TAB>text" lines; blank lines and lines starting with '#' are skipped.
std::map<int, std::u16string> ParseNumberedTsv(const std::string& utf8, const std::string& name,
                                               std::vector<std::string>& problems);

}  // namespace kelvor::langgen
