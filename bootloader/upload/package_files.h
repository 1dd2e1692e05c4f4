#pragma once
// Program packages ("CAN_DRYER_P???" folders in the storage root) and the firmware files in
// them, and which file programs which board.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ce_path.h"

namespace kelvor::boot {

inline constexpr int kMaxPackages = 50;
inline constexpr int kMaxFirmwareFiles = 50;

struct FirmwareFile {
  std::string name;       // as the folder spells it
  std::string upperName;  // compared with "DI.HEX" ...
  uint64_t size = 0;
};

// Package folder names, in the order the file system gives them, at most 50.
std::vector<std::string> ListPackages(const platform::CeFileSystem& fs);

// CE path of a package folder: "\Hard Disk\CAN_DRYER_P001" or "CAN_DRYER_P001".
std::string PackagePath(const platform::CeFileSystem& fs, std::string_view package);

// The "*.hex" files of a package, at most 50.
std::vector<FirmwareFile> ListFirmwareFiles(const platform::CeFileSystem& fs,
                                            std::string_view package);

const FirmwareFile* FindFirmwareFile(const std::vector<FirmwareFile>& files,
                                     std::string_view upperName);

// The file that programs a board: "DI.HEX", "FH.HEX", "MI.HEX", and for the Moisture Control
// "MC.HEX" (generation 1) or "MC_GEN2.HEX" (generation 2). Empty for a board without one.
std::string_view FirmwareFileName(int node, int moistureControlGeneration);

}  // namespace kelvor::boot
