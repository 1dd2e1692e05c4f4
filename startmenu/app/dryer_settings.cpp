#include "startmenu/app/dryer_settings.h"

#include <QSettings>
#include <cstdlib>

#include "platform/files.h"

namespace kelvor::startmenu {
namespace fs = std::filesystem;

fs::path DefaultSettingsFile(const fs::path& storageRoot) {
  // An empty variable counts as unset; a set one is used as it stands, without the storage root.
  if (const char* env = std::getenv("KELVOR_DRYER_SETTINGS"); env && *env) return env;
  return storageRoot / "DryerSettings.ini";
}

PackageKey ReadPackageKey(const fs::path& settingsFile) {
  PackageKey result;
  const QSettings settings(QString::fromStdString(settingsFile.string()), QSettings::IniFormat);
  const std::string named = settings.value(kPublicKeySetting).toString().toStdString();
  if (named.empty()) {
    result.problem = "No package key is set up on this dryer (PACKAGE_PUBLIC_KEY_FILE in " +
                     settingsFile.string() + "): no package can be checked, so none is installed.";
    return result;
  }
  fs::path file = named;
  if (file.is_relative()) file = settingsFile.parent_path() / file;
  const auto bytes = platform::ReadFileStart(file, 1024);
  if (!bytes) {
    result.problem =
        "The package key " + file.string() + " cannot be read: no package is installed.";
    return result;
  }
  result.key = ParsePublicKey(std::string(bytes->begin(), bytes->end()));
  if (!result.key) {
    result.problem = "The package key " + file.string() +
                     " is not an Ed25519 public key (64 hex digits): no package is installed.";
  }
  return result;
}

}  // namespace kelvor::startmenu
