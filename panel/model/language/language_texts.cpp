/*
 * Supplies the panel's texts, warning texts, help texts and bitmap paths in the chosen language,
 * with English standing in where a text file is absent or damaged. The first text lookup or bitmap
 * path request reads the configuration file and fills both tables, once; choosing a language
 * explicitly settles that step and loads the tables anew. Lookups then copy out of the tables by
 * number. The warning table is shared with another thread, so it is exchanged and read under its
 * lock, while help texts are read from storage at each call.
 */
#include "panel/model/language/language_texts.h"

#include <errno.h>

#include <array>
#include <cstdio>
#include <cstring>

#include "common/languages.h"
#include "panel/model/language/built_in_english.h"
#include "platform/files.h"

namespace kelvor::language {
namespace {

constexpr std::string_view kConfigFile = "KelvorLangConfig.txt";
constexpr size_t kConfigReadLimit = 200;

// The position is the table number that WarningTableOfNode returns, so the order must match it:
// node 14 has table 7 and reads WarningsMIO.txt.
constexpr std::array<std::string_view, kWarningTableCount> kWarningsFiles = {
    "WarningsDIO.txt", "WarningsFH1.txt", "WarningsFH2.txt", "WarningsFH3.txt", "WarningsFH4.txt",
    "WarningsFH5.txt", "WarningsFH6.txt", "WarningsMIO.txt", "WarningsMC.txt",
};

// Indexed by bitmap number: the position of a name must equal the number it contains.
constexpr std::array<std::string_view, kLastBitmap + 1> kBitmapFiles = {
    "",  // 0: place holder, never loaded
    "GRAPHIC_001_MAIN_TIMERS_BUTTON.BMP",
    "GRAPHIC_002_MAIN_TEMP_BUTTON.BMP",
    "GRAPHIC_003_MAIN_SETUP_BUTTON.BMP",
    "GRAPHIC_004_MAIN_VIEW_BUTTON.BMP",
    "GRAPHIC_005_MAIN_MC_BUTTON.BMP",
    "GRAPHIC_006_MAIN_AUTO_START_BUTTON.BMP",
    "GRAPHIC_007_LOAD_DELAY_BUTTON.BMP",
    "GRAPHIC_008_FAN_DELAY_BUTTON.BMP",
    "GRAPHIC_009_COOL_DOWN_TIMER_BUTTON.BMP",
    "GRAPHIC_010_OOG_TIMER_BUTTON.BMP",
    "GRAPHIC_011_UNLOAD_DELAY_BUTTON.BMP",
    "GRAPHIC_012_PLENUM_6_SP_BUTTON.BMP",
    "GRAPHIC_013_PLENUM_5_SP_BUTTON.BMP",
    "GRAPHIC_014_PLENUM_4_SP_BUTTON.BMP",
    "GRAPHIC_015_PLENUM_3_SP_BUTTON.BMP",
    "GRAPHIC_016_PLENUM_2_SP_BUTTON.BMP",
    "GRAPHIC_017_PLENUM_1_SP_BUTTON.BMP",
    "GRAPHIC_018_GRAIN_SP_BUTTON.BMP",
    "GRAPHIC_019_PLENUM_HI_TEMP_SP_BUTTON.BMP",
    "GRAPHIC_020_PLENUM_LO_TEMP_SP_BUTTON.BMP",
    "GRAPHIC_021_GRAIN_HI_TEMP_SP_BUTTON.BMP",
    "GRAPHIC_022_GRAIN_LO_TEMP_SP_BUTTON.BMP",
    "GRAPHIC_023_DRYING_MODE_BUTTON.BMP",
    "GRAPHIC_024_MC_SETUP_BUTTON.BMP",
    "GRAPHIC_025_UNLOAD_PARAMS_BUTTON.BMP",
    "GRAPHIC_026_TEMP_MANAGER_BUTTON.BMP",
    "GRAPHIC_027_BURNER_MODE_BUTTON.BMP",
    "GRAPHIC_028_CALIB_MOIST_SENSOR_BUTTON.BMP",
    "GRAPHIC_029_EXTENDED_SETUP_BUTTON.BMP",
    "GRAPHIC_030_DIAGNOSTICS_BUTTON.BMP",
    "GRAPHIC_031_BURNER_DIFF_BUTTON.BMP",
    "GRAPHIC_032_PRINTER_SETUP_BUTTON.BMP",
    "GRAPHIC_033_MRR_BUTTON.BMP",
    "GRAPHIC_034_SAMPLER_SETUP_BUTTON.BMP",
    "GRAPHIC_035_BPH_CALIB_BUTTON.BMP",
    "GRAPHIC_036_SET_DATE_TIME_BUTTON.BMP",
    "GRAPHIC_037_TEMP_SCALE_BUTTON.BMP",
    "GRAPHIC_038_DRYER_MODEL_BUTTON.BMP",
    "GRAPHIC_039_DATA_LOGGER_BUTTON.BMP",
    "GRAPHIC_040_USER_DEFAULTS_BUTTON.BMP",
    "GRAPHIC_041_SCREEN_EXIT_BUTTON.BMP",
    "GRAPHIC_042_TABLE_VIEW_BUTTON.BMP",
    "GRAPHIC_043_GRAPH_VIEW_BUTTON.BMP",
    "GRAPHIC_044_OWNERS_MANUAL_BUTTON.BMP",
    "GRAPHIC_045_HISTORY_BUTTON.BMP",
    "GRAPHIC_046_SYSTEM_INFO_BUTTON.BMP",
    "GRAPHIC_047_SOFTWARE_VERSION_BUTTON.BMP",
    "GRAPHIC_048_AS_GRAIN_SELECT_MENU_BUTTON.BMP",
    "GRAPHIC_049_AS_MOISTURE_SETTINGS_MENU_BUTTON.BMP",
    "GRAPHIC_050_AS_CORN_BUTTON.BMP",
    "GRAPHIC_051_AS_SOYBEAN_BUTTON.BMP",
    "GRAPHIC_052_AS_WHEAT_BUTTON.BMP",
    "GRAPHIC_053_AS_BARLEY_BUTTON.BMP",
    "GRAPHIC_054_AS_RICE_BUTTON.BMP",
    "GRAPHIC_055_AS_CANOLA_BUTTON.BMP",
    "GRAPHIC_056_AS_FLAX_BUTTON.BMP",
    "GRAPHIC_057_AS_HEMP_BUTTON.BMP",
    "GRAPHIC_058_AS_MILO_BUTTON.BMP",
    "GRAPHIC_059_AS_PISTACHIO_BUTTON.BMP",
    "GRAPHIC_060_AS_RYE_BUTTON.BMP",
    "GRAPHIC_061_AS_OATS_BUTTON.BMP",
    "GRAPHIC_062_AS_BEGIN_BUTTON.BMP",
    "GRAPHIC_063_CLEAR_BATCH_COUNT_BUTTON.BMP",
    "GRAPHIC_064_GRAPH_MOIST_IN_BUTTON.BMP",
    "GRAPHIC_065_GRAPH_GRAIN_TEMP_IN_BUTTON.BMP",
    "GRAPHIC_066_GRAPH_MOIST_OUT_BUTTON.BMP",
    "GRAPHIC_067_GRAPH_TEMP_OUT_BUTTON.BMP",
    "GRAPHIC_068_GRAPH_DRYER_TEMP_BUTTON.BMP",
    "GRAPHIC_069_GRAPH_METER_ROLLS_BUTTON.BMP",
    "GRAPHIC_070_PLENUM_2_LO_TEMP_SP_BUTTON.BMP",
    "GRAPHIC_071_PLENUM_2_HI_TEMP_SP_BUTTON.BMP",
    "GRAPHIC_072_WARNING_HELP_BUTTON.BMP",
    "GRAPHIC_073_AUTO_START_SETUP_BUTTON.BMP",
    "GRAPHIC_074_REAR_DISCHARGE_IMAGE_1.BMP",
    "GRAPHIC_075_REAR_DISCHARGE_IMAGE_2.BMP",
    "GRAPHIC_076_REAR_DISCHARGE_IMAGE_3.BMP",
    "GRAPHIC_077_REAR_DISCHARGE_IMAGE_4.BMP",
};

// Node 2 and warning 5 with folder "EN" and extension "bmp" give
// "Languages\EN\WarningBitmaps\NID_02_WARNING_ID_05.bmp"; snprintf cuts off what goes beyond 95
// characters.
std::string WarningFilePath(const char* extension, std::string_view folderCode, int node,
                            int warning) {
  char name[96];
  std::snprintf(name, sizeof name, "Languages\\%.*s\\WarningBitmaps\\NID_%02d_WARNING_ID_%02d.%s",
                static_cast<int>(folderCode.size()), folderCode.data(), node, warning, extension);
  return name;
}

}  // namespace

// Nodes 2 to 7 take tables 1 to 6. Nodes 8 to 13 have no table, so their warnings come out as
// empty texts.
std::optional<size_t> WarningTableOfNode(int node) {
  if (node == 1) return 0;
  if (node >= 2 && node <= 7) return static_cast<size_t>(node - 1);
  if (node == 14) return 7;
  if (node == 15) return 8;
  return std::nullopt;
}

std::string_view WarningsFileName(size_t table) {
  return table < kWarningsFiles.size() ? kWarningsFiles[table] : std::string_view();
}

std::string_view LanguageBitmapFileName(int number) {
  if (number < kFirstBitmap || number > kLastBitmap) return {};
  return kBitmapFiles[static_cast<size_t>(number)];
}

// One string entry more than the count lets a text number, which starts at 1, index directly. The
// warnings lie in one flat vector, kWarningCount entries for each table in turn.
LanguageTexts::LanguageTexts(const platform::CeFileSystem& fs)
    : fs_(fs), strings_(kStringCount + 1), warnings_(kWarningTableCount * kWarningCount) {}

std::string LanguageTexts::FolderCode() const {
  return std::string(Language(index_).folderCode);
}

// True only for the call that did the load itself, which tells the caller that the tables are
// fresh. Threads arriving meanwhile wait in call_once. The lambda must not come back here, since a
// nested call_once on the same flag would deadlock; so it calls LoadStrings and LoadWarnings
// directly.
bool LanguageTexts::RunPendingLoad() {
  bool ran = false;
  std::call_once(firstLoad_, [this, &ran] {
    ReadLanguageConfig();
    LoadStrings();
    LoadWarnings();
    ran = true;
  });
  return ran;
}

// A missing or unreadable file is replaced by one naming English. A readable file with an unknown
// name also gives language 0 but stays as it is.
int LanguageTexts::ReadLanguageConfig() {
  const auto path = fs_.Resolve(fs_.RootedPath(kConfigFile));
  const auto bytes = path ? platform::ReadFileStart(*path, kConfigReadLimit) : std::nullopt;
  if (!bytes) {
    WriteLanguageConfig("English");
    index_ = 0;
    return index_;
  }
  const std::string_view content(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  // The content ends at the first NUL, as a terminated 8-bit string would.
  index_ = LanguageIndexByConfigName(content.substr(0, content.find('\0'))).value_or(0);
  return index_;
}

void LanguageTexts::WriteLanguageConfig(std::string_view name) {
  const auto path = fs_.Resolve(fs_.RootedPath(kConfigFile));
  if (!path) return;
  platform::WriteFileAtomically(*path,
                                {reinterpret_cast<const uint8_t*>(name.data()), name.size()});
}

// The name written is that of the index UseLanguage accepted, so an out-of-range request stores
// the name of language 0.
void LanguageTexts::SelectLanguage(int index) {
  RunPendingLoad();
  UseLanguage(index);
  WriteLanguageConfig(Language(index_).configName);
}

void LanguageTexts::UseLanguage(int index) {
  // Taking a language this way settles the first load: the configuration file is not read.
  std::call_once(firstLoad_, [] {});
  index_ = (index >= 0 && index < kLanguageCount) ? index : 0;
  LoadStrings();
  LoadWarnings();
}

LanguageTexts::TableLoad LanguageTexts::LoadTable(std::string_view cePath, size_t limit,
                                                  std::span<TextEntry> table, size_t firstEntry) {
  const auto path = fs_.Resolve(fs_.RootedPath(cePath));
  const auto bytes = path ? platform::ReadFileStart(*path, limit) : std::nullopt;
  if (!bytes) {
    // Something that is there but cannot be read as a file (a named pipe, a folder) is as
    // unusable as a damaged file; only a missing one is the ordinary case.
    std::error_code ec;
    // With an error code passed in, a failed check does not throw and counts as missing.
    return path && std::filesystem::exists(*path, ec) ? TableLoad::kUnusable : TableLoad::kMissing;
  }
  // Not one complete line: empty, cut off before its first line end, or not UTF-16 at all.
  return ParseTextLines(*bytes, table, firstEntry) > 0 ? TableLoad::kLoaded : TableLoad::kUnusable;
}

void LanguageTexts::LoadLanguageStrings() {
  // When the first load has just run, the strings are already fresh and a second read is spared.
  if (!RunPendingLoad()) LoadStrings();
}

void LanguageTexts::LoadWarningTexts() {
  if (!RunPendingLoad()) LoadWarnings();
}

// Tries the language's own file, then the English one, then the built-in texts. A damaged file is
// remembered and named in the problem text; a missing one is passed over without a message as long
// as another file loads.
void LanguageTexts::LoadStrings() {
  const std::string own = LanguageFolder(index_) + std::string(Language(index_).stringsFile);
  const std::string english = LanguageFolder(0) + std::string(Language(0).stringsFile);
  std::vector<std::string> candidates = {own};
  if (english != own) candidates.push_back(english);
  std::string unusable;  // the files found damaged, for the operator
  size_t unusableCount = 0;
  for (const std::string& file : candidates) {
    const TableLoad load = LoadTable(file, kStringsFileLimit, strings_, 1);
    if (load == TableLoad::kLoaded) {
      SetProblem(unusable.empty() ? ""
                                  : unusable + " is damaged or empty: English texts are shown.");
      return;
    }
    if (load == TableLoad::kUnusable) {
      unusable += (unusableCount++ ? " and " : "") + ShownPath(file);
    }
  }
  // No strings file is usable: the texts built into the program stand in, so that no caption
  // is blank, and the screen says why.
  FillBuiltInEnglishStrings(strings_);
  SetProblem(unusable.empty()
                 ? "No language files in " + ShownPath("Languages") +
                       ": the program's own English texts are shown."
                 : unusable + (unusableCount > 1 ? " are" : " is") +
                       " damaged or empty: the program's own English texts are shown.");
}

std::string LanguageTexts::ShownPath(std::string_view name) const {
  // From the storage root, as service staff find it on the panel.
  const std::string path = fs_.RootedPath(name);
  return path.starts_with('\\') ? path : "\\" + path;
}

// A problem is printed when it differs from the last one, so repeated loads that end the same way
// log it once; an empty text clears it without output.
void LanguageTexts::SetProblem(std::string problem) {
  if (!problem.empty() && problem != problem_) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, problem.c_str());
  }
  problem_ = std::move(problem);
}

