#pragma once
// Dryer's settings: an INI file, "DryerSettings.ini" in the storage root unless
// KELVOR_DRYER_SETTINGS names another. Its one value, PACKAGE_PUBLIC_KEY_FILE in the group
// [Dryer], names the file of the Ed25519 public key that program packages for this dryer must be
// signed with (64 hex digits); a relative name is taken from the settings file's folder. The
// program has no key of its own: without this setting nothing is installed.

#include <filesystem>
#include <optional>
#include <string>

#include "startmenu/package/signing.h"

namespace kelvor::startmenu {

inline constexpr const char* kPublicKeySetting = "Dryer/PACKAGE_PUBLIC_KEY_FILE";

std::filesystem::path DefaultSettingsFile(const std::filesystem::path& storageRoot);

struct PackageKey {
  std::optional<PublicKey> key;
  std::string problem;  // why there is none, for the operator
};

PackageKey ReadPackageKey(const std::filesystem::path& settingsFile);

}  // namespace kelvor::startmenu
