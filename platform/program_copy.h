#pragma once
// Which copy of a panel program runs. The Debian package installs every program beside the
// start menu (/usr/lib/kelvor/Sequor); a program package from a USB drive puts its own copy into
// the storage root ("Hard Disk\Sequor.exe"). The storage root's copy runs when it was written
// after the installed one (a USB update came after the package); otherwise the installed one
// runs, so a newer Debian package wins over an older USB update. Deleting the storage root's
// copy always goes back to the installed one.

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/ce_path.h"

namespace kelvor::platform {

// The folder where the package installed the programs: KELVOR_PROGRAMS, which a program that
// hands over to a later copy of itself sets for it and the programs it starts, else the folder
// of the running program.
std::filesystem::path ThisProgramsFolder();

// The copy to start: storageName ("Sequor.exe") in the storage root, or installedCopy. Without
// an installed copy the storage root's path, which may not exist (starting it then fails and
// says so); nullopt only when that path leads out of the storage root.
std::optional<std::filesystem::path> ProgramCopyToStart(const CeFileSystem& fs,
                                                        std::string_view storageName,
                                                        const std::filesystem::path& installedCopy);

// For a program the service starts from the package (the start menu): when the storage root's
// copy storageName is the one to run and is not this very program, it replaces this process
// with the same arguments. Returns only when this program is the one to run, or the other
// cannot be started (said on stderr).
void RunStorageCopyInstead(const CeFileSystem& fs, std::string_view storageName, char** argv);

}  // namespace kelvor::platform
