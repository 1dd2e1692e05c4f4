/*
 * Loads a file's bytes unchanged into a string; an empty file gives true and an empty string.
 */
#include "tools/langgen/utf.h"

#include <fstream>
#include <sstream>

namespace kelvor::langgen {

bool ReadWholeFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return true;
}

}  // namespace kelvor::langgen
