#include "platform/program_copy.h"

#include <system_error>

namespace kelvor::platform {
namespace fs = std::filesystem;

namespace {

std::optional<fs::file_time_type> RegularFileTime(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto time = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  return time;
}

}  // namespace

fs::path ThisProgramsFolder() {
  std::error_code ec;
  const auto self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : self.parent_path();
}

std::optional<fs::path> ProgramCopyToStart(const CeFileSystem& fs, std::string_view storageName,
                                           const fs::path& installedCopy) {
  const auto installedTime = RegularFileTime(installedCopy);
  const auto stored = fs.Resolve(fs.RootedPath(storageName));
  if (!installedTime) return stored;
  const auto storedTime = stored ? RegularFileTime(*stored) : std::nullopt;
  if (storedTime && *storedTime > *installedTime) return stored;
  return installedCopy;
}

}  // namespace kelvor::platform
