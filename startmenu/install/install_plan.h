#pragma once
// Where each file of a package goes on the panel. The package's signed file list says what the
// package holds; only the places below are installed, everything else stays on the drive.
//
//   files directly in the package      the package folder of the same name in the storage root
//   BootLoader.exe (of that copy)      BootLoader.exe in the storage root
//   SystemFiles\nk.bin, config.sys     "\Hard Disk\nk.bin", "\Hard Disk\config.sys" (ICOP only)
//   WarningBitmaps\*                   WarningBitmaps in the storage root
//   Manuals\*                          Manuals in the storage root
//   Languages\<code>\*, with Bitmaps\* and WarningBitmaps\*   the panel's language folders

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/languages.h"
#include "startmenu/package/manifest.h"

namespace kelvor::startmenu {

// The order in which the languages are installed and the names the install window shows.
struct InstallLanguage {
  int index;               // in the language table (folder code, strings file)
  const char* windowName;  // "English"
};
const std::array<InstallLanguage, kLanguageCount>& InstallLanguages();

// One language's files, by the folder they come from.
struct LanguageFiles {
  std::vector<const ManifestEntry*> own, bitmaps, warningBitmaps;
  bool empty() const { return own.empty() && bitmaps.empty() && warningBitmaps.empty(); }
};

struct InstallPlan {
  std::vector<const ManifestEntry*> packageFiles;  // in list order
  const ManifestEntry* bootLoader = nullptr;
  const ManifestEntry* nkBin = nullptr;
  const ManifestEntry* configSys = nullptr;
  std::vector<const ManifestEntry*> warningBitmaps, manuals;
  bool hasLanguages = false;                            // the package has a "Languages" folder
  std::array<LanguageFiles, kLanguageCount> languages;  // by install order

  // Bytes the copies take on the panel's disk, counted in whole blocks.
  uint64_t DiskBytes() const;
};

// The entries point into the manifest, which outlives the plan.
InstallPlan PlanInstall(const Manifest& manifest);

// The last name of a path ("EnglishStrings.txt").
std::string FileName(const std::string& path);

}  // namespace kelvor::startmenu
