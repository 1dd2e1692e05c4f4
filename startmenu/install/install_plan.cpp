/*
 * Sorts the entries of a manifest by path into the groups that the installer copies, and adds up
 * the disk space they take. PlanInstall compares folder names in upper case and leaves out entries
 * that fit no group. The plan points to the manifest's entries, so the manifest has to stay in
 * place while the plan is used.
 */
#include "startmenu/install/install_plan.h"

#include "startmenu/package/package_names.h"

namespace kelvor::startmenu {
namespace {

constexpr uint64_t kBlockBytes = 4096;

constexpr std::array<InstallLanguage, kLanguageCount> kInstallLanguages = {{
    {0, "English"},
    {1, "Bulgarian"},
    {2, "Czech"},
    {3, "Danish"},
    {4, "Dutch"},
    {5, "French"},
    {6, "German"},
    {7, "Hungarian"},
    {8, "Polish"},
    {9, "Portuguese"},
    {10, "Romanian"},
    {11, "Russian"},
    {12, "Spanish"},
}};

// Expects the code in upper case. The result is a position in kInstallLanguages, which is also the
// index into the plan's languages.
std::optional<size_t> InstallOrderOfCode(const std::string& upperCode) {
  for (size_t k = 0; k < kInstallLanguages.size(); ++k) {
    if (Language(kInstallLanguages[k].index).folderCode == upperCode) return k;
  }
  return std::nullopt;
}

uint64_t Blocks(uint64_t bytes) {
  // Rounds up to whole blocks: 0 stays 0, 1 gives 4096 and 4097 gives 8192.
  return (bytes + kBlockBytes - 1) / kBlockBytes * kBlockBytes;
}

}  // namespace

const std::array<InstallLanguage, kLanguageCount>& InstallLanguages() {
  return kInstallLanguages;
}

std::string FileName(const std::string& path) {
  const size_t cut = path.rfind('\\');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

InstallPlan PlanInstall(const Manifest& manifest) {
  InstallPlan plan;
  for (const ManifestEntry& entry : manifest.files) {
    const std::vector<std::string> names = PathComponents(entry.path);
    std::vector<std::string> upper;
    for (const std::string& n : names) upper.push_back(UpperCase(n));
    if (names.size() == 1) {
      plan.packageFiles.push_back(&entry);
      // The boot loader stays in packageFiles as well, because it is installed twice; DiskBytes
      // therefore counts it twice.
      if (upper[0] == "BOOTLOADER.EXE") plan.bootLoader = &entry;
    } else if (names.size() == 2 && upper[0] == "SYSTEMFILES") {
      if (upper[1] == "NK.BIN") plan.nkBin = &entry;
      if (upper[1] == "CONFIG.SYS") plan.configSys = &entry;
    } else if (names.size() == 2 && upper[0] == "WARNINGBITMAPS") {
      plan.warningBitmaps.push_back(&entry);
    } else if (names.size() == 2 && upper[0] == "MANUALS") {
      plan.manuals.push_back(&entry);
    } else if (upper[0] == "LANGUAGES") {
      // Set even when the code is unknown or the entry lies too high to be copied.
      plan.hasLanguages = true;
      if (names.size() < 3) continue;
      const auto order = InstallOrderOfCode(upper[1]);
      if (!order) continue;
      LanguageFiles& files = plan.languages[*order];
      if (names.size() == 3) files.own.push_back(&entry);
      if (names.size() == 4 && upper[2] == "BITMAPS") files.bitmaps.push_back(&entry);
      if (names.size() == 4 && upper[2] == "WARNINGBITMAPS") files.warningBitmaps.push_back(&entry);
    }
  }
  return plan;
}

// Nothing is taken off for files being replaced, as old and new lie side by side until the commit.
// The folders add (13 * 3 + 3) = 42 blocks, 172032 bytes, with or without language files.
uint64_t InstallPlan::DiskBytes() const {
  uint64_t bytes = 0;
  auto add = [&](const std::vector<const ManifestEntry*>& files) {
    for (const ManifestEntry* f : files) bytes += Blocks(f->size);
  };
  add(packageFiles);
  add(warningBitmaps);
  add(manuals);
  for (const ManifestEntry* f : {bootLoader, nkBin, configSys}) {
    if (f) bytes += Blocks(f->size);
  }
  for (const LanguageFiles& language : languages) {
    add(language.own);
    add(language.bitmaps);
    add(language.warningBitmaps);
  }
  // The folders of the thirteen languages and of the package.
  bytes += (kLanguageCount * 3 + 3) * kBlockBytes;
  return bytes;
}

}  // namespace kelvor::startmenu
