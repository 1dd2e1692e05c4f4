/*
 * Starts other programs through posix_spawn with this process's environment and returns without
 * waiting for them.
 */
#include "platform/process_start.h"

#include <spawn.h>

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace kelvor::platform {

bool StartProgram(const std::filesystem::path& program, std::string* error) {
  // The caller ends right after starting the program; nothing waits for it.
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  // posix_spawn returns its error number instead of setting errno, so the message is made from rc.
  const int rc = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    if (error) *error = "cannot start " + path + ": " + std::strerror(rc);
    return false;
  }
  return true;
}

bool StartShell(const std::filesystem::path& folder, std::string* error) {
  const char* shell = std::getenv("KELVOR_SHELL");
  // An empty KELVOR_SHELL counts as unset. The whole value is taken as the program's name and is
  // not split into arguments.
  std::string program = shell && *shell ? shell : "xdg-open";
  std::string argument = folder.string();
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    if (error) *error = "cannot start " + program + ": " + std::strerror(rc);
    return false;
  }
  return true;
}

}  // namespace kelvor::platform
