#pragma once
// The panel's registry: one key of the current user's hive, kept as a QSettings INI file. The
// key "Software\Torvia\KelvorDryer" is the file (QSettings' own mapping of organisation
// "Torvia" and application "KelvorDryer"); its values are the file's entries in [General].
// Binary values are stored as QSettings writes byte arrays:
//
//   [General]
//   GRAPH_HORIZONTAL_SCALE=@ByteArray(\x3)
//
// A value written by hand as a plain number from 0 to 255 ("GRAPH_HORIZONTAL_SCALE=3") reads
// as that one byte. Each call opens the file, does its work and closes it again; writes replace
// the file whole, so a power cut leaves the old or the new file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kelvor::platform {

class RegistryKey {
 public:
  explicit RegistryKey(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_; }

  // The key exists once any value has been written to it.
  bool Exists() const;

  // A binary value's bytes; nullopt when the value is missing or is not binary data.
  std::optional<std::vector<uint8_t>> QueryBinary(std::string_view name) const;

  // Sets a binary value, creating the key when missing; false when it cannot be written.
  bool SetBinary(std::string_view name, std::span<const uint8_t> bytes) const;

  // A value written as a plain decimal number ("CLOCK_OFFSET_SECONDS=-3600"), for values a
  // technician reads and edits by hand; nullopt when missing or not such a number.
  std::optional<int64_t> QueryNumber(std::string_view name) const;
  bool SetNumber(std::string_view name, int64_t value) const;

 private:
  std::filesystem::path file_;
};

// The file of the panel's key: KELVOR_SETTINGS when set, else QSettings' place for the current
// user ($XDG_CONFIG_HOME/Torvia/KelvorDryer.ini, normally ~/.config/Torvia/KelvorDryer.ini).
std::filesystem::path PanelRegistryFile();

}  // namespace kelvor::platform