void LanguageTexts::LoadWarnings() {
  // Parse outside the lock; the link thread only waits for the copy.
  std::vector<TextEntry> fresh;
  {
    // Starting from a copy lets a table whose files are both missing keep the texts it had.
    std::lock_guard lock(warningsLock_);
    fresh = warnings_;
  }
  for (size_t t = 0; t < kWarningTableCount; ++t) {
    std::span<TextEntry> table(fresh.data() + t * kWarningCount, kWarningCount);
    const std::string name(kWarningsFiles[t]);
    if (LoadTable(LanguageFolder(index_) + name, kWarningsFileLimit, table, 0) !=
        TableLoad::kLoaded) {
      LoadTable("Languages\\EN\\" + name, kWarningsFileLimit, table, 0);
    }
  }
  std::lock_guard lock(warningsLock_);
  // Only the swap happens under this lock. The guard is destroyed before fresh, so the old table
  // is freed after the lock is released.
  warnings_.swap(fresh);
}

// dest needs room for kTextReturned + 1 characters. Number 0 leaves it untouched, and a number
// above kStringCount gives an empty text.
void LanguageTexts::GetLanguageText(unsigned number, char16_t* dest) {
  RunPendingLoad();
  if (number == 0) return;
  size_t n = 0;
  if (number <= kStringCount) {
    const TextEntry& e = strings_[number];
    for (; n < kTextReturned && e[n] != u'\0'; ++n) dest[n] = e[n];
  }
  dest[n] = u'\0';
}

