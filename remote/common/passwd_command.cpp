/*
 * Reads a password from a descriptor, checks it and hands it to SetUserPassword. The user name,
 * the input, the repeat on a terminal and the length are checked in that order, all before the
 * users file is to be changed. A pipe takes the same path without prompts or repeat.
 */
#include "remote/common/passwd_command.h"

#include <termios.h>
#include <unistd.h>

#include <ostream>

#include "remote/common/users_file.h"

namespace kelvor::remote {
namespace {

// One line from the descriptor, without its line end; false at the end of input.
bool ReadLine(int fd, std::string& line) {
  line.clear();
  char c = 0;
  ssize_t got = 0;
  // Reading byte by byte leaves whatever follows the line unread.
  while ((got = ::read(fd, &c, 1)) == 1 && c != '\n') {
    if (c != '\r') line += c;
    if (line.size() > 1024) return false;
  }
  // A last line without a newline still counts; end of input before any character does not. An
  // empty line returns true and fails later on its length.
  return got == 1 || !line.empty();
}

bool ReadPassword(int fd, std::ostream& out, const char* prompt, std::string& password) {
  termios saved{};
  const bool terminal = ::isatty(fd) && ::tcgetattr(fd, &saved) == 0;
  if (terminal) {
    out << prompt << std::flush;
    // `saved` stays untouched so that the terminal can be put back after the read, whether or not
    // that succeeded.
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(fd, TCSAFLUSH, &quiet);
  }
  const bool ok = ReadLine(fd, password);
  if (terminal) {
    ::tcsetattr(fd, TCSAFLUSH, &saved);
    out << '\n';
  }
  return ok;
}

}  // namespace

int RunPasswdCommand(const std::string& usersFile, const std::string& user, int inputFd,
                     std::ostream& out, std::ostream& err) {
  if (!ValidUserName(user)) {
    err << "passwd: a user name is 1 to 32 letters, digits, '.', '_' or '-'\n";
    return 1;
  }
  std::string password;
  if (!ReadPassword(inputFd, out, "New password: ", password)) {
    err << "passwd: no password given\n";
    return 1;
  }
  if (::isatty(inputFd)) {
    std::string again;
    if (!ReadPassword(inputFd, out, "Once more: ", again) || again != password) {
      err << "passwd: the two passwords differ; nothing changed\n";
      return 1;
    }
  }
  if (password.size() < kShortestPassword) {
    err << "passwd: a password has at least " << kShortestPassword << " characters\n";
    return 1;
  }
  std::string error;
  if (!SetUserPassword(usersFile, user, password, &error)) {
    err << "passwd: " << error << '\n';
    return 1;
  }
  out << "passwd: password of " << user << " set in " << usersFile << '\n';
  return 0;
}

}  // namespace kelvor::remote
