#pragma once
// The texts of the current language: the strings table (text number N, which nearly every
// screen draws), the nine warnings tables, the language configuration file and the paths of
// the language's bitmaps, warning pictures and help texts. Files are read once, when the
// language becomes current; lookups are plain table reads.
//
// The strings are used on the window thread only. The warnings are also read by the history
// writer when it records a shutdown, while a language change may reload them: their tables are
// swapped whole under a lock, and the first load, whichever thread asks for a text first, runs
// once while every other caller waits for it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel/model/language/text_table.h"
#include "platform/ce_path.h"

namespace kelvor::language {

inline constexpr size_t kStringCount = 1000;   // text numbers 1..1000
inline constexpr size_t kWarningCount = 1000;  // warning numbers 0..999
inline constexpr size_t kWarningTableCount = 9;
inline constexpr size_t kStringsFileLimit = 32768;  // bytes read of a strings file
inline constexpr size_t kWarningsFileLimit = 26000;
inline constexpr size_t kTextReturned = 100;  // characters GetLanguageText hands out
inline constexpr size_t kWarningReturned = 149;
inline constexpr int kFirstBitmap = 1;
inline constexpr int kLastBitmap = 77;

// "WarningsFH3.txt" for node 4, and so on; nullopt for node ids without a warnings file.
std::optional<size_t> WarningTableOfNode(int node);
std::string_view WarningsFileName(size_t table);
// "GRAPHIC_001_MAIN_TIMERS_BUTTON.BMP" for 1; empty for numbers outside 1..77.
std::string_view LanguageBitmapFileName(int number);

class LanguageTexts {
 public:
  explicit LanguageTexts(const platform::CeFileSystem& fs);

  int ReadLanguageConfig();
  void WriteLanguageConfig(std::string_view name);
  int GetLanguageIndex() const { return index_; }
  void SelectLanguage(int index);
  // Loads a language's texts without making it the panel's stored choice (tools that draw the
  // screens of a language use this and leave the configuration file alone).
  void UseLanguage(int index);
  void LoadLanguageStrings();
  void LoadWarningTexts();

  // Copies at most 100 characters of text `number` into dest (101 characters), terminated.
  // Number 0 leaves dest untouched; numbers above 1000 give an empty text.
  void GetLanguageText(unsigned number, char16_t* dest);
  std::u16string Text(unsigned number);

  // dest holds 150 characters; its 150th is always the terminator.
  void GetWarningText(int node, int warning, char16_t* dest);

  // CE paths of the language's files, through the storage-root rule.
  std::string LanguageBitmapPath(int number);
  std::string WarningBitmapPath(int node, int warning);
  std::string WarningTextFilePath(int node, int warning);

  // Fills buffer (size + 2 characters) with at most `size` bytes of the help file, as stored:
  // a byte-order mark stays as the first character. False and the buffer unchanged when the
  // file exists neither in the language nor in English.
  bool ReadHelpText(std::string_view fileName, char16_t* buffer, size_t size);

  const platform::CeFileSystem& fs() const { return fs_; }

  // What is wrong with the strings files of the current language, for the operator ("...
  // is damaged or empty: English texts are shown."); empty when nothing is. Said on stderr too,
  // once for each new problem.
  const std::string& problem() const { return problem_; }

 private:
  // The first load of the language; true for the caller that ran it.
  bool RunPendingLoad();
  void LoadStrings();
  void LoadWarnings();
  std::string FolderCode() const;
  enum class TableLoad { kLoaded, kMissing, kUnusable };
  TableLoad LoadTable(std::string_view cePath, size_t limit, std::span<TextEntry> table,
                      size_t firstEntry);
  void SetProblem(std::string problem);
  std::string ShownPath(std::string_view name) const;

  const platform::CeFileSystem& fs_;
  // Changed by the window thread; the status stream's thread reads it.
  std::atomic<int> index_{0};
  std::once_flag firstLoad_;
  std::vector<TextEntry> strings_;  // 1001 entries, 0 never filled
  mutable std::mutex warningsLock_;
  std::vector<TextEntry> warnings_;  // 9 tables of 1000, one after the other
  std::string problem_;
};

}  // namespace kelvor::language
