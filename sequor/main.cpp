// Sequor: the program that the start menu and BootLoader start by the name "Sequor.exe". This
// stand-in starts the panel application, the storage root's "KelvorDryer.exe" or the KelvorDryer
// installed beside this program as platform/program_copy.h chooses, and ends.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/program_options.h"
#include "platform/ce_path.h"
#include "platform/process_start.h"
#include "platform/program_copy.h"

namespace {

constexpr const char* kUsage = R"(Usage: Sequor [--help | --version]

Starts the panel application and ends. The application is "KelvorDryer.exe" in the storage root
("Hard Disk\KelvorDryer.exe" when the root holds a "Hard Disk" folder) when it was written after
the KelvorDryer program beside Sequor (a USB update installed it), else the one beside Sequor.
The storage root is KELVOR_ROOT, or $XDG_DATA_HOME/kelvor (~/.local/share/kelvor).
)";

}  // namespace

int main(int argc, char** argv) {
  if (const auto code = kelvor::HandleStandardOptions(argc, argv, "Sequor", kUsage)) return *code;
  std::string error;
  std::filesystem::path program = kelvor::platform::ThisProgramsFolder() / "KelvorDryer";
  if (const auto root = kelvor::platform::StorageRootFromEnvironment(&error)) {
    kelvor::platform::CeFileSystem fs(*root);
    if (const auto chosen = kelvor::platform::ProgramCopyToStart(fs, "KelvorDryer.exe", program))
      program = *chosen;
  } else {
    std::fprintf(stderr, "Sequor: %s\n", error.c_str());
  }
  if (!kelvor::platform::StartProgram(program, &error)) {
    std::fprintf(stderr, "Sequor: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
