// Sequor: the program that the start menu and BootLoader start by the name "Sequor.exe". This
// stand-in starts the panel application: "KelvorDryer.exe" in the storage root, or, when the
// root has none, the KelvorDryer built beside this program. Then it ends.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/program_options.h"
#include "platform/ce_path.h"
#include "platform/process_start.h"

namespace {

constexpr const char* kUsage = R"(Usage: Sequor [--help | --version]

Starts the panel application and ends. The application is "KelvorDryer.exe" in the storage root
("Hard Disk\KelvorDryer.exe" when the root holds a "Hard Disk" folder), or the KelvorDryer program
beside Sequor when the root has none. The storage root is KELVOR_ROOT, or
$XDG_DATA_HOME/kelvor (~/.local/share/kelvor).
)";

std::filesystem::path BesideThisProgram(const char* name) {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(name) : self.parent_path() / name;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto code = kelvor::HandleStandardOptions(argc, argv, "Sequor", kUsage)) return *code;
  std::string error;
  std::filesystem::path program = BesideThisProgram("KelvorDryer");
  if (const auto root = kelvor::platform::StorageRootFromEnvironment(&error)) {
    kelvor::platform::CeFileSystem fs(*root);
    const auto rooted = fs.Resolve(fs.RootedPath("KelvorDryer.exe"));
    std::error_code ec;
    if (rooted && std::filesystem::is_regular_file(*rooted, ec)) program = *rooted;
  } else {
    std::fprintf(stderr, "Sequor: %s\n", error.c_str());
  }
  if (!kelvor::platform::StartProgram(program, &error)) {
    std::fprintf(stderr, "Sequor: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