std::u16string LanguageTexts::Text(unsigned number) {
  // Zeroed because GetLanguageText writes nothing for number 0; the result is then an empty
  // string.
  char16_t buffer[kTextReturned + 1] = {};
  GetLanguageText(number, buffer);
  return buffer;
}

// dest needs room for kWarningReturned + 1 characters, as the last one is written on each call.
// With a node or warning of 0 or below, the rest keeps what the caller put there; an unknown node
// or too high a warning gives an empty text.
void LanguageTexts::GetWarningText(int node, int warning, char16_t* dest) {
  RunPendingLoad();
  if (node > 0 && warning > 0) {
    const auto table = WarningTableOfNode(node);
    size_t n = 0;
    if (table && static_cast<size_t>(warning) < kWarningCount) {
      // The lock covers the copy, so that LoadWarnings cannot swap the table away halfway through
      // a text.
      std::lock_guard lock(warningsLock_);
      const TextEntry& e = warnings_[*table * kWarningCount + static_cast<size_t>(warning)];
      for (; n < kWarningReturned && e[n] != u'\0'; ++n) dest[n] = e[n];
    }
    dest[n] = u'\0';
  }
  dest[kWarningReturned] = u'\0';
}

// A number out of range gives an empty path. Otherwise the path is only built, without a check
// that the file exists.
std::string LanguageTexts::LanguageBitmapPath(int number) {
  RunPendingLoad();
  const std::string_view file = LanguageBitmapFileName(number);
  if (file.empty()) return {};
  return fs_.RootedPath("Languages\\" + FolderCode() + "\\Bitmaps\\" + std::string(file));
}

