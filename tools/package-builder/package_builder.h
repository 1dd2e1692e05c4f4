#pragma once
// Makes a program package, the folder "CAN_DRYER_Pnnn" that the panel installs from a USB drive:
//
//   KelvorDryer.exe Dryer.exe BootLoader.exe Sequor.exe   the programs of the build
//   DI.HEX MI.HEX FH.HEX MC.HEX MC_GEN2.HEX               firmware of the boards, when given
//   SAMPLE_FIRMWARE_NOT_FOR_REAL_BOARDS.txt               beside made-up firmware for the simulator
//   SystemFiles\nk.bin, config.sys                       when a folder of them is given
//   WarningBitmaps\*                                      the English warning pictures
//   Manuals\*                                             the manuals, when a folder is given
//   Languages\<code>\...                                  the generated language folders
//   PackageManifest.txt, PackageManifest.sig              the signed file list
//
// The folder is built beside its place and renamed into it when complete.

#include <filesystem>
#include <string>
#include <vector>

#include "startmenu/package/signing.h"

namespace kelvor::packaging {

struct PackageOptions {
  std::string name;                      // "CAN_DRYER_P123"
  std::filesystem::path outFolder;       // the package lands in outFolder / name
  std::filesystem::path programsFolder;  // KelvorDryer, Dryer, BootLoader, Sequor
  std::filesystem::path languagesRoot;   // holds "Languages" (empty: no languages)
  std::filesystem::path manualsFolder;   // empty or missing: no manuals
  std::filesystem::path systemFilesFolder;
  std::filesystem::path firmwareFolder;  // its *.hex (a folder that is missing or holds none fails)
  bool sampleFirmware = false;           // made-up images for the simulator's boards instead
  startmenu::SecretKey secretKey{};
};

// The program files of a build and the names they carry in a package.
struct PackageProgram {
  const char* buildName;
  const char* packageName;
};
const std::vector<PackageProgram>& PackagePrograms();

inline constexpr size_t kSampleFirmwareBytes = 6000;
// Lies beside sample firmware in a package, so that nobody takes it for a board's real code.
inline constexpr const char* kSampleFirmwareNotice = "SAMPLE_FIRMWARE_NOT_FOR_REAL_BOARDS.txt";

// False and the problems when the package cannot be made; nothing is left behind then.
bool BuildPackage(const PackageOptions& options, std::vector<std::string>& problems);

// Writes the file list and its signature for the files already in a package folder.
bool SignPackageFolder(const std::filesystem::path& folder, const std::string& name,
                       const startmenu::SecretKey& key, std::vector<std::string>& problems);

}  // namespace kelvor::packaging
