#include "platform/program_copy.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace kelvor::platform {
namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramsVariable = "KELVOR_PROGRAMS";

std::optional<fs::file_time_type> RegularFileTime(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto time = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  return time;
}

}  // namespace

fs::path ThisProgramsFolder() {
  if (const char* programs = std::getenv(kProgramsVariable); programs && *programs) return programs;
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

void RunStorageCopyInstead(const CeFileSystem& fs, std::string_view storageName, char** argv) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return;
  const auto chosen = ProgramCopyToStart(fs, storageName, self);
  if (!chosen || fs::equivalent(*chosen, self, ec) || ec) return;
  const std::string programs = ThisProgramsFolder().string();
  ::setenv(kProgramsVariable, programs.c_str(), 1);
  ::execv(chosen->c_str(), argv);
  std::fprintf(stderr, "%s: cannot start %s (%s); this copy runs instead\n",
               self.filename().c_str(), chosen->c_str(), std::strerror(errno));
}

}  // namespace kelvor::platform
