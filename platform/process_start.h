#pragma once
// Starting another program of the panel, as CE's CreateProcess did: by its file, with an empty
// command line, without a shell and without waiting for it.

#include <filesystem>
#include <string>

namespace kelvor::platform {

// False and a message when the file cannot be started (missing, not executable).
bool StartProgram(const std::filesystem::path& program, std::string* error);

// Opens a folder in the program that stands for the CE shell: KELVOR_SHELL, or xdg-open, looked
// up on PATH and started without a shell, with the folder as its one argument.
bool StartShell(const std::filesystem::path& folder, std::string* error);

}  // namespace kelvor::platform
