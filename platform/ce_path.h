#pragma once
// The panel's file system. Programs name files with Windows CE paths ("\Hard Disk\DataLog\x.dat",
// or relative "Languages\EN\EnglishStrings.txt", taken from the root); here they live below one
// host directory, the storage root, that stands for "\". As on CE, every component matches
// case-insensitively, and nothing may lead outside the root.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvor::platform {

// Case-insensitive (ASCII) match with "*" for any run and "?" for any one character.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// A folder or file name that came from outside (USB drive, package) is refused when it could
// change which folder a path names: empty, ".", "..", or holding "/" or "\".
bool IsSafeEntryName(std::string_view name);

class CeFileSystem {
 public:
  explicit CeFileSystem(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // Host path of a CE path. Components that exist are matched case-insensitively; missing ones
  // keep their spelling. nullopt for ".." components or when a link would lead out of the root.
  std::optional<std::filesystem::path> Resolve(std::string_view cePath) const;

  bool Exists(std::string_view cePath) const;
  bool IsFolder(std::string_view cePath) const;
  bool IsFile(std::string_view cePath) const;

  // Creates this one folder; its parent must exist (CE does not create parents).
  bool CreateFolder(std::string_view cePath) const;

  // Names in a folder that match a wildcard pattern, in the order the file system gives them.
  // folders: true lists folders only, false files only.
  std::vector<std::string> List(std::string_view ceFolder, std::string_view pattern,
                                bool folders) const;

  // The storage-root rule: "\Hard Disk\" + name when that folder exists, else name.
  bool HardDiskExists() const;
  std::string RootedPath(std::string_view name) const;

 private:
  std::filesystem::path root_;
  std::filesystem::path canonicalRoot_;
};

// The storage root of this run: KELVOR_ROOT, or $XDG_DATA_HOME/kelvor (~/.local/share/kelvor),
// created on first start. On failure returns nullopt and a message for stderr.
std::optional<std::filesystem::path> StorageRootFromEnvironment(std::string* error);

}  // namespace kelvor::platform