std::string LanguageTexts::WarningBitmapPath(int node, int warning) {
  RunPendingLoad();
  return fs_.RootedPath(WarningFilePath("bmp", FolderCode(), node, warning));
}

std::string LanguageTexts::WarningTextFilePath(int node, int warning) {
  RunPendingLoad();
  return fs_.RootedPath(WarningFilePath("txt", FolderCode(), node, warning));
}

// Takes the first of three places that yields the file. The bytes are copied as they stand, so the
// file has to hold UTF-16 in the machine's byte order, and a byte order mark stays in the buffer.
// When false is returned the buffer is untouched.
bool LanguageTexts::ReadHelpText(std::string_view fileName, char16_t* buffer, size_t size) {
  // English help files stand in the English folder; an older layout kept them in HelpFiles.
  const std::string candidates[] = {
      LanguageFolder(index_) + std::string(fileName),
      "Languages\\EN\\" + std::string(fileName),
      "Languages\\EN\\HelpFiles\\" + std::string(fileName),
  };
  for (const std::string& candidate : candidates) {
    const auto path = fs_.Resolve(fs_.RootedPath(candidate));
    if (!path || !fs_.IsFile(fs_.RootedPath(candidate))) continue;
    if (!platform::FileSize(*path)) {
      buffer[0] = u'\0';
      return true;
    }
    const auto bytes = platform::ReadFileStart(*path, size);
    if (!bytes) continue;
    // size counts characters here but bytes in the read above: with 100, at most 100 bytes or 50
    // characters arrive, and the end mark lands at index 50 at the latest.
    std::memset(buffer, 0, size * sizeof(char16_t));
    std::memcpy(buffer, bytes->data(), bytes->size());
    // A half code unit at an odd byte count is dropped.
    buffer[bytes->size() / 2] = u'\0';
    return true;
  }
  return false;
}

}  // namespace kelvor::language
