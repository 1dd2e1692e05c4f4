/*
 * Finds program packages and their firmware files through the CE file system, and maps a board to
 * the file name it needs. Names from a folder listing must pass IsSafeEntryName() before they are
 * returned or joined to a path. Lookup works on upper-case names, so the spelling on the disk does
 * not matter.
 */
#include "bootloader/upload/package_files.h"

#include <filesystem>

#include "common/node_ids.h"
#include "common/storage_root.h"

namespace kelvor::boot {
namespace {

// Changes ASCII letters only, whatever the locale: "mc_gen2.hex" becomes "MC_GEN2.HEX".
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

std::vector<std::string> ListPackages(const platform::CeFileSystem& fs) {
  const std::string folder = fs.HardDiskExists() ? std::string(kHardDiskFolder) : "\\";
  std::vector<std::string> packages;
  for (std::string& name : fs.List(folder, "CAN_DRYER_P???", true)) {
    // Skipped names do not count towards the limit, which is tested after a package is added.
    if (!platform::IsSafeEntryName(name)) continue;
    packages.push_back(std::move(name));
    if (static_cast<int>(packages.size()) == kMaxPackages) break;
  }
  return packages;
}

std::string PackagePath(const platform::CeFileSystem& fs, std::string_view package) {
  return fs.RootedPath(package);
}

std::vector<FirmwareFile> ListFirmwareFiles(const platform::CeFileSystem& fs,
                                            std::string_view package) {
  std::vector<FirmwareFile> files;
  if (!platform::IsSafeEntryName(package)) return files;
  const std::string folder = PackagePath(fs, package);
  for (std::string& name : fs.List(folder, "*.hex", false)) {
    if (!platform::IsSafeEntryName(name)) continue;
    FirmwareFile f;
    f.upperName = Upper(name);
    std::error_code ec;
    if (auto host = fs.Resolve(folder + "\\" + name)) {
      const auto size = std::filesystem::file_size(*host, ec);
      // A file whose size cannot be read is still listed, with size 0.
      f.size = ec ? 0 : size;
    }
    // Moved last, because the upper-case name and the path above are made from it.
    f.name = std::move(name);
    files.push_back(std::move(f));
    if (static_cast<int>(files.size()) == kMaxFirmwareFiles) break;
  }
  return files;
}

// The pointer leads into the caller's vector and is valid only until that vector is changed or
// refilled.
const FirmwareFile* FindFirmwareFile(const std::vector<FirmwareFile>& files,
                                     std::string_view upperName) {
  for (const FirmwareFile& f : files) {
    if (f.upperName == upperName) return &f;
  }
  return nullptr;
}

std::string_view FirmwareFileName(int node, int moistureControlGeneration) {
  if (node == kNodeDisplayIo) return "DI.HEX";
  if (IsFanHeater(node)) return "FH.HEX";
  if (node == kNodeMainIo) return "MI.HEX";
  if (node == kNodeMoistureControl) {
    if (moistureControlGeneration == 1) return "MC.HEX";
    if (moistureControlGeneration == 2) return "MC_GEN2.HEX";
  }
  return {};
}

}  // namespace kelvor::boot
