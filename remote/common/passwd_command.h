#pragma once
// The "passwd USER" subcommand of a remote program: reads a new password (twice, without echo,
// from a terminal; one line from a pipe) and stores its hash in the users file.

#include <iosfwd>
#include <string>

namespace kelvor::remote {

inline constexpr size_t kShortestPassword = 8;

// The exit code: 0 when stored, 1 when refused (with the reason on `err`).
int RunPasswdCommand(const std::string& usersFile, const std::string& user, int inputFd,
                     std::ostream& out, std::ostream& err);

}  // namespace kelvor::remote
