/*
 * Builds a storage path from a name; the caller determines whether the folder exists.
 */
#include "common/storage_root.h"

namespace kelvor {

std::string RootedName(std::string_view name, bool hardDiskExists) {
  if (!hardDiskExists) return std::string(name);
  std::string path(kHardDiskFolder);
  path += '\\';
  path += name;
  return path;
}

}  // namespace kelvor
